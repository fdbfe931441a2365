#pragma once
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

    static std::vector<Line> Parse(std::string_view markup, Color color, float size);
    /// #rgb, #rrggbb, #rrggbbaa or a common name; false when it is none of them.
    static bool ParseColor(std::string_view text, Color& out);
};

}  // namespace platform
