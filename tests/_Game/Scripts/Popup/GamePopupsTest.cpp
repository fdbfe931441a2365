/*
 * Runs the win, lose, settings and unlock popups in a loaded play scene and checks what is shown
 * at given moments, together with the stored progress and the flying coins. SetUp puts one long
 * level and three feature bands into the shared config, and Play loads the scene at a chosen
 * level. Delays are checked by counting frames, 60 to the second. Tests that loop over cases call
 * TearDown and SetUp themselves, so each case starts afresh. User data holds two balances: Coin
 * rises together with the level, CoinFake when flying coins land.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "_Game/PlayFixture.h"
#include "_Game/Scripts/Component/ButtonReload.h"
#include "_Game/Scripts/Component/ButtonSetting.h"
#include "_Game/Scripts/Popup/PopupLose.h"
#include "_Game/Scripts/Popup/PopupSetting.h"
#include "_Game/Scripts/Popup/PopupUnlockFeature.h"
#include "_Game/Scripts/Popup/PopupWin.h"
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "_Varno/Controller/PopupController.h"
#include "_Varno/DataScripts/GameData.h"
#include "_Varno/Localization/Scripts/ButtonLanguage.h"
#include "_Varno/Localization/Scripts/LanguageIDNames.h"
#include "_Varno/Localization/Scripts/SetTextLanguageId.h"
#include "platform/core/GameObject.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/Log.h"
#include "platform/io/StoreWrites.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Game::Scripts::Popup {
namespace {

using namespace platform;
using Varno::CoinFX::Scripts::CoinEffectController;
using Varno::Controller::PopupController;
using Varno::DataScripts::FeatureInfo;
using Varno::DataScripts::FeatureType;

/// The play scene with its popups, over one long level, and the feature bands 1-3, 4 and 5-9.
class GamePopupsTest : public Game::testing::PlayFixture {
protected:
    void SetUp() override {
        PlayFixture::SetUp();
        Levels({Level(10)});
        auto& config = Varno::DataScripts::GameConfig::Instance();
        // The number is the length of a band in levels: 3 covers levels 1-3 and 5 covers 5-9,
        // while 0 still takes up one level, 4.
        config.FeatureInfos = {
            {FeatureType::IcePassenger, 3, "features/ice_passenger_icon", "features/ice_passenger_tile"},
            {FeatureType::HiddenPassenger, 0, "features/hidden_passenger_icon", "features/hidden_passenger_tile"},
            {FeatureType::IceTrain, 5, "features/ice_train_icon", "features/ice_train_tile"},
        };
        // Set again for every test, because one of them lowers it to 0 on the shared config.
        config.CoinReward = 10;
    }

    /// The play scene at that level, its first frames run (the popups' warm-up is over).
    PopupController& Play(int level) {
        Load(level);
        Step(3);
        return *PopupController::Instance();
    }
    // Takes a pointer to the controller's member, so the popup is looked up on each call and
    // follows a scene reload. T must match the member, as the result of the cast is dereferenced
    // unchecked.
    template <class T>
    T& Popup(Ref<Varno::BoxBase::BasePopup> PopupController::*which) {
        return *dynamic_cast<T*>((PopupController::Instance()->*which).get());
    }
    PopupWin& Win() { return Popup<PopupWin>(&PopupController::PopupWin); }
    PopupLose& Lose() { return Popup<PopupLose>(&PopupController::PopupLose); }
    PopupUnlockFeature& Unlock() { return Popup<PopupUnlockFeature>(&PopupController::PopupUnlockFeature); }
    Varno::Data::UserData& User() { return Varno::Data::DataManager::Instance().UserData(); }
    /// Steps until the condition holds (at most maxFrames); false when it never did.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        // The loop looks before each step, so the state after the last step still has to be tested
        // here.
        return done();
    }
    // Matches whole names: "level_start_2" does not count "level_start_20".
    int Count(const std::string& event) const {
        const auto names = Events();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }
};

TEST_F(GamePopupsTest, WinPopupShowsTheBandProgressOfTheLevelWonThenPopsTheCoin) {
    struct Case {
        int level;
        // The texts read levels done out of levels in the band, before and after the fill: winning
        // level 2 of the band 1-3 goes from 1/3 to 2/3.
        const char* before;
        float fillBefore;
        const char* after;
        float fillAfter;
        bool progress;  // with it the coin pops 0.5 s after the show, without it 0.25 s
    };
    // Level 4 is a band of its own and goes from 0/1 to 1/1. Level 10 lies past the last band, so
    // there is no progress to show.
    const std::vector<Case> cases = {
        {2, "1/3", 1 / 3.0f, "2/3", 2 / 3.0f, true},
        {3, "2/3", 2 / 3.0f, "3/3", 1.0f, true},
        {4, "0/1", 0.0f, "1/1", 1.0f, true},
        {10, nullptr, 0, nullptr, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // The win below advances the level and adds coins, so each case needs its own scene and
        // user data.
        TearDown();
        SetUp();
        PopupController& popups = Play(c.level);
        // Closes what the level start may have opened: at levels 4 and 10 the unlock popup is up.
        popups.HideAllPopup();
        PopupWin& win = Win();
        win.Show();
        EXPECT_EQ(win.objUnlock->activeSelf(), c.progress);
        EXPECT_FALSE(win.btnNextLevel->gameObject().activeSelf());
        EXPECT_EQ(win.coin->localScale(), Vec3::zero());
        if (c.progress) {
            EXPECT_EQ(win.txtFill->text(), c.before);
            EXPECT_FLOAT_EQ(win.imgFill->fillAmount(), c.fillBefore);
            ASSERT_NE(win.imgIcon->sprite(), nullptr);
        }
        // 16 frames are about 0.267 s, just past the end of the fill.
        Step(16);  // the 0.25 s fill
        if (c.progress) {
            EXPECT_EQ(win.txtFill->text(), c.after);
            EXPECT_FLOAT_EQ(win.imgFill->fillAmount(), c.fillAfter);
        }

        const float delay = c.progress ? 0.5f : 0.25f;
        // Just before the coin has popped (the delay and the 0.25 s pop), the progress is still the
        // level won; just after, it has advanced.
        Step(static_cast<int>((delay + 0.25f) * 60) - 16 - 3);
        EXPECT_EQ(User().CurrentLevel(), c.level);
        EXPECT_EQ(User().Coin(), 0);
        // With progress the pop ends at frame (0.5 + 0.25) * 60 = 45: the steps so far make 42,
        // and these 6 reach 48. Without it the end is frame 30, looked at from frames 27 and 33.
        Step(6);
        EXPECT_EQ(win.coin->localScale(), Vec3::one());
        EXPECT_EQ(User().CurrentLevel(), c.level + 1);
        EXPECT_EQ(User().Coin(), 10);
    }
}

TEST_F(GamePopupsTest, WinPopupCreditsTheCoinsAndOffersTheNextLevelWhenTheFirstCoinLands) {
    PopupController& popups = Play(1);
    popups.HideAllPopup();
    PopupWin& win = Win();
    win.Show();
    ASSERT_TRUE(StepUntil([&] { return User().CurrentLevel() == 2; }));
    auto* coins = CoinEffectController::Instance();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->activeCount(), 10u);  // a reward of 10 flies 10 coins
    // The real balance has the whole reward while every coin is still flying; the shown one,
    // CoinFake, waits for a landing.
    EXPECT_EQ(User().Coin(), 10);
    // The reward must also be in the serialised data by now, not just in memory.
    EXPECT_NE(Varno::Data::DataManager::Instance().UserData().ToJson().find("\"Coin\":10"), std::string::npos);
    EXPECT_EQ(User().CoinFake(), 0);
    EXPECT_FALSE(win.btnNextLevel->gameObject().activeSelf());

    ASSERT_TRUE(StepUntil([&] { return User().CoinFake() == 10; }));
    Button& next = *win.btnNextLevel;
    EXPECT_TRUE(next.gameObject().activeSelf());
    EXPECT_FALSE(next.interactable());  // popping in
    ASSERT_TRUE(StepUntil([&] { return next.interactable(); }, 16));
    // Coins must still be in flight here, or the press below would prove nothing about clearing
    // them.
    ASSERT_GT(coins->activeCount(), 0u);  // the rest are still on their way

    next.Press();
    EXPECT_EQ(coins->activeCount(), 0u);
    EXPECT_FALSE(win.IsShow());
    // A Ref turns empty when its object is destroyed, so the wait below ends once the old scene's
    // popup is gone.
    Ref<Varno::BoxBase::BasePopup> old(&win);
    ASSERT_TRUE(StepUntil([&] { return !old; }));
    Step(3);
    // One event means that the press loaded the next level once, not twice.
    EXPECT_EQ(Count("level_start_2"), 1);
    ASSERT_NE(GamePlayController::Instance(), nullptr);
    EXPECT_NE(PopupController::Instance(), nullptr);
    EXPECT_NE(CoinEffectController::Instance(), nullptr);  // the new scene's own
}

TEST_F(GamePopupsTest, NoUserDataStoredDuringTheWinHoldsTheNextLevelWithoutItsReward) {
    PopupController& popups = Play(1);
    // Recording starts after the level has loaded and before the win, so the list holds just the
    // writes made from here on.
    platform::testing::StoreWrites stored(platform::KeyValueStore::Current());
    popups.HideAllPopup();
    Win().Show();
    ASSERT_TRUE(StepUntil([&] { return User().CoinFake() == 10; }));
    // Each write is what a stop right after it would leave.
    const std::vector<std::string> documents = stored.values("UserData");
    // With no write at all the loop below would pass without checking anything.
    ASSERT_FALSE(documents.empty());
    for (const std::string& text : documents) {
        const auto doc = nlohmann::json::parse(text);
        // The level and its reward have to change in the same write. Level 2 with 0 coins would be
        // a lost reward, and level 1 with 10 would allow it to be earned twice.
        EXPECT_EQ(doc.at("Coin"), doc.at("CurrentLevel") == 2 ? 10 : 0) << text;
    }
    EXPECT_EQ(nlohmann::json::parse(documents.back()).at("CurrentLevel"), 2);
}

TEST_F(GamePopupsTest, CoinsStillFlyingWhenTheSceneChangesLandThereAndRaiseTheShownBalance) {
    PopupController& popups = Play(1);
    popups.HideAllPopup();
    Win().Show();
    // Stops in the frame that credits Coin, when all 10 coins have been launched and none has
    // landed.
    ASSERT_TRUE(StepUntil([&] { return User().Coin() == 10; }));
    // Held as a Ref, so a controller destroyed along with the old scene would read as empty
    // instead of leaving a dangling pointer.
    Ref<CoinEffectController> coins(CoinEffectController::Instance());
    ASSERT_TRUE(coins);
    ASSERT_EQ(coins->activeCount(), 10u);
    EXPECT_EQ(User().CoinFake(), 0);

    // Every coin is in the air, flying to the old scene's counter, when the next scene comes.
    world().scenes().LoadScene(Game::Scripts::Controller::GamePlayScene::kName);
    ASSERT_TRUE(StepUntil([&] { return coins && coins->activeCount() == 0; }));
    EXPECT_EQ(User().CoinFake(), 10);
    EXPECT_EQ(CoinEffectController::Instance(), coins.get()) << "one controller for the whole run";
    EXPECT_EQ(GameObject::FindObjectsOfType<CoinEffectController>().size(), 1u);

    // The next win flies its coins on the same controller.
    Play(2).HideAllPopup();
    Win().Show();
    // The shown balance stands at 10 from the first win, so the second reward takes it to 20.
    ASSERT_TRUE(StepUntil([&] { return User().CoinFake() == 20; }));
    EXPECT_EQ(CoinEffectController::Instance(), coins.get());
}

TEST_F(GamePopupsTest, ARewardOfNothingStillOffersTheNextLevel) {
    // In the tests above the button comes with the first landing. With no coins nothing lands, and
    // it still has to appear, here within 120 frames or 2 s.
    Varno::DataScripts::GameConfig::Instance().CoinReward = 0;
    Play(1).HideAllPopup();
    PopupWin& win = Win();
    win.Show();
    ASSERT_TRUE(StepUntil([&] { return win.btnNextLevel->gameObject().activeSelf(); }, 120));
    EXPECT_EQ(CoinEffectController::Instance()->activeCount(), 0u);
    EXPECT_EQ(User().CurrentLevel(), 2);
}

TEST_F(GamePopupsTest, LosePopupIsRevealedOneSecondAfterItsLastShow) {
    struct Case {
        const char* title;
        std::function<void(PopupLose&)> show;
    };
    const std::vector<Case> cases = {
        {"Time's Up", [](PopupLose& p) { p.ShowTimeUp(); }},
        {"Train Car Full", [](PopupLose& p) { p.ShowTrainFull(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        TearDown();
        SetUp();
        Play(1).HideAllPopup();
        PopupLose& lose = Lose();
        c.show(lose);
        EXPECT_EQ(lose.txtTile->text(), c.title);
        EXPECT_TRUE(lose.gameObject().activeSelf());
        EXPECT_EQ(lose.canvasGroup->alpha(), 0);
        Step(36);  // 0.6 s, then shown again: the second restarts
        c.show(lose);
        Step(30);
        // 66 frames have passed since the first show but only 30 since the second. Had the first
        // timer been left running, the popup would be visible by now.
        EXPECT_EQ(lose.canvasGroup->alpha(), 0);
        // 30 + 32 = 62 frames after the second show, just past its one second.
        Step(32);
        EXPECT_EQ(lose.canvasGroup->alpha(), 1);
    }
}

TEST_F(GamePopupsTest, TheEndingsShowTheLosePopupWithTheirTitle) {
    GamePlayController& gp = Load(1);
    Step(3);
    // Goes through the controller's own ending, while the test above calls the popup directly.
    gp.OnLoseTrainFull();
    EXPECT_TRUE(Lose().IsShow());
    EXPECT_EQ(Lose().txtTile->text(), "Train Car Full");
    EXPECT_FALSE(Unlock().IsShow());
}

TEST_F(GamePopupsTest, ReplayAndReloadPlayTheSameLevelAgainOnce) {
    struct Case {
        const char* button;
        std::function<void()> press;
    };
    const std::vector<Case> cases = {
        {"replay",
         [this] {
             Lose().ShowTimeUp();
             Lose().btnReplay->Press();
             // Checked before any frame is stepped: the press itself closes the popup, ahead of
             // the scene change.
             EXPECT_FALSE(Lose().IsShow());
         }},
        {"reload", [] { GameObject::FindObjectOfType<Component::ButtonReload>()->Btn()->Press(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        TearDown();
        SetUp();
        Play(2);
        // Waiting for this Ref to turn empty shows that the scene was really replaced; comparing
        // raw pointers could be fooled by a new object at the old address.
        Ref<GamePlayController> first(GamePlayController::Instance());
        c.press();
        ASSERT_TRUE(StepUntil([&] { return !first; }));
        Step(3);
        // One start comes from Play and one from the button; a press that reloaded twice would
        // give 3.
        EXPECT_EQ(Count("level_start_2"), 2);
        EXPECT_EQ(User().CurrentLevel(), 2);
        EXPECT_EQ(Count("level_complete_2"), 0);  // a reload reports no end
    }
}

TEST_F(GamePopupsTest, SettingsButtonShowsTheSettingsPopupAlone) {
    // Level 4 opens the unlock popup by itself, which gives the settings button another popup to
    // close.
    Play(4);
    ASSERT_TRUE(Unlock().IsShow());
    GameObject::FindObjectOfType<Component::ButtonSetting>()->Btn()->Press();
    EXPECT_FALSE(Unlock().IsShow());
    EXPECT_FALSE(Unlock().gameObject().activeSelf());
    auto& setting = Popup<PopupSetting>(&PopupController::PopupSetting);
    EXPECT_TRUE(setting.IsShow());
    setting.btnClose->Press();
    EXPECT_FALSE(setting.gameObject().activeSelf());
}

// The popups' fixed labels follow the language chosen in the settings popup, the hidden ones when
// they are next shown; the shipped table has every one of their texts in every offered language.
TEST_F(GamePopupsTest, TheSettingsLanguageButtonsRetitleEveryFixedLabel) {
    using Varno::Localization::Scripts::ButtonLanguage;
    using Varno::Localization::Scripts::SetTextLanguageId;
    // Capturing begins before the scene loads, so messages from the labels' first set-up are
    // caught too.
    platform::LogCapture log;
    Play(1);
    GameObject::FindObjectOfType<Component::ButtonSetting>()->Btn()->Press();
    Step();
    auto& setting = Popup<PopupSetting>(&PopupController::PopupSetting);
    // The argument true includes inactive objects, needed to read captions inside hidden popups.
    auto caption = [](GameObject& o) { return o.GetComponentInChildren<Text>(true)->text(); };
    const auto& offered = Varno::DataScripts::GameConfig::Instance().SystemLanguages;
    std::vector<SystemLanguage> shown;
    ButtonLanguage* russian = nullptr;
    for (ButtonLanguage* b : GameObject::FindObjectsOfType<ButtonLanguage>()) {
        shown.push_back(b->Language());
        if (b->Language() == SystemLanguage::Russian) russian = b;
    }
    // Compares the order too: the buttons must be found in the order in which the config offers
    // the languages.
    EXPECT_EQ(shown, offered);
    ASSERT_NE(russian, nullptr);
    EXPECT_EQ(caption(russian->gameObject()), "Русский");
    EXPECT_EQ(caption(Lose().btnReplay->gameObject()), "Retry");

    russian->btnLanguage->Press();
    EXPECT_EQ(User().SystemLanguage(), SystemLanguage::Russian);
    EXPECT_EQ(setting.transform()
                  .Find("Panel")
                  ->Find("Header")
                  ->Find("Title")
                  ->gameObject()
                  .GetComponent<Text>()
                  ->text(),
              "Настройки");
    // Each language is named in its own words, so this caption was Russian before the press and
    // stays the same.
    EXPECT_EQ(caption(russian->gameObject()), "Русский");
    setting.btnClose->Press();
    Lose().ShowTimeUp();
    EXPECT_EQ(caption(Lose().btnReplay->gameObject()), "Ещё раз");
    EXPECT_EQ(caption(Win().btnNextLevel->gameObject()), "Continue");  // still hidden: not yet

    EXPECT_FALSE(log.Contains("no text for the key"));
    // Inactive labels are asked for as well; without them those of the hidden popups would be left
    // out of the table check.
    const auto labels = GameObject::FindObjectsOfType<SetTextLanguageId>(true);
    EXPECT_GE(labels.size(), 10u);
    const auto& table = *Varno::DataScripts::GameData::Instance().Languages;
    for (SetTextLanguageId* label : labels)
        for (SystemLanguage language : offered) {
            // The lookup can come back without a text, so a missing entry and an empty one both
            // fail.
            const auto text = table.GetText(label->languageID, language);
            EXPECT_TRUE(text && !text->empty()) << Varno::Localization::Scripts::ToString(label->languageID)
                                                << " in " << static_cast<int>(language);
        }
}

TEST_F(GamePopupsTest, UnlockPopupPresentsTheFeatureOfTheBandJustLeftAndStaysUpAfterTheWarmUp) {
    struct Case {
        int level;
        const char* name;  // null: the popup hides itself
        const char* tile;
    };
    // A feature is presented at the first level after its band: 4 follows the band 1-3, 5 follows
    // the band 4 and 10 follows 5-9. Levels 6 and 9 lie inside a band, and at 1 and 3 no band has
    // been left yet.
    const std::vector<Case> cases = {
        {1, nullptr, nullptr},
        {3, nullptr, nullptr},
        {4, "Ice Passenger", "features/ice_passenger_tile"},
        {5, "Hidden Passenger", "features/hidden_passenger_tile"},
        {6, nullptr, nullptr},
        {9, nullptr, nullptr},
        {10, "Ice Train", "features/ice_train_tile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        TearDown();
        SetUp();
        Load(c.level);
        Step(3);  // the level start shows it in the first frame; the warm-up ends in the next
        PopupUnlockFeature& unlock = Unlock();
        EXPECT_EQ(unlock.IsShow(), c.name != nullptr);
        EXPECT_EQ(unlock.gameObject().activeSelf(), c.name != nullptr);
        if (!c.name) continue;
        EXPECT_EQ(unlock.txtNameUnlock->text(), c.name);
        ASSERT_NE(unlock.imgTile->sprite(), nullptr);
        EXPECT_EQ(unlock.imgTile->sprite()->name, c.tile);
        // Already shown and active, but still transparent until the half second is over.
        EXPECT_EQ(unlock.canvasGroup->alpha(), 0);
        Step(30);  // 0.5 s after the show
        EXPECT_EQ(unlock.canvasGroup->alpha(), 1);
        EXPECT_TRUE(unlock.gameObject().activeSelf());
    }
}

}  // namespace
}  // namespace Game::Scripts::Popup
