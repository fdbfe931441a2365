/*
 * Holds the Image setters that do more than assign: one bounds the fill amount, the other resizes
 * the rectangle.
 */
#include "platform/ui/Image.h"

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void Image::setFillAmount(float amount) { fillAmount_ = std::isnan(amount) ? 0.0f : Mathf::Clamp01(amount); }

void Image::SetNativeSize() {
    if (!sprite_) return;
    rectTransform().SetSize(sprite_->nativeSize);
}

}  // namespace platform
