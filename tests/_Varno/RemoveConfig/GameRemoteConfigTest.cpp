/*
 * Checks that one GameRemoteConfig object lives on across a scene load with its default
 * thresholds, and that the remote event names keep their exact spelling.
 */
#include "_Varno/RemoveConfig/GameRemoteConfig.h"

#include <gtest/gtest.h>

#include "_Varno/RemoveConfig/RemoteEvent.h"
#include "_Varno/VarnoFixture.h"

namespace Game::Scripts {
namespace {

using GameRemoteConfigTest = Varno::testing::VarnoFixture;

TEST_F(GameRemoteConfigTest, OneSurvivingInstanceWithTheDefaultThresholds) {
    // The scene is empty, so nothing in it could supply a config of its own.
    Register("Next", [](platform::Scene&) {});
    GameRemoteConfig* config = GameRemoteConfig::Instance();
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->gameObject().name(), "GameRemoteConfig");
    EXPECT_EQ(config->LevelShowAdsReward, 50);
    EXPECT_EQ(config->LevelShowAdsIntern, 10);
    Load("Next");
    // The same pointer shows that the object survived the load; the count of one shows that no
    // second was made beside it.
    EXPECT_EQ(GameRemoteConfig::Instance(), config);
    EXPECT_EQ(platform::GameObject::FindObjectsOfType<GameRemoteConfig>().size(), 1u);
    EXPECT_STREQ(Game::RemoteEvent::SHOW_INTERN_LEVEL, "show_intern_level");
    EXPECT_STREQ(Game::RemoteEvent::SHOW_REWARD_LEVEL, "show_reward_level");
}

}  // namespace
}  // namespace Game::Scripts
