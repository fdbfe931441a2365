#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdl/RichTextRuns.h"

namespace platform {
namespace {

/// A run written as text with its style: "*bold*", "/italic/", "[#rrggbb]text", "(size)text".
std::string Describe(const RichTextRuns::Run& r, Color base, float baseSize) {
    std::string s = r.text;
    if (r.bold) s = "*" + s + "*";
    if (r.italic) s = "/" + s + "/";
    if (!(r.color == base)) {
        char hex[16];
        auto b = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
        std::snprintf(hex, sizeof hex, "[#%02x%02x%02x]", b(r.color.r), b(r.color.g), b(r.color.b));
        s = hex + s;
    }
    if (r.size != baseSize) s = "(" + std::to_string(static_cast<int>(r.size)) + ")" + s;
    return s;
}

TEST(RichTextRunsTest, MarkupBecomesStyledRunsOnLines) {
    struct Case {
        const char* markup;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"plain", {{"plain"}}},
        {"a <b>bold</b> word", {{"a ", "*bold*", " word"}}},
        {"<color=#ff0000>red</color><color=blue>!</color>", {{"[#ff0000]red", "[#0000ff]!"}}},
        {"<b>x<i>y</i></b>z", {{"*x*", "/*y*/", "z"}}},
        {"<size=50>big</size>", {{"(50)big"}}},
        {"two\nlines", {{"two"}, {"lines"}}},
        {"<sprite=3>gone <nope>too", {{"gone ", "too"}}},
        {"1 < 2", {{"1 < 2"}}},
        {"<color=#zz0000>bad colour</color>", {{"bad colour"}}},
        {"</b>stray closing", {{"stray closing"}}},
    };
    const Color base = Color::white();
    for (const Case& c : cases) {
        auto lines = RichTextRuns::Parse(c.markup, base, 36);
        std::vector<std::vector<std::string>> got;
        for (const auto& line : lines) {
            got.emplace_back();
            for (const auto& run : line) got.back().push_back(Describe(run, base, 36));
        }
        EXPECT_EQ(got, c.lines) << c.markup;
    }
}

}  // namespace
}  // namespace platform
