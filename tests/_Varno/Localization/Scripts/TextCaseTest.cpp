/*
 * Checks TextCase::ToUpper, which takes the language as well as the text because the same letters
 * can have different capitals: "istanbul" becomes "İSTANBUL" in Turkish and "ISTANBUL" in English.
 * Markup tags and bytes that are not valid UTF-8 come out as they went in, while the text around
 * them is still raised.
 */
#include <gtest/gtest.h>

#include "_Varno/Localization/Scripts/TextCase.h"

namespace {

using platform::SystemLanguage;
using Varno::Localization::Scripts::TextCase;

// The result need not have as many letters as the input: "Straße" has 6 and "STRASSE" has 7, so
// letters cannot simply be swapped in place.
TEST(TextCaseTest, CapitalsByTheRulesOfEachLanguage) {
    const struct {
        SystemLanguage language;
        const char* text;
        const char* upper;
    } cases[] = {
        {SystemLanguage::English, "Settings", "SETTINGS"},
        {SystemLanguage::French, "Paramètres, déjà, où, ça, œuvre, ÿ", "PARAMÈTRES, DÉJÀ, OÙ, ÇA, ŒUVRE, Ÿ"},
        {SystemLanguage::German, "Straße über", "STRASSE ÜBER"},  // ß has no single capital
        {SystemLanguage::Spanish, "Vibración, sí, año", "VIBRACIÓN, SÍ, AÑO"},
        {SystemLanguage::Portuguese, "Vibração, não", "VIBRAÇÃO, NÃO"},
        {SystemLanguage::Italian, "Sì, più", "SÌ, PIÙ"},
        {SystemLanguage::Russian, "Ещё раз, выкл", "ЕЩЁ РАЗ, ВЫКЛ"},
        {SystemLanguage::Vietnamese, "Cài đặt, bật, tắt, ngôn ngữ, tiếng việt, ơ ư",
         "CÀI ĐẶT, BẬT, TẮT, NGÔN NGỮ, TIẾNG VIỆT, Ơ Ư"},
        // Greek capitals drop the accent; a final sigma is a sigma.
        {SystemLanguage::Greek, "Ρυθμίσεις, Ήχος, Μουσική, ναι, όχι", "ΡΥΘΜΙΣΕΙΣ, ΗΧΟΣ, ΜΟΥΣΙΚΗ, ΝΑΙ, ΟΧΙ"},
        // Turkish keeps the dot: i is İ, ı is I; elsewhere i is I.
        {SystemLanguage::Turkish, "istanbul, ılık", "İSTANBUL, ILIK"},
        {SystemLanguage::English, "istanbul, ılık", "ISTANBUL, ILIK"},
        {SystemLanguage::Unknown, "x2 reward! 100%", "X2 REWARD! 100%"},
        {SystemLanguage::English, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextCase::ToUpper(c.text, c.language), c.upper) << c.text;
}

TEST(TextCaseTest, MarkupAndBrokenBytesStayAsTheyAre) {
    constexpr auto en = SystemLanguage::English;
    EXPECT_EQ(TextCase::ToUpper("<color=#ff8000>on</color> <b>off</b>", en), "<color=#ff8000>ON</color> <b>OFF</b>");
    // Turkish is the telling case: a raised tag would read <İ>, which is no longer the same tag.
    EXPECT_EQ(TextCase::ToUpper("<i>istanbul</i>", SystemLanguage::Turkish), "<i>İSTANBUL</i>");
    EXPECT_EQ(TextCase::ToUpper("a < b", en), "A < B");      // never closed: text
    EXPECT_EQ(TextCase::ToUpper("caf\xC3", en), "CAF\xC3");  // cut short
    // The x right after the last bad byte is raised, so a broken sequence does not swallow the
    // letter that follows it.
    EXPECT_EQ(TextCase::ToUpper("\xC0\xAF-\xFF-\xED\xA0\x80x", en),
              "\xC0\xAF-\xFF-\xED\xA0\x80X");  // overlong, not a lead, surrogate
    // A valid character of four bytes without a capital passes through whole.
    EXPECT_EQ(TextCase::ToUpper("\xF0\x9F\x9A\x82 go", en), "\xF0\x9F\x9A\x82 GO");  // 🚂
}

}  // namespace
