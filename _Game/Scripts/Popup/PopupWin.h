#pragma once
#include <optional>

#include "_Varno/BoxBase/BasePopup.h"
#include "_Varno/DataScripts/FeatureInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Popup {

/// The win screen. Shown with the level just won still saved as the current one: it fills the bar
/// toward the next feature, pops the coin, then advances the progress and credits the reward with
/// coins flying to the counter; when the first coin lands the next-level button pops in.
class PopupWin : public Varno::BoxBase::BasePopup {
public:
    platform::Ref<platform::ParticleSystem> particle;
    platform::Ref<platform::Button> btnNextLevel;
    /// The coin that pops and from which the coins fly.
    platform::Ref<platform::Transform> coin;
    /// Where the coins fly to: the coin counter.
    platform::Ref<platform::Transform> currency;
    platform::Ref<platform::Image> imgIcon;
    platform::Ref<platform::Image> imgFill;
    platform::Ref<platform::GameObject> objUnlock;
    platform::Ref<platform::TextBase> txtFill;
    /// The feature whose band holds the level won, as of the last Show.
    std::optional<Varno::DataScripts::FeatureInfo> featureInfo;

    static constexpr float kFillDuration = 0.25f;
    static constexpr float kDelayWithProgress = 0.5f;
    static constexpr float kDelayWithout = 0.25f;

    void Start() override;
    void Show() override;

    /// First and last level of the feature band that holds `level`; false (start 1, end 0) when
    /// there are no bands, the level is below 1 or past them all.
    static bool TryGetSegmentRange(int level, int& start, int& end);
    /// Advances the saved progress and credits the level's reward, saved in one write.
    void AddCoin();
    void OnClickNextLevel();

private:
    void SetFillText(int value, int total);
    void AdvanceAndReward();
};

}  // namespace Game::Scripts::Popup
