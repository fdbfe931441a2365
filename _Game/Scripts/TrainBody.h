#pragma once
#include <functional>
#include <vector>

#include "_Game/Scripts/TrainSegment.h"
#include "platform/core/Routine.h"
#include "platform/tween/Sequence.h"

namespace Game::Scripts {

class PosCharacter;

/// A body car: it carries the train's seats and points its direction out of its back. Once every
/// seat is taken and every passenger has landed, it closes with a roof animation.
class TrainBody : public TrainSegment {
public:
    /// The opposite of the car's own grid direction.
    platform::Int2 Direction() const override { return -GetGridDirection(); }
    /// Base preparation, then both roofs hidden.
    void Init(bool isIce, int countBlock) override;
    void ShowArrowDirection() override;
    /// Hides this car's rail arrows (a newer car has become the tail).
    void DisableArrowDirection();

    /// The appear effect: the model hides until showTime (game seconds), then onComplete runs and
    /// the car scales in.
    void Fx(float showTime, std::function<void()> onComplete);

    /// The seats, in seating order.
    const std::vector<platform::Ref<PosCharacter>>& posCharacter() const { return _posCharacter; }
    /// The car is closed.
    bool IsDone() const { return _isDone; }
    /// Closing has begun and the roof is not down yet.
    bool IsClosing() const { return _isHandleClose && !_isDone; }
    /// Every seat is reserved (a car without seats counts as full).
    bool IsFull() const;
    /// Every seat's passenger has landed.
    bool IsCharacterDone() const;
    /// Seats not yet reserved.
    int AvailableSlots() const;
    /// The first seat not yet reserved, or null.
    PosCharacter* GetAvailablePosCharacter() const;
    /// A passenger landed somewhere on the train: close the car once it is full and all have landed.
    void HandleHasCharacter();
    /// The closing: 0.15 s, the roof drops in over 0.2 s, then the train may clear.
    platform::Routine HandleBodyFull();
    /// The wait before this car is shown, set when its appear effect starts; 0 for a car shown at once.
    float Duration() const { return _duration; }

    /// The template fills in the roofs and the seats.
    void SetBodyParts(platform::GameObject* objTop, platform::GameObject* objTopFake,
                      platform::GameObject* objPosCharacter, std::vector<PosCharacter*> seats);
    platform::GameObject* ObjTop() const;
    platform::GameObject* ObjTopFake() const;
    platform::GameObject* ObjPosCharacter() const;

private:
    platform::Routine DelaySpawn(float showTime, std::function<void()> onComplete);
    /// The seats' drawing on or off (their passengers keep theirs).
    void ShowSeats(bool shown);

    platform::Ref<platform::GameObject> objTop;
    platform::Ref<platform::GameObject> objTopFake;
    platform::Ref<platform::GameObject> objPosCharacter;
    std::vector<platform::Ref<PosCharacter>> _posCharacter;
    platform::RoutineHandle _coroutine;
    platform::Sequence _seq;
    bool _isDone = false;
    bool _isHandleClose = false;
    float _duration = 0;
    platform::RoutineHandle _delaySpawn;
};

}  // namespace Game::Scripts
