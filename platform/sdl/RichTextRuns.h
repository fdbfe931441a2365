#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Color.h"

namespace platform {

/// A rich text's markup read into lines of styled runs: <b>, <i>, <color=#rrggbb[aa]> or a colour
/// name, <size=N>, each closed by its </…>. Every tag leaves the shown text, as the model's visible
/// text has it; unknown ones change nothing.
class RichTextRuns {
public:
    struct Run {
        std::string text;
        bool bold = false;
        bool italic = false;
        Color color;
        float size = 0;
    };
    using Line = std::vector<Run>;

    /// Width of a run's text (or a part of it) in its style.
    using Measure = std::function<float(const Run& style, std::string_view text)>;

    static std::vector<Line> Parse(std::string_view markup, Color color, float size);
    /// A line broken at spaces into lines no wider than width, each run keeping its style (a word
    /// may span runs); the spaces at a break go. A word wider than width stays whole on its line; no width, no breaks.
    static std::vector<Line> Wrap(const Line& line, float width, const Measure& measure);
    /// #rgb, #rrggbb, #rrggbbaa or a common name; false when it is none of them.
    static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace platform
