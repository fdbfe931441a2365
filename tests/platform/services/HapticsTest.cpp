/*
 * Plays presets and reads back the record they leave. That record and the enabled switch are
 * static, shared by the whole process, so both are reset before and after each test.
 */
#include "platform/services/Haptics.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

class HapticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Haptics::SetEnabled(true);
        Haptics::ClearRecord();
    }
    void TearDown() override { SetUp(); }
};

TEST_F(HapticsTest, RecordsPresetsInOrderOnlyWhileEnabled) {
    EXPECT_TRUE(Haptics::Enabled());
    Haptics::Play(HapticPreset::LightImpact);
    // A preset played while disabled is dropped, not queued: HeavyImpact stays absent after
    // enabling again.
    Haptics::SetEnabled(false);
    EXPECT_FALSE(Haptics::Enabled());
    Haptics::Play(HapticPreset::HeavyImpact);
    Haptics::SetEnabled(true);
    Haptics::Play(HapticPreset::Success);
    EXPECT_EQ(Haptics::Played(), (std::vector{HapticPreset::LightImpact, HapticPreset::Success}));

    Haptics::ClearRecord();
    EXPECT_TRUE(Haptics::Played().empty());
    EXPECT_EQ(Haptics::Name(HapticPreset::LightImpact), "LightImpact");
}

TEST_F(HapticsTest, LongSessionsKeepTheLatestPresets) {
    for (int i = 0; i < 100000; ++i) Haptics::Play(HapticPreset::LightImpact);
    Haptics::Play(HapticPreset::Failure);
    // The record is bounded but its exact length is left open: of 100001 presets, between 1000 and
    // 4096 remain, the newest last.
    EXPECT_LE(Haptics::Played().size(), 4096u);
    EXPECT_GE(Haptics::Played().size(), 1000u);
    EXPECT_EQ(Haptics::Played().back(), HapticPreset::Failure);
}

}  // namespace
}  // namespace platform
