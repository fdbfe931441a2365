/*
 * Reads markup into styled runs and breaks lines of them to a width. Parse goes through the text
 * once with a stack of styles: characters gather in a pending string, and a tag or newline first
 * flushes them as a run in the style on top. Wrap takes one such line, cuts it at spaces and
 * measures the pieces through the caller's function, so it needs no font itself. The runs handed
 * back own their text, while the views into the input last only for the call.
 */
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
    // Quotes go only as a pair; the length test keeps a lone quote from counting as both ends.
    if (!t.empty() && t.front() == '"' && t.back() == '"' && t.size() >= 2) t = t.substr(1, t.size() - 2);
    if (!t.empty() && t[0] == '#') {
        std::string_view h = t.substr(1);
        int digits[8];
        // At most eight digits are read, which keeps the array in bounds; a longer value is then
        // refused by the length checks below.
        for (size_t i = 0; i < h.size() && i < 8; ++i)
            if ((digits[i] = Hex(h[i])) < 0) return false;
        auto byte = [&](int i) { return static_cast<uint8_t>(digits[i] * 16 + digits[i + 1]); };
        // Times 17 repeats the digit: 8 becomes 136, the same as 88 in hex, and f becomes 255.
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
    // Starting with one line means empty text gives one empty line, and a newline at the end gives
    // an empty last line.
    std::vector<Line> lines(1);
    std::vector<Style> stack{{false, false, color, size}};
    std::string pending;
    auto flush = [&] {
        if (pending.empty()) return;
        const Style& st = stack.back();
        lines.back().push_back({std::move(pending), st.bold, st.italic, st.color, st.size});
        // A moved-from string has no promised content, so it is cleared before more characters are
        // added.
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
            // A '<' with no '>' after it is no tag and stays in the text as a plain character.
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
                    // The whole value must be a number above 0: "12" passes, while "12px" stops at
                    // the p and is refused. The size written to next is then dropped with it.
                    known = ec == std::errc() && end == v.data() + v.size() && f > 0;
                    next.size = f;
                } else {
                    known = false;
                }
                // Every tag goes from the shown text (as the model's visible text has it); known ones style.
                flush();
                if (known && closing) {
                    // The bottom entry is the caller's style and stays, so a stray closing tag
                    // leaves that style in force and the stack is never empty.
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

std::vector<RichTextRuns::Line> RichTextRuns::Wrap(const Line& line, float width, const Measure& measure) {
    if (width <= 0) return {line};
    // The line as pieces of one run each, all spaces or none.
    struct Piece {
        size_t run;
        std::string_view text;
        bool space;
    };
    std::vector<Piece> pieces;
    for (size_t r = 0; r < line.size(); ++r) {
        std::string_view t = line[r].text;
        for (size_t i = 0; i < t.size();) {
            const bool space = t[i] == ' ';
            size_t j = i;
            while (j < t.size() && (t[j] == ' ') == space) ++j;
            pieces.push_back({r, t.substr(i, j - i), space});
            i = j;
        }
    }
    std::vector<Line> out(1);
    size_t lastRun = line.size();  // the run the output line's last run came from
    float used = 0;
    auto append = [&](const Piece& p) {
        // Neighbouring pieces of one run are joined again, so "a b" in one style comes out as one
        // run and not three.
        if (lastRun == p.run && !out.back().empty()) {
            out.back().back().text += p.text;
            return;
        }
        Run run = line[p.run];
        run.text = p.text;
        out.back().push_back(std::move(run));
        lastRun = p.run;
    };
    auto widthOf = [&](size_t from, size_t to) {
        // Each piece is measured in its own run's style, so a word half bold and half plain adds
        // up both widths.
        float w = 0;
        for (size_t k = from; k < to; ++k) w += measure(line[pieces[k].run], pieces[k].text);
        return w;
    };
    for (size_t i = 0; i < pieces.size();) {
        // The spaces before a word, then the word (its pieces may come from several runs).
        const size_t spaces = i;
        while (i < pieces.size() && pieces[i].space) ++i;
        const size_t word = i;
        while (i < pieces.size() && !pieces[i].space) ++i;
        const float spaceWidth = widthOf(spaces, word), wordWidth = widthOf(word, i);
        size_t from = spaces;
        // With width 100, 60 used, a space of 5 and a word of 40, the sum is 105: the word opens a
        // new line, the space is dropped and 40 is used. Nothing breaks while used is 0, so an
        // overlong word does not leave an empty line before it. Spaces with no word after them
        // never cause a break.
        if (used > 0 && word < i && used + spaceWidth + wordWidth > width) {
            out.emplace_back();
            lastRun = line.size();
            used = 0;
            from = word;
        } else {
            used += spaceWidth;
        }
        used += wordWidth;
        for (size_t k = from; k < i; ++k) append(pieces[k]);
    }
    return out;
}

}  // namespace platform
