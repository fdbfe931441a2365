/*
 * Tests the tool that adds the IDs of a language table to the LanguageID enum in a C++ header.
 * LoadId reads the names the header already has, appends the new valid ones in table order and
 * returns how many it added, or -1 if the header cannot be written. With nothing to add the file
 * is left alone; otherwise it is written anew in one fixed form. Each test works in a temporary
 * project folder and compares the header's full text.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageFile.h"
#include "platform/io/Log.h"

namespace {

namespace fs = std::filesystem;
using Varno::Localization::Scripts::Data::DataLanguage;
using Varno::Localization::Scripts::Data::DataLanguageAll;
using Varno::Localization::Scripts::Data::DataLanguageFile;

/// A project folder of its own for each test, and the header path under it.
class LoadIdTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number and the test name keep runs that happen at the same time out of each
        // other's folder.
        project_ =
            fs::temp_directory_path() / ("load_id_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name, since an old header
        // would change which IDs count as new.
        fs::remove_all(project_);
        fs::create_directories(project_);
        header_ = project_ / DataLanguageAll::kLanguageIdFile;
    }
    void TearDown() override { fs::remove_all(project_); }

    static DataLanguageAll Table(std::vector<std::string> ids) {
        DataLanguageAll table;
        for (auto& id : ids) {
            DataLanguage key;
            key.ID = std::move(id);
            table.dataLanguageAlls.push_back(std::move(key));
        }
        return table;
    }
    void WriteHeader(const std::string& text) {
        fs::create_directories(header_.parent_path());
        std::ofstream(header_, std::ios::binary) << text;
    }
    // Gives an empty string if the header does not exist.
    std::string Header() const {
        std::ifstream in(header_, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The exact form the tool writes: plain line feeds, eight spaces before each name, no values
    // and a comma after the last name too. It neither sorts nor removes repeats, so callers pass
    // the names as they should appear.
    static std::string Expected(const std::vector<std::string>& names) {
        std::string text =
            "#pragma once\nnamespace Varno::Localization::Scripts\n{\n    enum class LanguageID\n    {\n";
        for (const auto& n : names) text += "        " + n + ",\n";
        return text + "    };\n}\n";
    }

    fs::path project_;
    fs::path header_;
    platform::LogCapture log_;
};

TEST_F(LoadIdTest, WithoutAHeaderEveryIdOfTheTableIsNewAndWrittenOnce) {
    // Of five IDs the empty one is skipped and the second "Start" is not counted again, which
    // leaves 3.
    EXPECT_EQ(Table({"Start", "", "Hello", "Start", "Bye"}).LoadId(project_), 3);
    EXPECT_EQ(Header(), Expected({"Start", "Hello", "Bye"}));
}

TEST_F(LoadIdTest, KnownNamesKeepTheirOrderAndLoseTheirValues) {
    // The old header is deliberately uneven: carriage returns, values with and without spaces, a
    // tab, a space before a comma and "Start" twice. The names must be read in spite of this, and
    // the repeated one is written back once.
    WriteHeader(
        "#pragma once\r\nnamespace Varno::Localization::Scripts\r\n{\r\n    enum class LanguageID\r\n    "
        "{\r\n"
        "        Start = 0,\r\n        Language=5,\r\n\tFull ,\r\n        Start,\r\n        Last\r\n    "
        "};\r\n}\r\n");
    // Language and Full are known already, so only NewKey and Other count; they go after the old
    // names and do not change the order of those.
    EXPECT_EQ(Table({"Language", "NewKey", "Full", "Other"}).LoadId(project_), 2);
    // "Last" has no comma: the header read names only lines with "=" or ",".
    EXPECT_EQ(Header(), Expected({"Start", "Language", "Full", "NewKey", "Other"}));
}

TEST_F(LoadIdTest, NothingNewLeavesTheFileAsItWas) {
    const std::string odd =
        "namespace X {\nenum class LanguageID {\n  Start = 3,\n  Claim , // the claim button\n};\n}";
    // The values, the comment and the layout would all be lost in a rewrite, so finding the same
    // text afterwards proves that the file was not written anew.
    WriteHeader(odd);
    EXPECT_EQ(Table({"Claim", "", "Start"}).LoadId(project_), 0);
    EXPECT_EQ(Header(), odd);
    EXPECT_TRUE(log_.Contains("No new IDs to add.", platform::LogLevel::Info));
}

TEST_F(LoadIdTest, AnIdThatIsNoCppNameIsLeftOutWithAnError) {
    WriteHeader(Expected({"Start"}));
    // Six IDs are refused: one with a space, one starting with a digit, a keyword, one with a
    // comma, one that would close the enum and declare a variable, and one with letters outside
    // ASCII. Each costs an error of its own, and Good_2 is still added.
    const DataLanguageAll table =
        Table({"Bad Name", "1st", "class", "A,B", "X,\n    };\n    int y", "Grüße", "Good_2"});
    EXPECT_EQ(table.LoadId(project_), 1);
    EXPECT_EQ(Header(), Expected({"Start", "Good_2"}));
    EXPECT_EQ(log_.Count(platform::LogLevel::Error), 6);
    EXPECT_TRUE(log_.Contains("ID \"Bad Name\" is not a C++ name", platform::LogLevel::Error));

    log_.Clear();
    // If the only ID is refused, the result is the same as for a table with nothing new: 0 and the
    // usual message.
    EXPECT_EQ(Table({"no good"}).LoadId(project_), 0);
    EXPECT_TRUE(log_.Contains("No new IDs to add."));
}

TEST_F(LoadIdTest, AHeaderThatCannotBeWrittenIsAnErrorAndNoCrash) {
    std::ofstream(project_ / "_Varno") << "a file where the folder should be";
    // The result -1 sets a failed write apart from 0, which means that there was nothing to add.
    EXPECT_EQ(Table({"Start"}).LoadId(project_), -1);
    EXPECT_TRUE(log_.Contains("cannot be written", platform::LogLevel::Error));
}

TEST_F(LoadIdTest, TheShippedTableAddsNothingToTheShippedHeader) {
    const auto table = DataLanguageFile::Load(std::string(TRAINPUZZLE_ASSETS_DIR) + "/Languages.json");
    ASSERT_TRUE(table);
    fs::create_directories(header_.parent_path());
    fs::copy_file(fs::path(TRAINPUZZLE_ASSETS_DIR).parent_path() / DataLanguageAll::kLanguageIdFile, header_);
    const std::string before = Header();
    // Zero means that each usable ID of the shipped table is already a member of the shipped enum.
    EXPECT_EQ(table->LoadId(project_), 0);
    EXPECT_EQ(Header(), before);
    // And the tool writes the shipped header's exact shape.
    fs::remove(header_);
    std::vector<std::string> names;
    for (const auto& key : table->dataLanguageAlls) names.push_back(key.ID);
    EXPECT_GT(table->LoadId(project_), 0);
    // LoadId skips empty, repeated and invalid IDs but Expected does not, so this match also
    // requires the shipped keys to be unique and valid C++ names.
    EXPECT_EQ(Header(), Expected(names));
}

}  // namespace
