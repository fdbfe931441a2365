#pragma once
#include <string>
#include <utility>

#include "platform/math/Color.h"
#include "platform/core/Component.h"
#include "platform/render/TextAlignment.h"

namespace platform {

/// A text placed in the world by its object's Transform (labels over the board), not on a canvas.
/// It faces along the Transform's forward; characterSize is world units per font point.
class WorldText : public Component {
public:
    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    Color color() const { return color_; }
    void setColor(Color c) { color_ = c; }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size < 0 ? 0 : size; }
    float characterSize() const { return characterSize_; }
    void setCharacterSize(float size) { characterSize_ = size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }

private:
    std::string text_;
    Color color_ = Color::white();
    float fontSize_ = 36;
    float characterSize_ = 0.1f;
    TextAlignment alignment_ = TextAlignment::MiddleCenter;
};

}  // namespace platform
