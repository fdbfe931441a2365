#include "platform/ui/TextBase.h"

#include <algorithm>

namespace platform {
namespace {

struct Extent {
    size_t longest = 0;
    size_t lines = 0;
};

Extent Measure(std::string_view s) {
    Extent e;
    if (s.empty()) return e;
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
    e.longest = std::max(e.longest, current);
    return e;
}

}  // namespace

float TextBase::preferredWidth() const {
    return static_cast<float>(Measure(visibleText()).longest) * fontSize_ * kCharWidth;
}

float TextBase::preferredHeight() const {
    return static_cast<float>(Measure(visibleText()).lines) * fontSize_ * kLineHeight;
}

}  // namespace platform
