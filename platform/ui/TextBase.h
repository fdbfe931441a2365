#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/ILayoutElement.h"
#include "platform/render/TextAlignment.h"
#include "platform/ui/UIElement.h"

namespace platform {

/// What the UI text kinds share: the string, its size and its place in the box.
///
/// The preferred size is an estimate (there is no font here): each character is fontSize × 0.5
/// wide and each line fontSize × 1.2 high; width follows the longest line, in UTF-8 code points
/// of the visible text. An empty text wants 0 × 0.
class TextBase : public UIElement, public ILayoutElement {
public:
    static constexpr float kCharWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    const std::string& text() const { return text_; }
    void setText(std::string text) { text_ = std::move(text); }
    float fontSize() const { return fontSize_; }
    void setFontSize(float size) { fontSize_ = size < 0 ? 0 : size; }
    TextAlignment alignment() const { return alignment_; }
    void setAlignment(TextAlignment a) { alignment_ = a; }

    /// The characters that show (markup removed, for the rich kind).
    virtual std::string visibleText() const { return text_; }
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    std::string text_;
    float fontSize_ = 36;
    TextAlignment alignment_ = TextAlignment::UpperLeft;
};

}  // namespace platform
