#include "platform/sdl/RichTextRuns.h"

#include <charconv>
#include <cstdint>

namespace platform {
namespace {

struct Style {
    bool bold = false, italic = false;
    Color color;
    float size = 0;
};

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool RichTextRuns::ParseColor(std::string_view t, Color& out) {
    if (!t.empty() && t.front() == '"' && t.back() == '"' && t.size() >= 2) t = t.substr(1, t.size() - 2);
    if (!t.empty() && t[0] == '#') {
        std::string_view h = t.substr(1);
        int digits[8];
        for (size_t i = 0; i < h.size() && i < 8; ++i)
            if ((digits[i] = Hex(h[i])) < 0) return false;
        auto byte = [&](int i) { return static_cast<uint8_t>(digits[i] * 16 + digits[i + 1]); };
        auto nibble = [&](int i) { return static_cast<uint8_t>(digits[i] * 17); };
        if (h.size() == 3) out = Color::FromBytes(nibble(0), nibble(1), nibble(2));
        else if (h.size() == 6) out = Color::FromBytes(byte(0), byte(2), byte(4));
        else if (h.size() == 8) out = Color::FromBytes(byte(0), byte(2), byte(4), byte(6));
        else return false;
        return true;
    }
    struct Named {
        std::string_view name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", Color::white()},   {"black", Color::black()},     {"red", Color::red()},
        {"green", Color::green()},   {"blue", Color::blue()},       {"yellow", Color::yellow()},
        {"cyan", Color::cyan()},     {"magenta", Color::magenta()}, {"grey", Color::grey()},
        {"gray", Color::gray()},     {"orange", Color::FromBytes(255, 165, 0)},
    };
    for (const Named& n : kNames)
        if (t == n.name) {
            out = n.color;
            return true;
        }
    return false;
}

std::vector<RichTextRuns::Line> RichTextRuns::Parse(std::string_view s, Color color, float size) {
    std::vector<Line> lines(1);
    std::vector<Style> stack{{false, false, color, size}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& st = stack.back();
        lines.back().push_back({std::move(pending), st.bold, st.italic, st.color, st.size});
        pending.clear();
    };
    for (size_t i = 0; i < s.size(); ++i) {
        char c = s[i];
        if (c == '\n') {
            flush();
            lines.emplace_back();
            continue;
        }
        if (c == '<') {
            size_t close = s.find('>', i + 1);
            if (close != std::string_view::npos) {
                std::string_view tag = s.substr(i + 1, close - i - 1);
                Style next = stack.back();
                bool known = true, closing = !tag.empty() && tag[0] == '/';
                if (closing) {
                    std::string_view name = tag.substr(1);
                    known = name == "b" || name == "i" || name == "color" || name == "size";
                } else if (tag == "b") {
                    next.bold = true;
                } else if (tag == "i") {
                    next.italic = true;
                } else if (tag.starts_with("color=")) {
                    known = ParseColor(tag.substr(6), next.color);
                } else if (tag.starts_with("size=")) {
                    std::string_view v = tag.substr(5);
                    float f = 0;
                    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f);
                    known = ec == std::errc() && end == v.data() + v.size() && f > 0;
                    next.size = f;
                } else {
                    known = false;
                }
                // Every tag goes from the shown text (as the model's visible text has it); known ones style.
                flush();
                if (known && closing) {
                    if (stack.size() > 1) stack.pop_back();
                } else if (known) {
                    stack.push_back(next);
                }
                i = close;
                continue;
            }
        }
        pending += c;
    }
    flush();
    return lines;
}

}  // namespace platform
