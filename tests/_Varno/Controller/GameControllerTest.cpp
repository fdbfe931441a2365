/*
 * Starts the application's controllers as a real launch would and checks what they leave behind in
 * the store, the world settings, the music source and the debug console. Creation applies the
 * frame and screen settings, while the first stepped frame does the record set-up, the saving and
 * the music scheduling. Anything that start-up reads, such as the level total, the coins or the
 * debug flag, therefore has to be set before the controllers are added.
 */
#include "_Varno/Controller/GameController.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "_Varno/AppFixture.h"
#include "_Varno/Controller/AppScenes.h"
#include "_Varno/Controller/MusicController.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/io/StoreWrites.h"
#include "platform/services/DebugConsole.h"

namespace {

using platform::GameObject;
using Varno::Controller::AppScenes;
using Varno::Controller::GameController;

class GameControllerTest : public Varno::testing::AppFixture {
protected:
    // The level total is a static hook that outlives any single controller, so it is cleared
    // before the fixture is taken down.
    void TearDown() override {
        GameController::SetLevelTotal(nullptr);
        AppFixture::TearDown();
    }
    void SetLevels(int count) {
        GameController::SetLevelTotal([count] { return count; });
    }
    // Returns the field as JSON text, which is why callers compare with "true" or "3". A missing
    // key throws instead of giving an empty result.
    std::string UserField(const std::string& key) {
        const auto doc = nlohmann::json::parse(Stored("UserData"));
        return doc.at(key).dump();
    }
};

TEST_F(GameControllerTest, FirstStartSetsUpTheRecordOnceAndEvensTheShownCoins) {
    SetLevels(3);
    User().SetCoin(40);
    AppScenes::AddAppControllers();
    {
        // The set-up is saved whole or not at all: a stop after the flag alone would skip it for good.
        platform::testing::StoreWrites writes(platform::KeyValueStore::Current());
        Step();
        // Looks at every intermediate write, not just the final text, so a flag saved ahead of the
        // level maximum would be caught.
        for (const std::string& text : writes.values("UserData")) {
            const auto doc = nlohmann::json::parse(text);
            if (doc.at("IsFirstTimePlaying") == true) {
                EXPECT_EQ(doc.at("CurrentLevelMax"), 3) << text;
            }
        }
    }
    EXPECT_EQ(UserField("IsFirstTimePlaying"), "true");
    EXPECT_EQ(UserField("CurrentLevelMax"), "3");
    EXPECT_EQ(UserField("CoinFake"), "40");

    // The next start (a new controller over the saved record): neither the flag nor the maximum moves.
    GameObject::DestroyImmediate(GameObject::Find("GameController"));
    // A different total makes a repeated set-up visible: the maximum would become 5 instead of
    // staying 3. Evening the coins is not a one-time step, so the shown balance must still move to
    // 60.
    SetLevels(5);
    User().SetCoin(60);
    AppScenes::AddAppControllers();
    Step();
    EXPECT_EQ(UserField("IsFirstTimePlaying"), "true");
    EXPECT_EQ(UserField("CurrentLevelMax"), "3");
    EXPECT_EQ(UserField("CoinFake"), "60");
}

TEST_F(GameControllerTest, StartPauseAndQuitWriteTheGameDocumentThenTheUserDocument) {
    AppScenes::AddAppControllers();
    platform::testing::StoreWrites writes(platform::KeyValueStore::Current());
    Step();
    const std::vector<std::string> keys = writes.keys();
    // Fatal on purpose, since stepping back two from the end needs at least two entries.
    ASSERT_GE(keys.size(), 2u);
    // Only the last two writes are compared, because start-up may save other things before them.
    EXPECT_EQ(std::vector<std::string>(keys.end() - 2, keys.end()),
              (std::vector<std::string>{"SaveGameData", "UserData"}));

    const std::vector<std::string> bothInOrder{"SaveGameData", "UserData"};
    // From here the log is emptied before each event, so the full list can be compared and an
    // extra write would fail.
    writes.writes.clear();
    world().SendApplicationPause(true);
    EXPECT_EQ(writes.keys(), bothInOrder);
    writes.writes.clear();
    world().SendApplicationPause(false);
    EXPECT_TRUE(writes.writes.empty()) << "resuming writes nothing";
    // The log is still empty after resuming, so the pair found next comes from quitting alone.
    world().Quit();
    EXPECT_EQ(writes.keys(), bothInOrder);
}

TEST_F(GameControllerTest, CreationSetsTheFrameAndScreenAndStartBeginsTheMusicLater) {
    AppScenes::AddAppControllers();
    EXPECT_EQ(world().targetFrameRate, 60);
    EXPECT_EQ(world().vSyncCount, 0);
    EXPECT_TRUE(world().screenNeverSleeps);
    EXPECT_FALSE(world().multiTouchEnabled);
    Step();
    platform::AudioSource* music = Varno::Controller::MusicController::Instance()->musicSource.get();
    ASSERT_NE(music->clip(), nullptr);
    EXPECT_EQ(music->clip()->name(), "sounds/background");
    EXPECT_TRUE(music->isScheduled()) << "the music starts 0.5 s after the first frame";
    // Forty frames are about 0.67 s, just past the scheduled half second.
    Step(40);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(GameControllerTest, DebugConsoleIsShownExactlyWhenDebuggingIsOnAndShowsRecentLogLines) {
    for (bool debug : {false, true}) {
        SCOPED_TRACE(debug ? "debug on" : "debug off");
        // Set before the controllers are added, so that start-up already sees the flag.
        Varno::DataScripts::GameConfig::Instance().EnableDebug = debug;
        AppScenes::AddAppControllers();
        Step();
        // The argument includes inactive objects; without it the hidden console of the first round
        // could not be found.
        auto* console = GameObject::FindObjectOfType<platform::DebugConsole>(true);
        ASSERT_NE(console, nullptr);
        EXPECT_EQ(console->gameObject().activeInHierarchy(), debug);
        if (debug) {
            platform::Log::Warning("Pool Type:7 not found");
            Step();
            ASSERT_FALSE(console->lines().empty());
            EXPECT_EQ(console->lines().back(), "[warning] Pool Type:7 not found");
            EXPECT_NE(console->text->text().find("Pool Type:7 not found"), std::string::npos);
        }
        // Removes this round's controller so that the next one starts up afresh with the other
        // flag.
        GameObject::DestroyImmediate(GameObject::Find("GameController"));
    }
}

TEST_F(GameControllerTest, DebugConsoleKeepsOnlyTheLatestLines) {
    GameObject* o = Make("Console");
    auto* console = o->AddComponent<platform::DebugConsole>();
    for (size_t i = 0; i < platform::DebugConsole::kMaxLines + 5; ++i) platform::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(console->lines().size(), platform::DebugConsole::kMaxLines);
    EXPECT_EQ(console->lines().front(), "line 5");
    GameObject::DestroyImmediate(o);
    platform::Log::Info("after the console is gone");  // its listener went with it
}

}  // namespace
