/*
 * Checks GetLanguageCode with raw numbers cast to the enum, so that -1 and 1000 can be tried too;
 * they give "auto".
 */
#include <gtest/gtest.h>

#include "_Varno/Localization/Scripts/LanguageCode.h"

namespace {

using platform::SystemLanguage;
using Varno::Localization::Scripts::LanguageCode;

// 6 and 40 share zh-CN while 41 has zh-TW, so a code does not lead back to one number.
TEST(LanguageCodeTest, CodesByLanguageNumber) {
    const struct {
        int language;
        const char* code;
    } cases[] = {
        {0, "af"},    {6, "zh-CN"}, {9, "nl"},    {10, "en"},     {14, "fr"},    {17, "iw"},
        {26, "no"},   {31, "hr"},   {39, "vi"},   {40, "zh-CN"},  {41, "zh-TW"}, {42, "hi"},
        {43, "auto"}, {44, "auto"}, {-1, "auto"}, {1000, "auto"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LanguageCode::GetLanguageCode(static_cast<SystemLanguage>(c.language)), c.code)
            << c.language;
}

}  // namespace
