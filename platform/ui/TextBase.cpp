/*
 * Holds the text and font size and works out the preferred size, from the installed measure or,
 * failing that, from a count of lines and characters. Changes that can affect the size are
 * reported to LayoutChanges.
 */
#include "platform/ui/TextBase.h"

#include <algorithm>

#include "platform/core/LayoutChanges.h"

namespace platform {
namespace {

struct Extent {
    size_t longest = 0;
    size_t lines = 0;
};

TextBase::Measure& Installed() {
    // One measure shared by all texts, created empty on first use.
    static TextBase::Measure measure;
    return measure;
}

Extent Count(std::string_view s) {
    Extent e;
    if (s.empty()) return e;
    // A non-empty string has one line more than it has newlines, so a trailing newline adds a
    // line: "ab\n" counts as 2.
    e.lines = 1;
    size_t current = 0;
    for (unsigned char c : s) {
        if (c == '\n') {
            e.longest = std::max(e.longest, current);
            current = 0;
            ++e.lines;
        } else if ((c & 0xC0) != 0x80) {  // count code points, not continuation bytes
            ++current;
        }
    }
    // The last line has no newline to close it, so it is compared here.
    e.longest = std::max(e.longest, current);
    return e;
}

}  // namespace

void TextBase::SetMeasure(Measure measure) {
    Installed() = std::move(measure);
    LayoutChanges::Note();
}

void TextBase::setText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    LayoutChanges::Note();
}

void TextBase::setFontSize(float size) {
    fontSize_ = size < 0 ? 0 : size;
    LayoutChanges::Note();
}

float TextBase::preferredWidth() const {
    std::string visible = visibleText();
    if (visible.empty()) return 0;
    if (const auto& m = Installed()) return m(visible, fontSize_).x;
    // "ab\ncde" at size 36 has a longest line of 3, giving 3 * 36 * 0.5 = 54.
    return static_cast<float>(Count(visible).longest) * fontSize_ * kCharWidth;
}

float TextBase::preferredHeight() const {
    std::string visible = visibleText();
    if (visible.empty()) return 0;
    if (const auto& m = Installed()) return m(visible, fontSize_).y;
    return static_cast<float>(Count(visible).lines) * fontSize_ * kLineHeight;
}

}  // namespace platform
