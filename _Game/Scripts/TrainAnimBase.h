#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Animator;
class Collider;
}  // namespace platform

namespace Game::Scripts::Grid {
class BigCellExit;
}

namespace Game::Scripts {

class TrainSegment;

/// The animation of one train car: keeps its animator's "Moving" in step with the train, plays a
/// bump when the car's trigger meets a car of another train (with a light haptic tap), and lights
/// an exit gate while the car overlaps it.
class TrainAnimBase : public platform::Component {
public:
    /// Where a touched car lies, as the bump choice reads it.
    enum class Contact { Right, Left, Front, Back };

    /// The template sets the car and its animator (which may be missing).
    void SetParts(TrainSegment* car, platform::Animator* animator);
    TrainSegment* Car() const;
    platform::Animator* AnimatorBody() const;
    /// The car of another train touched last.
    TrainSegment* TrainSegmentCollision() const;
    /// The name of the animation last started.
    const std::string& CurrentAnimKey() const { return currentAnimKey; }

    /// Sets the animator's "Moving" to the train's IsMoving.
    void AnimMove();
    /// Starts the state from its beginning, unless it is the one last started and still playing;
    /// a name the animator lacks is ignored.
    void PlayAnim(std::string_view animName);
    /// The current state of layer 0 is stateName and has not reached its end.
    bool IsAnimPlaying(std::string_view stateName) const;

    // Overridable, in slot order.
    void OnTriggerEnter(platform::Collider& other) override;
    void OnTriggerExit(platform::Collider& other) override;
    /// Chooses and plays the bump for TrainSegmentCollision.
    virtual void SetAnimCollision() = 0;

    /// After every car and routine of the frame has moved, so all cars of a train change together.
    void LateUpdate() override;
    /// A car that leaves (its train cleared or gone) ends its overlaps without hearing them end:
    /// the gates it lights go dark here.
    void OnDisable() override;

protected:
    /// The side of the contact with TrainSegmentCollision; false when there is no touched car or car.
    bool ChooseContact(Contact& contact) const;
    /// The car belongs to this car's train.
    bool IsOwnSegment(const TrainSegment* car) const;

    platform::Ref<TrainSegment> train;
    platform::Ref<platform::Animator> animatorBody;
    platform::Ref<TrainSegment> trainSegmentCollision;
    std::string currentAnimKey;
    std::vector<platform::Ref<Grid::BigCellExit>> litGates;  // the gates this car overlaps
};

}  // namespace Game::Scripts
