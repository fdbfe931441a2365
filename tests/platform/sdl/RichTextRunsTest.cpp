/*
 * Checks how rich-text markup becomes lines of styled runs and how one such line wraps to a width,
 * with no font or window involved. Expected results are tables of short strings: Describe spells
 * out only what differs from the base style, so a whole layout compares in a single EXPECT_EQ.
 * TestWidth takes the place of font measuring, which lets a reader work out each break by counting
 * characters.
 */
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
        // Adding 0.5 before the cast rounds to the nearest byte instead of cutting down: 0.5
        // becomes 128, and 1.0 becomes 255.5, cut to 255.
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

/// Each character is a tenth of its run's size wide, bold ones twice that.
float TestWidth(const RichTextRuns::Run& style, std::string_view text) {
    // At size 10 a bold "ab" is 2 * 10 * 0.2 = 4 wide; " cd" would add 3, so it cannot share a
    // line of width 5.
    return static_cast<float>(text.size()) * style.size * (style.bold ? 0.2f : 0.1f);
}

TEST(RichTextRunsTest, WrapBreaksAtSpacesAndKeepsEachRunsStyle) {
    // At size 10 a plain character is 1 wide.
    struct Case {
        const char* what;
        const char* markup;
        // A line may be exactly as wide as this: "one two" has 7 characters and still fits 7.
        float width;
        std::vector<std::vector<std::string>> lines;
    } cases[] = {
        {"fits: untouched", "one two", 7, {{"one two"}}},
        {"a break drops its spaces", "one two three", 8, {{"one two"}, {"three"}}},
        {"every word its own line", "aa  bb cc", 2, {{"aa"}, {"bb"}, {"cc"}}},
        {"a word wider than the line stays whole", "abcdefgh ij", 4, {{"abcdefgh"}, {"ij"}}},
        {"styles kept across the break", "a <b>bold</b> <color=red>reddish words</color>", 10,
         {{"a ", "*bold*"}, {"[#ff0000]reddish"}, {"[#ff0000]words"}}},
        {"a word spanning runs moves whole", "xx y<b>z</b>", 3, {{"xx"}, {"y", "*z*"}}},
        {"bold measures wider", "<b>ab</b> cd", 5, {{"*ab*"}, {"cd"}}},
        {"sizes count", "a <size=20>bc</size>", 4, {{"a"}, {"(20)bc"}}},
        {"leading spaces of the line stay", "  ab", 4, {{"  ab"}}},
        {"no width: no wrapping", "one two three", 0, {{"one two three"}}},
    };
    const Color base = Color::white();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto parsed = RichTextRuns::Parse(c.markup, base, 10);
        // Wrap takes one line at a time, so a case's markup must hold no newline; the assertion
        // also guards the parsed[0] below.
        ASSERT_EQ(parsed.size(), 1u);
        auto lines = RichTextRuns::Wrap(parsed[0], c.width, TestWidth);
        std::vector<std::vector<std::string>> got;
        for (const auto& line : lines) {
            got.emplace_back();
            for (const auto& run : line) got.back().push_back(Describe(run, base, 10));
        }
        EXPECT_EQ(got, c.lines);
    }
}

}  // namespace
}  // namespace platform
