/*
 * Strips tags in one pass, jumping from a '<' to the next '>', so "a<b>c" gives "ac".
 */
#include "platform/ui/RichText.h"

namespace platform {

std::string RichText::visibleText() const {
    const std::string& s = text();
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '<') {
            size_t close = s.find('>', i + 1);
            if (close != std::string::npos) {
                i = close;
                continue;
            }
        }
        out += s[i];
    }
    return out;
}

}  // namespace platform
