/*
 * Checks how a SoundTable picks a clip: an index from zero up selects by position and stops at the
 * last clip, while a negative index draws at random. A sound without clips gives null and an error
 * that names it.
 */
#include "_Varno/DataScripts/SoundTable.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/io/Log.h"
#include "platform/math/Random.h"

namespace {

using Varno::DataScripts::SoundName;
using Varno::DataScripts::SoundTable;

class SoundTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        table_.SetClips(SoundName::BackGround, {"a", "b", "c"});
    }
    // Maps null to a visible text, so that a missing clip fails the comparison instead of crashing
    // the test.
    std::string Clip(SoundName s, int index) {
        const std::string* c = table_.GetAudioClip(s, index);
        return c ? *c : "<none>";
    }

    SoundTable table_;
    platform::LogCapture log_;
};

TEST_F(SoundTableTest, IndexPicksTheClipAndPastTheEndGivesTheLast) {
    const struct {
        int index;
        const char* clip;
    } cases[] = {{0, "a"}, {1, "b"}, {2, "c"}, {3, "c"}, {7, "c"}};
    for (const auto& c : cases) EXPECT_EQ(Clip(SoundName::BackGround, c.index), c.clip) << c.index;
}

TEST_F(SoundTableTest, NegativeIndexDrawsEveryClipOverTime) {
    // The fixed seed makes the draws the same on each run; with three clips, 200 draws leave
    // practically no chance of missing one.
    platform::Random::InitState(7);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) seen.insert(Clip(SoundName::BackGround, -1));
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(SoundTableTest, SoundWithoutEntryOrClipsIsLoggedByNameAndGivesNoClip) {
    EXPECT_EQ(table_.GetAudioClip(SoundName::SfxClick, -1), nullptr);
    EXPECT_TRUE(log_.Contains("Sound SfxClick has no entry in the sound table", platform::LogLevel::Error));
    // An empty list is still an entry, so the message changes from "no entry" to "no clip".
    table_.SetClips(SoundName::SfxClick, {});
    EXPECT_EQ(table_.GetAudioClip(SoundName::SfxClick, 0), nullptr);
    EXPECT_TRUE(log_.Contains("Sound SfxClick has no clip in the sound table", platform::LogLevel::Error));
}

}  // namespace
