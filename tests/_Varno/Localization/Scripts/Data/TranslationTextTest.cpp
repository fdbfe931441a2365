/*
 * Checks the two text steps that lie between a service reply and a stored translation.
 * SliceResponse cuts the translation out of the raw body or gives nullopt, and DecodeHtml turns
 * the character references in a text into characters. Both tests walk a table and print the input
 * when a row fails.
 */
#include <gtest/gtest.h>

#include "_Varno/Localization/Scripts/Data/TranslationText.h"

namespace {

using Varno::Localization::Scripts::Data::TranslationText;

// The slice starts at character 4, just past the opening [[[", and ends where the next "," begins.
// For Bonjour that is characters 4 to 10, with the separator at 11.
TEST(TranslationTextTest, TheTranslationIsTheSliceFromFourToTheFirstSeparator) {
    struct Case {
        const char* body;
        // nullopt means that no slice was found; an empty string is a slice of length zero.
        std::optional<std::string> translation;
    };
    const Case cases[] = {
        {R"([[["Bonjour","Hello",null,null,10]],null,"en"])", "Bonjour"},
        {R"([[["Hallo, Welt","Hello, world"],["x","y"]]])", "Hallo, Welt"},
        {R"([[["","Hello"]])", ""},
        // Backslash escapes are taken over as they stand.
        {R"([[["l\u0027\u00e9t\u00e9 \"chaud\"","summer"]])", R"(l\u0027\u00e9t\u00e9 \"chaud\")"},
        // A separator that starts before position 4 does not count.
        {R"(a","b","c)", "b"},
        {"[[[\"", std::nullopt},
        {"[[", std::nullopt},
        {"", std::nullopt},
        {R"([[["Bonjour"]])", std::nullopt},
        {"<html>Too many requests</html>", std::nullopt},
        // Positions count characters, not bytes; a byte that is no UTF-8 reads as U+FFFD.
        {"[[\"\u00e9\",\"Hello\"]]", ""},
        {"[[[\"\u00e9t\u00e9\",\"summer\"]]", "\u00e9t\u00e9"},
        {"[[[\"caf\xC3\",\"x\"]]", "caf\uFFFD"},
    };
    for (const Case& c : cases) EXPECT_EQ(TranslationText::SliceResponse(c.body), c.translation) << c.body;
}

// A reference needs its semicolon and the exact case of its name. Numbers may carry leading zeros,
// but 0, surrogates and values above 10FFFF stay as text.
TEST(TranslationTextTest, HtmlCharacterReferencesBecomeTheirCharacters) {
    struct Case {
        const char* text;
        const char* decoded;
    };
    const Case cases[] = {
        {"Tom &amp; Jerry", "Tom & Jerry"},
        {"&lt;b&gt;&quot;hi&quot;&lt;/b&gt;", "<b>\"hi\"</b>"},
        {"l&#39;&eacute;t&eacute; &apos;x&#x27;", "l'\u00e9t\u00e9 'x'"},
        {"&#X41;&#65;&#x00041;", "AAA"},
        {"a&nbsp;b", "a\u00a0b"},
        {"&thetasym;&euro;&hellip;", "\u03d1\u20ac\u2026"},
        {"&#128512; &#x1F600;", "\U0001F600 \U0001F600"},
        {"&&amp;;", "&&;"},
        // Not references, or no characters: left as written.
        {"&unknown; &Amp; & amp; &amp &#; &#x; &#12a; &#0; &#xD800; &#x110000; &#99999999999;",
         "&unknown; &Amp; & amp; &amp &#; &#x; &#12a; &#0; &#xD800; &#x110000; &#99999999999;"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TranslationText::DecodeHtml(c.text), c.decoded) << c.text;
}

}  // namespace
