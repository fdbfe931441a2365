/*
 * Checks that VLog's calls leave the captured log empty, while the first of them loads GameConfig
 * as a side effect, here from the JSON written beforehand.
 */
#include "_Varno/Utilities/VLog.h"

#include "_Varno/AssetsFixture.h"

namespace {

using Varno::DataScripts::GameConfig;
using Varno::Utilities::VLog;

using VLogTest = Varno::testing::AssetsFixture;

TEST_F(VLogTest, WritesNothingButLoadsTheConfigurationOnFirstCall) {
    Write("GameConfig", R"({"CoinReward": 42})");
    // Without this, a configuration loaded earlier would make the check after Log prove nothing.
    EXPECT_FALSE(GameConfig::IsLoaded());
    VLog::Log();
    EXPECT_TRUE(GameConfig::IsLoaded());
    EXPECT_EQ(GameConfig::Instance().CoinReward, 42);
    VLog::Log("Start Level: 3", "GamePlay");
    VLog::LogWarning("", "");
    VLog::LogError("Tracker lost", "GameTime", nullptr);
    EXPECT_TRUE(log_.lines().empty());
}

}  // namespace
