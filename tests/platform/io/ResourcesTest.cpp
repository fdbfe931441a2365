/*
 * Checks how Resources turns an asset name into a file below its root and what it answers when
 * that fails. The fixture builds a small asset folder, points the process-wide root at it and
 * resets it afterwards. Three kinds of failure are told apart by the log: a missing asset gives
 * none without a line, while a refused name and an unusable file each give none with an error.
 */
#include "platform/io/Resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/io/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/resources-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        base_ = pattern;
        // The root sits one level below the temporary folder, so a test can place a file just
        // outside it.
        root_ = base_ / "assets";
        fs::create_directories(root_);
        Resources::SetRoot(root_.string());
    }
    void TearDown() override {
        // The empty root brings back the default lookup, so no later test reads from a deleted
        // folder.
        Resources::SetRoot("");
        fs::remove_all(base_);
    }

    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream(root_ / relative, std::ios::binary) << text;
    }

    fs::path base_;
    fs::path root_;
};

TEST_F(ResourcesTest, LoadsJsonByNameFromSubFolders) {
    // The text starts with a UTF-8 byte order mark, which must not stop the parser.
    Write("Levels/Level_1.json", "\xEF\xBB\xBF{\"Width\": 6, \"Cells\": [1, 2]}");
    Write("Config.json", R"({"z": 1, "a": 2})");
    LogCapture log;
    auto level = Resources::LoadJson("Levels/Level_1");
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ((*level)["Width"], 6);
    EXPECT_EQ((*level)["Cells"].size(), 2u);

    auto config = Resources::LoadOrderedJson("Config");
    ASSERT_TRUE(config.has_value());
    // A plain json object would sort its keys and start with "a".
    EXPECT_EQ(config->begin().key(), "z");
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(ResourcesTest, MissingAssetsAnswerNoneQuietly) {
    LogCapture log;
    EXPECT_EQ(Resources::LoadJson("Levels/Level_99"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Tables/Missing", "csv"), std::nullopt);
    EXPECT_EQ(log.lines().size(), 0u);
}

TEST_F(ResourcesTest, MalformedJsonNamesTheFileAndThePosition) {
    Write("Levels/Broken.json", "{\n  \"Width\": 6,\n  \"Cells\": [1, 2\n}");
    LogCapture log;
    EXPECT_EQ(Resources::LoadJson("Levels/Broken"), std::nullopt);
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    const std::string& line = log.lines().front().text;
    EXPECT_NE(line.find((root_ / "Levels/Broken.json").string()), std::string::npos) << line;
    EXPECT_NE(line.find("line 4, column 1"), std::string::npos) << line;

    Write("Empty.json", "");
    // An empty file exists, so it counts as malformed and not as missing.
    EXPECT_EQ(Resources::LoadJson("Empty"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(ResourcesTest, NamesThatLeaveTheRootAreRejected) {
    // Something a ".." would reach if it were followed.
    std::ofstream(base_ / "secret.json") << R"({"secret": true})";
    // This file exists, so "Levels//x" is refused for its form and not because nothing is found.
    Write("Levels/x.json", "{}");
    for (const char* name : {"../secret", "Levels/../../secret", "/etc/passwd", "", "Levels//x", "Levels/",
                             "..\\secret"}) {
        LogCapture log;
        EXPECT_EQ(Resources::LoadJson(name), std::nullopt) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << name;
        EXPECT_TRUE(log.Contains("rejected", LogLevel::Error)) << name;
    }
    LogCapture log;
    // The extension becomes part of the path too, so it has to pass the same check as the name.
    EXPECT_EQ(Resources::LoadText("x", "../secret"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(ResourcesTest, TextAssetsAndUnreadableOnes) {
    Write("Tables/Shop.csv", "Id,Price\n1,100\n");
    EXPECT_EQ(Resources::LoadText("Tables/Shop", "csv"), "Id,Price\n1,100\n");

    // A folder with the asset's file name exists but cannot be read as text, so it is reported
    // instead of passing as missing.
    fs::create_directories(root_ / "Folder.json");
    LogCapture log;
    EXPECT_EQ(Resources::LoadJson("Folder"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains((root_ / "Folder.json").string(), LogLevel::Error));
}

TEST(ResourcesRoot, DefaultsToTheVariableThenTheFolderNextToTheProgram) {
    Resources::SetRoot("");
    setenv("TRAINPUZZLE_ASSETS", "/some/assets", 1);
    EXPECT_EQ(Resources::DefaultRoot(), "/some/assets");
    EXPECT_EQ(Resources::Root(), "/some/assets");

    unsetenv("TRAINPUZZLE_ASSETS");
    // On Linux this link leads to the running program, which makes the expected folder independent
    // of the working directory.
    const fs::path exe = fs::read_symlink("/proc/self/exe");
    EXPECT_EQ(Resources::DefaultRoot(), (exe.parent_path() / "assets").string());

    Resources::SetRoot("/given");
    EXPECT_EQ(Resources::Root(), "/given");
    Resources::SetRoot("");
}

}  // namespace
}  // namespace platform
