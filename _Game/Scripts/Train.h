#pragma once
#include <limits>
#include <utility>
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/MovementMode.h"
#include "platform/core/Component.h"
#include "platform/core/Prefab.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/math/Int2.h"
#include "platform/math/Vec3.h"

namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts {

class TrainSegment;
class TrainHead;
class TrainBody;
class TrainInputController;
struct TrainDef;

/// One train: a head and up to configCountBody body cars of one colour. It links the cars into a
/// chain, chooses which end leads a move, hands move commands to the leading car and each car's
/// step to the car behind it, notices when it has come to rest, and adds body cars behind the tail,
/// counting them against the level's limit.
class Train : public platform::Component {
public:
    // ---- Authored values: the template sets them before the train wakes. ----
    void Author(const TrainDef& def, TrainHead* head, platform::Prefab bodyPrefab, TrainInputController* input);
    /// Start cell of the head (a portal writes it into its template).
    platform::Int2 Pos() const { return pos; }
    void SetPos(platform::Int2 cell) { pos = cell; }
    int ConfigCountBody() const { return configCountBody; }
    /// Seats on each body car the template makes.
    int SeatsPerBody() const { return _seatsPerBody; }
    TrainInputController* InputController() const;
    /// Run the boarding check every frame; with isReloadCheckBoard, retake its snapshot each frame.
    bool ísUpdate = false;
    bool isReloadCheckBoard = false;

    // ---- State. ----
    TrainHead* Head() const;
    /// The last body car; null without body cars.
    TrainBody* Tail() const;
    bool IsSpawnFull() const { return static_cast<int>(trainBodies.size()) >= configCountBody; }
    int CountUnlock() const { return countUnlock; }
    /// Stores the ice counter: at 0 or below the train unlocks, otherwise every car shows it.
    void SetCountUnlock(int value);
    bool IsLock() const { return countUnlock > 0; }
    MovementMode CurrentMode() const { return currentMode; }
    /// Every car: the head first, then the body cars in order.
    const std::vector<platform::Ref<TrainSegment>>& All() const { return trainSegments; }
    const std::vector<platform::Ref<TrainBody>>& Bodies() const { return trainBodies; }
    Scripts::ColorType ColorType() const { return colorType; }
    /// The way the train moves: the head's facing in Forward mode, the opposite of the tail's in
    /// Reverse mode, else the last accepted step direction.
    platform::Int2 TravelDirection() const;
    /// Passengers the train still has to collect.
    int TotalUser() const { return _totalUser; }
    /// The game time at which the newest body car becomes visible.
    float LastSpawnTime() const { return _lastSpawnTime; }

    bool IsAutoMove = false;
    /// The grid direction the player points in.
    platform::Int2 InputDirection;
    /// A drag or an auto-run is moving the train.
    bool IsMoving = false;
    bool IsClear = false;
    TrainSegment* Leader() const;
    void SetLeader(TrainSegment* segment);

    // ---- Operations. ----
    /// Chooses the leading end for a drag at a world point, with some hysteresis, and the mode.
    void SetLead(platform::Vec3 point);
    void SetResetLead(bool reset) { _isResetLead = reset; }
    bool IsResetLead() const { return _isResetLead; }
    /// Stops boarding and sends a one-cell step to the leader.
    void HandleInput(platform::Int2 dir, platform::Int2 cellTarget);
    /// Starts the auto-run after a drag.
    void AutoMove();
    void UpdateTravelDirection(platform::Int2 dir) { _travelDir = dir; }
    /// Hands the cell a car is leaving to the car behind it in the direction of travel.
    void OnSegmentStepReached(TrainSegment* segment, platform::Int2 cell);
    void LinkSegments();
    /// Adds one body car behind the tail when the limits and a free cell allow.
    void SpawnBody();
    /// Whether and where a new body car can go.
    std::pair<bool, platform::Int2> IsCheckSpawnBody() const;
    void SetUnlock();
    /// The boarding check of a stop. Nothing happens while the train is cleared or locked.
    void CheckBoard();
    /// A fresh snapshot, then the boarding check (the ice countdown asks every train).
    void ReloadBoard();

    void Start() override;
    void Update() override;

private:
    void SetTotalUser(int value);

    platform::Ref<RuleController::GridGlobal> _global;
    platform::Int2 pos;
    int configCountBody = 8;
    int countUnlock = 0;
    platform::Int2 _travelDir;
    bool _loadBoard = false;
    bool _loadCharacter = false;
    bool _loadMove = false;
    platform::RoutineHandle _moveCoroutine;
    int _totalUser = 0;
    bool _isResetLead = true;
    float _lastSpawnTime = -std::numeric_limits<float>::infinity();
    Scripts::ColorType colorType = Scripts::ColorType::None;
    MovementMode currentMode = MovementMode::Forward;
    platform::Ref<TrainHead> trainHead;
    platform::Prefab trainBodyPrefab;
    int _seatsPerBody = 0;
    std::vector<platform::Ref<TrainBody>> trainBodies;
    std::vector<platform::Ref<TrainSegment>> trainSegments;
    platform::Ref<TrainInputController> trainInputController;
    platform::Ref<TrainSegment> _leader;
};

}  // namespace Game::Scripts
