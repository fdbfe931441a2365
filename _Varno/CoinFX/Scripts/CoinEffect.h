#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Varno::CoinFX::Scripts {

/// One flying reward icon: an optional background and the icon itself.
class CoinEffect : public platform::Component {
public:
    /// Shown only by the two-sprite spawn.
    platform::Ref<platform::Image> bgIcon;
    platform::Ref<platform::Image> imgIcon;

    /// Background hidden; the icon shows the sprite.
    void Init(std::shared_ptr<platform::Sprite> sprite);
    /// Background shown with iconBg; the icon shows icon at 250 × 250.
    void Init(std::shared_ptr<platform::Sprite> iconBg, std::shared_ptr<platform::Sprite> icon);
    /// Background hidden; the icon shows icon at 200 × 200.
    void InitIcon(std::shared_ptr<platform::Sprite> icon);
    /// The icon takes its sprite's own size (nothing without a sprite).
    void SetNativeSize();
};

}  // namespace Varno::CoinFX::Scripts
