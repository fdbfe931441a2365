/*
 * Decodes single UTF-8 sequences from a table of good and malformed byte strings, and checks that
 * appending each decoded code point gives the same bytes back.
 */
#include "platform/io/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, DecodesWellFormedSequencesAndRefusesTheRest) {
    struct Case {
        const char* what;
        std::string_view bytes;
        bool ok;
        char32_t c;
        size_t length;
    } cases[] = {
        {"ASCII", "A", true, U'A', 1},
        {"two bytes", "\xC3\xA9", true, U'é', 2},
        {"three bytes", "\xE2\x82\xAC", true, U'€', 3},
        {"four bytes", "\xF0\x9F\x9A\x82", true, U'\U0001F682', 4},
        {"a stray continuation byte", "\x80", false, 0, 0},
        {"cut off", "\xE2\x82", false, 0, 0},
        {"a bad continuation", "\xC3\x41", false, 0, 0},
        {"overlong", "\xC0\xAF", false, 0, 0},
        {"a surrogate half", "\xED\xA0\x80", false, 0, 0},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false, 0, 0},
    };
    for (const Case& k : cases) {
        char32_t c = 0;
        size_t length = 0;
        EXPECT_EQ(platform::Utf8::Decode(k.bytes, 0, c, length), k.ok) << k.what;
        // A refused row ends here, so the zeros given for its code point and length are not
        // compared with anything.
        if (!k.ok) continue;
        EXPECT_EQ(c, k.c) << k.what;
        EXPECT_EQ(length, k.length) << k.what;
        std::string back;
        platform::Utf8::Append(back, c);
        EXPECT_EQ(back, k.bytes) << k.what;
    }
    char32_t c = 0;
    size_t length = 0;
    // Offset 0 of an empty view is already its end, so the decoder has to refuse before reading a
    // byte.
    EXPECT_FALSE(platform::Utf8::Decode("", 0, c, length));
}

}  // namespace
