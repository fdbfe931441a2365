#include <gtest/gtest.h>

#include "_Varno/Localization/Scripts/TextCase.h"

namespace {

using Varno::Localization::Scripts::TextCase;

TEST(TextCaseTest, CapitalsOfTheShippedLanguages) {
    const struct {
        const char* text;
        const char* upper;
    } cases[] = {
        {"Settings", "SETTINGS"},
        {"Paramètres, déjà, où, ça, œuvre, ÿ", "PARAMÈTRES, DÉJÀ, OÙ, ÇA, ŒUVRE, Ÿ"},
        {"Straße über", "STRAßE ÜBER"},  // ß has no single capital
        {"Vibración, sí, año", "VIBRACIÓN, SÍ, AÑO"},
        {"Vibração, não", "VIBRAÇÃO, NÃO"},
        {"Sì, più", "SÌ, PIÙ"},
        {"Ещё раз, выкл", "ЕЩЁ РАЗ, ВЫКЛ"},
        {"Cài đặt, bật, tắt, ngôn ngữ, tiếng việt, ơ ư", "CÀI ĐẶT, BẬT, TẮT, NGÔN NGỮ, TIẾNG VIỆT, Ơ Ư"},
        {"x2 reward! 100%", "X2 REWARD! 100%"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(TextCase::ToUpper(c.text), c.upper) << c.text;
}

TEST(TextCaseTest, MarkupAndBrokenBytesStayAsTheyAre) {
    EXPECT_EQ(TextCase::ToUpper("<color=#ff8000>on</color> <b>off</b>"),
              "<color=#ff8000>ON</color> <b>OFF</b>");
    EXPECT_EQ(TextCase::ToUpper("a < b"), "A < B");      // never closed: text
    EXPECT_EQ(TextCase::ToUpper("caf\xC3"), "CAF\xC3");  // cut short
    EXPECT_EQ(TextCase::ToUpper("\xC0\xAF-\xFF-\xED\xA0\x80x"),
              "\xC0\xAF-\xFF-\xED\xA0\x80X");  // overlong, not a lead, surrogate
    EXPECT_EQ(TextCase::ToUpper("\xF0\x9F\x9A\x82 go"), "\xF0\x9F\x9A\x82 GO");  // 🚂
}

}  // namespace
