#pragma once
#include "_Game/Scripts/TrainAnimBase.h"

namespace Game::Scripts {

/// The head's animation: a bump from the front holds its front pose until a back bump or the end
/// of the contact with the other train ("Come_Back").
class TrainHeadAnim : public TrainAnimBase {
public:
    /// The head was last bumped from the front.
    bool IsFont() const { return _isFont; }

    void OnTriggerExit(platform::Collider& other) override;
    void SetAnimCollision() override;

private:
    bool _isFont = false;
};

}  // namespace Game::Scripts
