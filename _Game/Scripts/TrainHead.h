#pragma once
#include "_Game/Scripts/TrainSegment.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts {

/// The locomotive: it faces the way it drives and shows the passengers its train still needs.
class TrainHead : public TrainSegment {
public:
    /// The head's own grid direction.
    platform::Int2 Direction() const override { return GetGridDirection(); }
    /// Unlocks, then shows the passenger counter.
    void SetUnlock() override;
    void ShowArrowDirection() override;
    /// The counter shows count; it is visible only while the head is unlocked and count > 0.
    void UpdateUser(int count);

    platform::WorldText* CountCharacter() const { return countCharacter.get(); }
    void SetCountCharacter(platform::WorldText* counter) { countCharacter = counter; }

private:
    platform::Ref<platform::WorldText> countCharacter;
};

}  // namespace Game::Scripts
