/*
 * Dresses one pooled icon for its flight. An icon can return from the pool in another look, so
 * each setup method sets the background's visibility afresh; an unassigned image is skipped.
 */
#include "_Varno/CoinFX/Scripts/CoinEffect.h"

#include <utility>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Varno::CoinFX::Scripts {
namespace {

void ShowBackground(platform::Image* bg, bool show) {
    if (bg) bg->gameObject().SetActive(show);
}

}  // namespace

void CoinEffect::Init(std::shared_ptr<platform::Sprite> sprite) {
    ShowBackground(bgIcon.get(), false);
    // The size is left alone here, so a reused icon keeps its earlier 250 or 200 until
    // SetNativeSize is called.
    if (platform::Image* icon = imgIcon.get()) icon->setSprite(std::move(sprite));
}

void CoinEffect::Init(std::shared_ptr<platform::Sprite> iconBg, std::shared_ptr<platform::Sprite> icon) {
    if (platform::Image* bg = bgIcon.get()) {
        bg->gameObject().SetActive(true);
        bg->setSprite(std::move(iconBg));
    }
    if (platform::Image* img = imgIcon.get()) {
        img->setSprite(std::move(icon));
        // The fixed size is set after the sprite and does not depend on the sprite's own
        // dimensions.
        img->rectTransform().SetSize(250, 250);
    }
}

void CoinEffect::InitIcon(std::shared_ptr<platform::Sprite> icon) {
    ShowBackground(bgIcon.get(), false);
    if (platform::Image* img = imgIcon.get()) {
        img->setSprite(std::move(icon));
        img->rectTransform().SetSize(200, 200);
    }
}

void CoinEffect::SetNativeSize() {
    if (platform::Image* img = imgIcon.get()) img->SetNativeSize();
}

}  // namespace Varno::CoinFX::Scripts
