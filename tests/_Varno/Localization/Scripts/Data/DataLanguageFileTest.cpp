/*
 * Tests reading and writing the language table as JSON, from single bad fields up to the shipped
 * file. A bad field falls back to its default, a bad entry is skipped, and only a file that cannot
 * be read as one JSON object gives no table. Whatever Save writes, Load must return unchanged and
 * in the same order. The later tests take the table through GameData too, which also warns about
 * keys that match no LanguageID.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "_Varno/AssetsFixture.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/DataScripts/GameData.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageFile.h"

namespace {

using platform::SystemLanguage;
using Varno::DataScripts::GameConfig;
using Varno::DataScripts::GameData;
using Varno::Localization::Scripts::LanguageID;
using Varno::Localization::Scripts::Data::DataLanguage;
using Varno::Localization::Scripts::Data::DataLanguageAll;
using Varno::Localization::Scripts::Data::DataLanguageFile;
using Varno::Localization::Scripts::Data::LanguageData;

using DataLanguageFileTest = Varno::testing::AssetsFixture;

// Reads in binary so that line ends are compared byte for byte; a file that cannot be opened gives
// an empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(DataLanguageFileTest, BadFieldsAreReportedWithFileAndFieldAndTheRestIsRead) {
    // The first key mixes good and bad entries, the second has a bad ID and a bad list, and the
    // third is no object. Language 15.0 is accepted as the number 15, so that entry stays and
    // loses only its bad text and flag.
    Write("Languages", R"({"dataLanguageAlls": [
        {"ID": "Setting", "Languages": [
            {"Language": 10, "TextLanguage": "Settings", "IsDefaultLanguage": true, "IsFix": true},
            {"Language": "French", "TextLanguage": "Paramètres"},
            {"TextLanguage": "whose?"},
            {"Language": 15.0, "TextLanguage": 7, "IsFix": "yes"},
            "Ajustes",
            {"Language": 34, "TextLanguage": "Ajustes", "Note": "unknown"}]},
        {"ID": 5, "Languages": {"Language": 10}},
        3],
      "Version": 2})");
    const auto table = DataLanguageFile::Load(FileOf("Languages"));
    ASSERT_TRUE(table);
    // The prefix stops inside the field path, so each expected message below starts with the index
    // of its key.
    const std::string f = FileOf("Languages") + ": field \"dataLanguageAlls[";
    for (const char* message : {
             R"(0].Languages[1].Language" must be a language number (English is 10); entry skipped)",
             R"(0].Languages[2].Language" is missing; entry skipped)",
             R"(0].Languages[3].TextLanguage" must be a text; using the default)",
             R"(0].Languages[3].IsFix" must be true or false; using the default)",
             R"(0].Languages[4]" must be an object; entry skipped)",
             R"(1].ID" must be a text; using the default)",
             R"(1].Languages" must be a list of language entries; using the default)",
             R"(2]" must be an object; entry skipped)",
         })
        EXPECT_TRUE(HasError(f + message)) << message;
    // The eight messages above are all the errors there are; the two unknown fields are warnings.
    EXPECT_EQ(Errors(), 8);
    EXPECT_TRUE(log_.Contains(R"(field "dataLanguageAlls[0].Languages[5].Note"; ignored)",
                              platform::LogLevel::Warning));
    EXPECT_TRUE(log_.Contains(R"(unknown field "Version"; ignored)", platform::LogLevel::Warning));

    // The number 3 is skipped as a key, but the second key stays although both of its fields were
    // bad.
    ASSERT_EQ(table->dataLanguageAlls.size(), 2u);
    const DataLanguage& setting = table->dataLanguageAlls[0];
    // Three of the six entries remain: 1 and 4 are skipped for a bad language and a wrong type, 2
    // for a missing language. Entry 3 keeps its language, with an empty text and false flags as
    // defaults.
    EXPECT_EQ(setting.Languages,
              (std::vector<LanguageData>{{SystemLanguage::English, "Settings", true, true},
                                         {SystemLanguage::German, "", false, false},
                                         {SystemLanguage::Spanish, "Ajustes", false, false}}));
    // A key whose list is unusable keeps what a new key holds.
    EXPECT_EQ(table->dataLanguageAlls[1].ID, "");
    // The default is not an empty list: a new key starts with one empty English entry.
    EXPECT_EQ(table->dataLanguageAlls[1].Languages, DataLanguage{}.Languages);
}

TEST_F(DataLanguageFileTest, UnusableFilesGiveNoTable) {
    Write("Broken", R"({"dataLanguageAlls": [)");
    Write("List", R"([])");
    Write("NotAList", R"({"dataLanguageAlls": {"ID": "Setting"}})");
    EXPECT_FALSE(DataLanguageFile::Load(FileOf("Missing")));
    EXPECT_TRUE(HasError(FileOf("Missing") + ": cannot be read"));
    EXPECT_FALSE(DataLanguageFile::Load(FileOf("Broken")));
    EXPECT_TRUE(HasError(FileOf("Broken")));
    EXPECT_FALSE(DataLanguageFile::Load(FileOf("List")));
    EXPECT_TRUE(HasError(FileOf("List") + ": must hold one JSON object"));
    // A wrong type one level down is milder than a wrong root: the object is readable, so a table
    // comes back, only without keys.
    const auto empty = DataLanguageFile::Load(FileOf("NotAList"));
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->dataLanguageAlls.empty());
    EXPECT_TRUE(HasError(FileOf("NotAList") +
                         R"(: field "dataLanguageAlls" must be a list of keys; using the default)"));
}

TEST_F(DataLanguageFileTest, WrittenTablesReadBackInTheirOrder) {
    DataLanguageAll table;
    DataLanguage quit;
    quit.ID = "Quit";
    // The quotes, the backslash and the line break must be escaped by the writer and restored by
    // the reader, and the letters outside ASCII must survive. Comparing the lists also compares
    // their order, here Vietnamese before English.
    quit.Languages = {{SystemLanguage::Vietnamese, "Thoát \"ngay\"\\\n", false, false},
                      {SystemLanguage::English, "Quit", true, true},
                      {SystemLanguage::Russian, "Выйти", false, true}};
    DataLanguage bare;
    bare.ID = "Back";
    bare.Languages.clear();
    // The second key has no entries and the third has the one default entry; the file must keep
    // these two apart, or an empty list would come back as the default.
    table.dataLanguageAlls = {quit, bare, DataLanguage{}};

    const std::string path = FileOf("Written");
    ASSERT_TRUE(DataLanguageFile::Save(table, path));
    // Save writes exactly the text that ToText returns, so the check on the shipped file further
    // down can rely on ToText alone.
    EXPECT_EQ(ReadFile(path), DataLanguageFile::ToText(table));
    EXPECT_EQ(DataLanguageFile::Load(path), table);
    EXPECT_EQ(DataLanguageFile::Load(path), table);
    // Writing again replaces the file; an empty table is a file of its own.
    ASSERT_TRUE(DataLanguageFile::Save(DataLanguageAll{}, path));
    EXPECT_EQ(DataLanguageFile::Load(path), DataLanguageAll{});
    EXPECT_EQ(Errors() + Warnings(), 0);
    // No file with the suffix ".writing" may stay beside the target once a save has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".writing"));
}

TEST_F(DataLanguageFileTest, AFailedWriteSaysSoAndLeavesNothingBehind) {
    // The parent folder does not exist, and Save must fail rather than create it, as the last
    // check confirms.
    const std::string path = FileOf("no-such-folder/Languages");
    EXPECT_FALSE(DataLanguageFile::Save(DataLanguageAll{}, path));
    EXPECT_TRUE(HasError(path + ": cannot be written; the file is unchanged"));
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(path).parent_path()));
}

TEST_F(DataLanguageFileTest, GameDataReadsTheTableAndWarnsOfKeysNoLabelCanShow) {
    // "Retyr" differs from the member Retry by two swapped letters, so no LanguageID can reach it;
    // that is a warning and the key does no harm to the others.
    Write("GameData", R"({"Languages": {"dataLanguageAlls": [
        {"ID": "Retry", "Languages": [{"Language": 10, "TextLanguage": "Retry", "IsDefaultLanguage": true}]},
        {"ID": "Retyr"}]}})");
    const GameData& d = GameData::Instance();
    ASSERT_TRUE(d.Languages);
    // The key has no French entry, so the text comes from its English default.
    EXPECT_EQ(d.Languages->GetText(LanguageID::Retry, SystemLanguage::French), "Retry");
    EXPECT_TRUE(log_.Contains(
        FileOf("GameData") + R"(: field "Languages.dataLanguageAlls[1].ID" "Retyr" is no text key)",
        platform::LogLevel::Warning));
    EXPECT_EQ(Errors(), 0);
}

// The shipped table as the tools will rewrite it: the file is exactly what the writer makes of it,
// every key has an English default, and every configured language names itself.
TEST_F(DataLanguageFileTest, TheShippedTableIsInTheWritersFormAndNamesEveryLanguage) {
    UseShippedAssets();
    const GameData& d = GameData::Instance();
    ASSERT_TRUE(d.Languages);
    const std::string file = std::string(TRAINPUZZLE_ASSETS_DIR) + "/Languages.json";
    const auto table = DataLanguageFile::Load(file);
    ASSERT_TRUE(table);
    // The table read straight from its file and the one GameData holds must be equal, so the
    // checks below speak for both.
    EXPECT_EQ(*table, *d.Languages);
    // A byte comparison: a change by hand in spacing or field order fails here even if the content
    // is the same.
    EXPECT_EQ(DataLanguageFile::ToText(*table), ReadFile(file));
    EXPECT_EQ(Errors() + Warnings(), 0);

    for (const DataLanguage& key : table->dataLanguageAlls) {
        const LanguageData* fallback = key.GetLanguageDefault();
        ASSERT_NE(fallback, nullptr) << key.ID;
        EXPECT_EQ(fallback->Language, SystemLanguage::English) << key.ID;
        // The default must be marked as fixed and have a text, since it is what a language without
        // its own entry falls back to.
        EXPECT_TRUE(fallback->IsFix && !fallback->TextLanguage.empty()) << key.ID;
    }
    const auto& languages = GameConfig::Instance().SystemLanguages;
    // With fewer than two languages the loop below would check little or nothing.
    ASSERT_GE(languages.size(), 2u);
    const DataLanguage* names = table->GetDataLanguage(LanguageID::CountryLanguage);
    ASSERT_NE(names, nullptr);
    for (SystemLanguage language : languages)
        for (const DataLanguage& key : table->dataLanguageAlls) {
            // Searches the entries directly instead of calling GetText, which would answer with
            // the English default and so hide a missing translation.
            const auto own = std::find_if(key.Languages.begin(), key.Languages.end(),
                                          [&](const LanguageData& e) { return e.Language == language; });
            EXPECT_TRUE(own != key.Languages.end() && !own->TextLanguage.empty())
                << key.ID << " has no text in language " << static_cast<int>(language);
        }
}

}  // namespace
