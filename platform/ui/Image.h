#pragma once
#include <memory>

#include "platform/core/LayoutChanges.h"
#include "platform/ui/ILayoutElement.h"
#include "platform/render/Sprite.h"
#include "platform/ui/UIElement.h"

namespace platform {

/// A sprite (or a plain colour box when there is none) filling its rectangle.
class Image : public UIElement, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    /// Filled images show fillAmount of the picture: horizontal grows from the left, vertical from
    /// the bottom, radial clockwise from the top.
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void setSprite(std::shared_ptr<Sprite> sprite) {
        sprite_ = std::move(sprite);
        LayoutChanges::Note();
    }
    Type type() const { return type_; }
    void setType(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void setFillMethod(FillMethod m) { fillMethod_ = m; }
    /// 0 … 1; values outside are clamped (NaN reads as 0).
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    bool preserveAspect() const { return preserveAspect_; }
    void setPreserveAspect(bool on) { preserveAspect_ = on; }

    /// Sizes the rectangle to the sprite's own size; nothing without a sprite.
    void SetNativeSize();
    /// The sprite's own size (0 × 0 without one).
    float preferredWidth() const override { return sprite_ ? sprite_->nativeSize.x : 0; }
    float preferredHeight() const override { return sprite_ ? sprite_->nativeSize.y : 0; }

private:
    std::shared_ptr<Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    float fillAmount_ = 1;
    bool preserveAspect_ = false;
};

}  // namespace platform
