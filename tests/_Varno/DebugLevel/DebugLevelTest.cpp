/*
 * Tests the debug panel, which takes a typed level number, stores it in the user data and loads
 * the play scene. The parser is tested alone first, then the whole path from the input field
 * through the button to the saved data and the scene change. EnableDebug is set before a panel is
 * made, and scene loads are counted only after some steps have run.
 */
#include "_Varno/DebugLevel/DebugLevel.h"

#include <optional>
#include <string>

#include "_Varno/AppFixture.h"
#include "_Varno/Controller/SceneController.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace {

using platform::GameObject;
using Varno::DebugLevel::DebugLevel;

TEST(DebugLevelParseTest, ReadsATrimmedSignedWholeNumberIn32Bits) {
    // White space is trimmed at both ends but not allowed inside, and at most one sign may lead.
    // The limits are exact: 2147483647 is accepted and 2147483648 gives nothing. The minimum is
    // written as -2147483647 - 1 because the literal 2147483648 does not fit an int.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {" 7 ", 7},          {"7", 7},
        {"0", 0},            {"-3", -3},
        {"+12", 12},         {"\t42\n", 42},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"2147483648", std::nullopt}, {"", std::nullopt},
        {"   ", std::nullopt}, {"abc", std::nullopt},
        {"7a", std::nullopt}, {"1 2", std::nullopt},
        {"1.0", std::nullopt}, {"+", std::nullopt},
        {"-", std::nullopt},  {"+-1", std::nullopt},
        {"--1", std::nullopt}, {"0x10", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(DebugLevel::ParseLevel(text), expected) << '"' << text << '"';
}

class DebugLevelTest : public Varno::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Stands in for the play scene and counts its loads, so a test can tell one load from none
        // or two.
        Register("GamePlay", [this](platform::Scene&) { ++playLoads_; });
        Make("SceneController")->AddComponent<Varno::Controller::SceneController>();
    }
    DebugLevel* MakePanel() {
        GameObject* o = Make("DebugLevel");
        // The object stays inactive until the panel, input and button are assigned, so the
        // component is switched on with its fields filled in.
        o->SetActive(false);
        auto* panel = o->AddComponent<DebugLevel>();
        panel->objDebug = Make("Panel", &o->transform());
        input_ = Make("Input", &panel->objDebug->transform())->AddComponent<platform::InputField>();
        button_ = Make("Go", &panel->objDebug->transform())->AddComponent<platform::Button>();
        panel->inputLevel = input_;
        panel->btnNextStage = button_;
        o->SetActive(true);
        Step();
        return panel;
    }

    platform::InputField* input_ = nullptr;
    platform::Button* button_ = nullptr;
    int playLoads_ = 0;
};

TEST_F(DebugLevelTest, PanelShowsOnlyWhenDebuggingIsOn) {
    EXPECT_FALSE(MakePanel()->objDebug->activeSelf());
    // The flag is set between two panels: the first was made with debugging off, and a new one is
    // made to see the change.
    Varno::DataScripts::GameConfig::Instance().EnableDebug = true;
    EXPECT_TRUE(MakePanel()->objDebug->activeSelf());
}

TEST_F(DebugLevelTest, ANumberSetsTheLevelAndLoadsThePlaySceneAnythingElseDoesNothing) {
    Varno::DataScripts::GameConfig::Instance().EnableDebug = true;
    MakePanel();
    User().SetCurrentLevel(4);
    input_->setText("abc");
    button_->Press();
    // Gives a wrongly started load several steps to finish; without them the count of zero below
    // would prove little.
    Step(6);
    EXPECT_EQ(User().CurrentLevel(), 4);
    EXPECT_EQ(playLoads_, 0);

    input_->setText(" 7 ");
    button_->Press();
    // Level and save are checked before any step runs, so both must happen within the press
    // itself; the scene load is checked only after the steps.
    EXPECT_EQ(User().CurrentLevel(), 7);
    EXPECT_NE(Stored("UserData").find("\"CurrentLevel\":7"), std::string::npos) << "saved at once";
    Step(6);
    EXPECT_EQ(playLoads_, 1);
    EXPECT_EQ(world().scenes().GetActiveScene()->name(), "GamePlay");
}

TEST_F(DebugLevelTest, ALevelBelowOnePlaysLevelOneWithAWarningNamingIt) {
    // Both texts are valid numbers and pass the parser, so unlike "abc" they do change the level,
    // which is raised to 1. Zero lies just below the limit and the other is the 32-bit minimum.
    for (const char* typed : {"0", "-2147483648"}) {
        SCOPED_TRACE(typed);
        Varno::DataScripts::GameConfig::Instance().EnableDebug = true;
        MakePanel();
        User().SetCurrentLevel(4);
        // Drops the messages of the earlier pass and of the set-up, so the count of one warning
        // belongs to this press.
        log_.Clear();
        input_->setText(typed);
        button_->Press();
        EXPECT_EQ(User().CurrentLevel(), 1);
        // The comma after the 1 keeps a stored 10 or 12 from matching.
        EXPECT_NE(Stored("UserData").find("\"CurrentLevel\":1,"), std::string::npos);
        EXPECT_EQ(log_.Count(platform::LogLevel::Warning), 1);
        EXPECT_TRUE(log_.Contains("CurrentLevel " + std::string(typed) + " is below 1", platform::LogLevel::Warning));
    }
}

}  // namespace
