/*
 * Runs level 1 frame by frame with a watch looking after each step, then checks which popups it
 * noted and what it writes as JSON. The watch knows only what is up when it looks, so the order of
 * shows, hides and frames decides the expected list.
 */
#include "AppWatch.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "_Game/PlayFixture.h"
#include "_Game/Scripts/Popup/PopupLose.h"
#include "_Varno/Controller/PopupController.h"

namespace {

using Game::Scripts::Popup::PopupLose;
using Varno::Controller::PopupController;

class AppWatchTest : public Game::testing::PlayFixture {
protected:
    // The look comes after the step, so it sees the state that frame ended in.
    void Frame(AppWatch& watch) {
        Step();
        watch.Look();
    }
    // Joins name and title, so one comparison covers the number, order and text of the notes.
    std::vector<std::string> Names(const AppWatch& watch) const {
        std::vector<std::string> out;
        for (const auto& s : watch.shown()) out.push_back(s.name + ":" + s.title);
        return out;
    }
};

TEST_F(AppWatchTest, NotesEachTimeAPopupComesUpAndWritesTheSceneAndTheSavedProgress) {
    Levels({Level(2)});
    Load(1);
    AppWatch watch;
    for (int i = 0; i < 3; ++i) Frame(watch);
    EXPECT_TRUE(watch.shown().empty());  // level 1 unlocks nothing: the unlock popup hid itself at once

    auto& popups = *PopupController::Instance();
    popups.PopupSetting->Show();
    popups.PopupSetting->Hide();  // within one frame: never seen
    auto* lose = dynamic_cast<PopupLose*>(popups.PopupLose.get());
    lose->ShowTimeUp();
    Frame(watch);
    Frame(watch);  // still up: not again
    lose->ShowTimeUp();  // shown again while up: not again either
    Frame(watch);
    // The frame after Hide gives the watch a look with the popup down, which makes the next show
    // count as a new one.
    lose->Hide();
    Frame(watch);
    lose->ShowTrainFull();
    Frame(watch);
    EXPECT_EQ(Names(watch), (std::vector<std::string>{"PopupLose:Time's Up", "PopupLose:Train Car Full"}));

    // Set after the last look, so the 7 in the dump has to be read when Write runs.
    Varno::Data::DataManager::Instance().UserData().SetCoin(7);
    platform::JsonWriter w;
    w.BeginObject();
    // Write adds its fields to an object the caller has opened and closes afterwards.
    watch.Write(w);
    const auto dump = nlohmann::json::parse(w.EndObject().str());
    EXPECT_EQ(dump["scene"], "GamePlay");
    EXPECT_EQ(dump["popups"].size(), 2u);
    EXPECT_EQ(dump["popups"][1]["title"], "Train Car Full");
    EXPECT_EQ(dump["userData"]["CurrentLevel"], 1);
    EXPECT_EQ(dump["userData"]["Coin"], 7);
}

}  // namespace
