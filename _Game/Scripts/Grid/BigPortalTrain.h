#pragma once
#include <vector>

#include "_Game/Scripts/ColorType.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/MoveDirection.h"
#include "platform/math/Int2.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace platform {
class Transform;
}
namespace Game::Scripts {
class Train;
}
namespace Game::Scripts::Component {
class CountBlock;
}
namespace Game::Scripts::RuleController {
class GridGlobal;
}

namespace Game::Scripts::Grid {

/// A portal train: a rail cell that releases trains from a queue of colours onto the rail cell it
/// faces, one whenever that cell is free, and takes its own rail away once the queue is used up.
class BigPortalTrain : public BigCell {
public:
    MoveDirection Direction() const { return moveDirection; }
    /// The trains still to come, front first.
    const std::vector<ColorType>& Colors() const { return colors; }
    /// Authoring: facing and queue, model and counter.
    void Author(MoveDirection direction, std::vector<ColorType> queue);
    void SetParts(platform::Transform* model, Scripts::Component::CountBlock* counter);
    platform::Transform* Visual() const;
    Scripts::Component::CountBlock* CountBlock() const;
    /// The last train released, until it has left the exit cell.
    Train* CurrentTrain() const;
    /// The exit cell: the rail cell the portal faces, where its trains start.
    platform::Int2 GirdPosTrain() const { return girdPosTrain; }
    platform::Vec3 PosTrain() const { return posTrain; }

    /// Finds the level, shows the queue length, places the exit cell and releases the first train.
    void Start() override;
    /// The release check: the next train once the exit cell is free; the rail goes with the queue.
    void Update() override;
    /// Releases the next train of the queue onto the exit cell.
    void SpawnCharacter();
    /// The last train released has a car and none of its cars is on the exit cell.
    bool IsCheck() const;
    /// The yaw about the world up axis that turns a train's head to the direction.
    static platform::Quat RotationFor(MoveDirection direction);
    /// Turns the model to the facing side.
    void SetDirection();

private:
    void ShowCount();
    /// Takes the portal's own rail away; its piece is no longer drawn once no rail is left there.
    void RemoveOwnRail();

    MoveDirection moveDirection = MoveDirection::Left;
    std::vector<ColorType> colors;
    platform::Ref<Scripts::Component::CountBlock> countBlock;
    platform::Ref<platform::Transform> visual;
    platform::Ref<Train> train;
    platform::Ref<RuleController::GridGlobal> _global;
    platform::Int2 girdPosTrain;
    platform::Vec3 posTrain;
};

}  // namespace Game::Scripts::Grid
