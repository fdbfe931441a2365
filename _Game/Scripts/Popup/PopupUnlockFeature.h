#pragma once
#include "_Varno/BoxBase/BasePopup.h"
#include "platform/core/Ref.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextBase.h"

namespace Game::Scripts::Popup {

/// Presents the feature unlocked by reaching the current level (the previous level's band has
/// just been left); at every other level it hides itself.
class PopupUnlockFeature : public Varno::BoxBase::BasePopup {
public:
    platform::Ref<platform::Image> imgIconUnlock;
    platform::Ref<platform::Image> imgTile;
    platform::Ref<platform::TextBase> txtNameUnlock;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    static constexpr float kRevealDelay = 0.5f;

    void Show() override;
};

}  // namespace Game::Scripts::Popup
