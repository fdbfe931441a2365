#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/ILayoutElement.h"
#include "platform/render/TextAlignment.h"
#include "platform/math/Vec2.h"
#include "platform/ui/UIElement.h"

namespace platform {

/// What the UI text kinds share: the string, its size and its place in the box.
///
/// The preferred size comes from the font the presentation layer installs (SetMeasure). Without
/// one (headless runs) it is an estimate: each character is fontSize × 0.5 wide and each line
/// fontSize × 1.2 high; width follows the longest line, in UTF-8 code points of the visible text.
/// An empty text wants 0 × 0 either way.
class TextBase : public UIElement, public ILayoutElement {
public:
    static constexpr float kCharWidth = 0.5f;
    static constexpr float kLineHeight = 1.2f;

    /// Width and height, in canvas units, of a non-empty visible text at a font size.
    using Measure = std::function<Vec2(std::string_view text, float fontSize)>;
    /// Installs the font's measure for every text (an empty one goes back to the estimate).
    static void SetMeasure(Measure measure);

    const std::string& text() const { return text_; }
    void setText(std::string text);
    float fontSize() const { return fontSize_; }
    void setFontSize(float size);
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
