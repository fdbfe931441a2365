#pragma once
#include "_Game/Scripts/TrainAnimBase.h"

namespace Game::Scripts {

/// A body car's animation: one bump per contact side.
class TrainBodyAnim : public TrainAnimBase {
public:
    void SetAnimCollision() override;
};

}  // namespace Game::Scripts
