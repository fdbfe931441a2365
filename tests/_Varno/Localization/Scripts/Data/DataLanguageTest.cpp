/*
 * Tests how a text is chosen for a language and how a key is found for a LanguageID. A lookup
 * first finds the key by name, then takes the entry of the asked language, then the first entry
 * marked as default, and otherwise gives nothing with a warning. Log and result are checked
 * together, because a fallback to the default must stay silent.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "_Varno/Localization/Scripts/Data/DataLanguage.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"
#include "platform/io/Log.h"

namespace {

using platform::SystemLanguage;
using Varno::Localization::Scripts::LanguageID;
using Varno::Localization::Scripts::Data::DataLanguage;
using Varno::Localization::Scripts::Data::DataLanguageAll;
using Varno::Localization::Scripts::Data::LanguageData;

constexpr auto En = SystemLanguage::English;
constexpr auto Fr = SystemLanguage::French;
constexpr auto De = SystemLanguage::German;

// Replaces the list, including the English entry a new key starts with, so an empty argument gives
// a key with no entries at all.
DataLanguage Key(std::string id, std::vector<LanguageData> entries) {
    DataLanguage key;
    key.ID = std::move(id);
    key.Languages = std::move(entries);
    return key;
}

TEST(DataLanguageTest, ANewKeyHoldsAnEmptyEnglishTextDefaultAndFixed) {
    const DataLanguage key;
    ASSERT_EQ(key.Languages.size(), 1u);
    EXPECT_EQ(key.Languages[0], LanguageData(En, "", true, true));
}

TEST(DataLanguageTest, TheFallbackChain) {
    const struct {
        const char* what;
        std::vector<LanguageData> entries;
        SystemLanguage asked;
        // Optional, because an empty text is a real answer and differs from having none: an own
        // entry with "" wins over the default "Hello".
        std::optional<std::string> text;
        bool warns;
    } cases[] = {
        {"own entry", {{En, "Hello", true, true}, {Fr, "Bonjour", false, false}}, Fr, "Bonjour", false},
        {"no entry: the default",
         {{En, "Hello", true, true}, {Fr, "Bonjour", false, false}},
         De,
         "Hello",
         false},
        {"a fresh record's Afrikaans: the default",
         {{En, "Hello", true, true}, {Fr, "Bonjour", false, false}},
         SystemLanguage::Afrikaans,
         "Hello",
         false},
        {"an empty own text stays empty", {{En, "Hello", true, true}, {Fr, "", false, false}}, Fr, "", false},
        {"the first of two entries",
         {{En, "Hello", true, true}, {Fr, "Salut", false, true}, {Fr, "Bonjour", false, false}},
         Fr,
         "Salut",
         false},
        {"the first default, wherever it stands",
         {{Fr, "Bonjour", false, false}, {De, "Hallo", true, false}, {En, "Hello", true, true}},
         SystemLanguage::Russian,
         "Hallo",
         false},
        {"no default, own entry", {{Fr, "Bonjour", false, false}}, Fr, "Bonjour", false},
        {"no default, no entry: nothing", {{Fr, "Bonjour", false, false}}, De, std::nullopt, true},
        {"no entries at all", {}, En, std::nullopt, true},
    };
    // The order of the entries matters twice in these cases: of two French entries the first one
    // wins, and of two defaults the German one does because it stands before the English one.
    for (const auto& c : cases) {
        // A new capture for each case keeps the warning of one case from counting for the next.
        platform::LogCapture log;
        EXPECT_EQ(Key("Start", c.entries).GetTextLanguage(c.asked), c.text) << c.what;
        EXPECT_EQ(log.Contains("Set Default Language", platform::LogLevel::Warning), c.warns) << c.what;
    }
}

TEST(DataLanguageTest, KeysAreFoundByTheMembersExactName) {
    DataLanguageAll table;
    // Three traps surround the wanted key: a lower-case twin placed first, a second key of the
    // same name, and a key without a name. Only "first" is the right answer, so the match respects
    // case and stops at the first hit.
    table.dataLanguageAlls = {
        Key("setting", {{En, "lower", true, true}}), Key("Setting", {{En, "first", true, true}}),
        Key("Setting", {{En, "second", true, true}}), Key("", {{En, "no name", true, true}})};
    ASSERT_NE(table.GetDataLanguage(LanguageID::Setting), nullptr);
    EXPECT_EQ(table.GetText(LanguageID::Setting, Fr), "first");
    // Language is a valid member without a key in this table, so the key is null and its text is
    // nothing, even for English.
    EXPECT_EQ(table.GetDataLanguage(LanguageID::Language), nullptr);
    EXPECT_EQ(table.GetText(LanguageID::Language, En), std::nullopt);
    // A number that is no member names nothing, not even the key without a name.
    EXPECT_EQ(table.GetDataLanguage(static_cast<LanguageID>(99)), nullptr);
}

}  // namespace
