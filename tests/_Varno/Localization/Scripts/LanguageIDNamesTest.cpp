/*
 * Checks the name table of LanguageID in both directions: ToString goes from member to name, Parse
 * from name to member. The tests use a position in All() as the member's number, which holds only
 * while the enum starts at 0 and has no gaps.
 */
#include <gtest/gtest.h>

#include <string>

#include "_Varno/Localization/Scripts/LanguageIDNames.h"

namespace {

using Varno::Localization::Scripts::LanguageID;
using Varno::Localization::Scripts::LanguageIDNames;
using Varno::Localization::Scripts::ToString;

// The table is generated from the header at build time; these members pin its order to the enum's.
TEST(LanguageIDNamesTest, NamesFollowTheMembersInOrder) {
    const struct {
        LanguageID id;
        int number;
        const char* name;
    } cases[] = {
        {LanguageID::Start, 0, "Start"},      {LanguageID::CountryLanguage, 3, "CountryLanguage"},
        {LanguageID::Setting, 16, "Setting"}, {LanguageID::Off, 20, "Off"},
        {LanguageID::On, 21, "On"},           {LanguageID::Continue, 41, "Continue"},
        {LanguageID::Retry, 45, "Retry"},     {LanguageID::LetmeFail, 51, "LetmeFail"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(static_cast<int>(c.id), c.number) << c.name;
        EXPECT_EQ(ToString(c.id), c.name);
        EXPECT_EQ(LanguageIDNames::Parse(c.name), c.id);
    }
    // The key-list tool appends new members after these 52, so their numbers never move.
    EXPECT_GE(LanguageIDNames::All().size(), 52u);
}

// A name listed twice would fail here, since Parse can return only one member for it.
TEST(LanguageIDNamesTest, EveryNameParsesBackToItsMember) {
    const auto names = LanguageIDNames::All();
    for (size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(LanguageIDNames::Parse(names[i]), static_cast<LanguageID>(i)) << names[i];
        EXPECT_EQ(ToString(static_cast<LanguageID>(i)), names[i]);
    }
}

TEST(LanguageIDNamesTest, NoMemberNoName) {
    // The size of the table is the first number past its end: with 52 names, 0 to 51 have a name
    // and 52 gives an empty one.
    EXPECT_EQ(ToString(static_cast<LanguageID>(LanguageIDNames::All().size())), "");
    EXPECT_EQ(ToString(static_cast<LanguageID>(-1)), "");
    // Parse wants the exact name: other case, a trailing space or an extra letter gives no member.
    for (const char* name : {"setting", "Setting ", "", "Settings"})
        EXPECT_FALSE(LanguageIDNames::Parse(name).has_value()) << '"' << name << '"';
}

}  // namespace
