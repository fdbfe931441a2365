/*
 * Gives configuration tests a directory of their own to fill with JSON files, and a log capture to
 * check what loading them reports. A test writes its files first and then triggers loading, since
 * loaded configuration is kept until it is unloaded.
 */
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/DataScripts/GameData.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace Varno::testing {

/// A private, empty assets root for each test; configuration is forgotten before and after.
class AssetsFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's
        // directories.
        root_ = std::filesystem::temp_directory_path() /
                ("varno_assets_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run with the same name may have left.
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
        platform::Resources::SetRoot(root_.string());
        DataScripts::GameConfig::Unload();
        DataScripts::GameData::Unload();
    }
    void TearDown() override {
        DataScripts::GameConfig::Unload();
        DataScripts::GameData::Unload();
        platform::Resources::SetRoot("");
        std::filesystem::remove_all(root_);
    }

    void Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete when
        // Write returns.
        std::ofstream(root_ / (name + ".json")) << text;
    }
    std::string FileOf(const std::string& name) const { return (root_ / (name + ".json")).string(); }
    // Only the lookup root changes; Write and FileOf still use the private directory.
    void UseShippedAssets() { platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR); }

    bool HasError(const std::string& text) const { return log_.Contains(text, platform::LogLevel::Error); }
    int Errors() const { return log_.Count(platform::LogLevel::Error); }
    int Warnings() const { return log_.Count(platform::LogLevel::Warning); }

    platform::LogCapture log_;

private:
    std::filesystem::path root_;
};

}  // namespace Varno::testing
