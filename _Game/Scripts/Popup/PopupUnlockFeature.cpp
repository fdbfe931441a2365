/*
 * Show asks the game config whether the step to the current level unlocked a feature, fills in its
 * tile, name and icon, and leaves the reveal to a delayed call. The saved level must already be
 * advanced, since it is compared with the one before it: at level 6 the question is about 5 and 6.
 */
#include "_Game/Scripts/Popup/PopupUnlockFeature.h"

#include "_Game/Scripts/Data/SpriteAssets.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Utilities/VHelper.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Popup {

void PopupUnlockFeature::Show() {
    if (platform::CanvasGroup* group = canvasGroup.get()) group->setAlpha(0);
    const int level = Varno::Data::DataManager::Instance().UserData().CurrentLevel();
    const Varno::DataScripts::FeatureInfo* feature =
        Varno::DataScripts::GameConfig::Instance().CheckFeatureUnlocked(level - 1, level);
    // Returning here skips the base's show and the delayed call, so no later punch or alpha change
    // follows the hide.
    if (!feature) {
        Hide();
        return;
    }
    if (platform::Image* tile = imgTile.get()) tile->setSprite(Data::SpriteAssets::Named(feature->tile));
    if (platform::TextBase* name = txtNameUnlock.get())
        name->setText(Varno::Utilities::VHelper::FormatFeatureName(feature->featureType));
    if (platform::Image* icon = imgIconUnlock.get()) icon->setSprite(Data::SpriteAssets::Named(feature->icon));
    BasePopup::Show();
    platform::Tweens::DelayedCall(kRevealDelay, [self = platform::Ref<PopupUnlockFeature>(this)] {
        PopupUnlockFeature* p = self.get();
        if (!p) return;
        p->PunchMain();
        if (platform::CanvasGroup* group = p->canvasGroup.get()) group->setAlpha(1);
    })
        .SetUpdate(true)
        .SetTarget(this);
}

}  // namespace Game::Scripts::Popup
