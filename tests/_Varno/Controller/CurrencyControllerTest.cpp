/*
 * Follows coins and gold from the controller through the flying icons to the labels. The record
 * holds two balances per currency: the real one changes at once, and the shown one catches up when
 * the first icon of a burst lands. Labels listen to the shown balance and count towards it, so
 * tests step frames between a change and its check. The record must be filled before the
 * controller is created, because its first frame evens the two balances.
 */
#include "_Varno/Controller/CurrencyController.h"

#include <string>
#include <vector>

#include "_Varno/AppFixture.h"
#include "_Varno/CoinFX/Scripts/CoinEffect.h"
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "_Varno/Components/Currency.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::Vec3;
using Varno::CoinFX::Scripts::CoinEffect;
using Varno::CoinFX::Scripts::CoinEffectController;
using Varno::Components::Currency;
using Varno::Controller::CurrencyController;

class CurrencyControllerTest : public Varno::testing::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        effects_ = Make("CoinEffectController")->AddComponent<CoinEffectController>();
        // The image lives on a child object, and the effect reaches it through the field assigned
        // here.
        effects_->coinEffect = platform::Prefab("CoinIcon", [](GameObject& icon) {
            auto* e = icon.AddComponent<CoinEffect>();
            e->imgIcon = GameObject::Create("Icon", &icon.transform())->AddComponent<platform::Image>();
        });
    }
    /// Balances in the record, then the controller (its first frame evens the shown balances).
    void StartWith(int64_t coin, int64_t coinFake, int64_t gold = 0, int64_t goldFake = 0) {
        User().SetCoin(coin);
        User().SetCoinFake(coinFake);
        User().SetGold(gold);
        User().SetGoldFake(goldFake);
        // Created only after the balances are written, so that its first frame sees them.
        controller_ = Make("CurrencyController")->AddComponent<CurrencyController>();
        Step();
    }
    Currency* MakeLabel(bool coinText = true, bool goldText = true) {
        GameObject* o = Make("Currency");
        o->SetActive(false);
        auto* label = o->AddComponent<Currency>();
        // A label may lack either text; leaving one out tests that the component copes with the
        // gap.
        if (coinText) label->txtCoin = Make("Coin", &o->transform())->AddComponent<platform::Text>();
        if (goldText) label->txtGold = Make("Gold", &o->transform())->AddComponent<platform::Text>();
        o->SetActive(true);
        return label;
    }
    /// Steps until the record's shown coin balance moves (the first icon lands); false after 2 s.
    bool StepUntilCoinFakeMoves() {
        const int64_t before = User().CoinFake();
        // At 60 frames a second, 120 steps make the two seconds.
        for (int i = 0; i < 120; ++i) {
            Step();
            if (User().CoinFake() != before) return true;
        }
        return false;
    }
    // Cuts the stored text from the coin field up to the gold field, leaving just the two coin
    // balances. It relies on gold following them directly in the document.
    std::string StoredCoins() {
        const std::string doc = Stored("UserData");
        const size_t at = doc.find("\"Coin\"");
        return doc.substr(at, doc.find(",\"Gold\"") - at);
    }

    CoinEffectController* effects_ = nullptr;
    CurrencyController* controller_ = nullptr;
};

TEST_F(CurrencyControllerTest, FirstFrameEvensTheShownBalancesAndTheCopiesFollowTheRecord) {
    StartWith(50, 20, 7, 3);
    EXPECT_EQ(User().CoinFake(), 50);
    EXPECT_EQ(User().GoldFake(), 7);
    EXPECT_EQ(StoredCoins(), R"("Coin":50,"CoinFake":50)");
    EXPECT_EQ(controller_->fakeCoin, 50);
    // A later change to the record must reach the controller's copy without another frame.
    User().SetGold(9);
    EXPECT_EQ(controller_->currentGold, 9);
}

TEST_F(CurrencyControllerTest, AddCoinRaisesTheRealBalanceAtOnceAndTheShownOneWhenTheFirstCoinLands) {
    StartWith(100, 100);
    Currency* label = MakeLabel();
    std::vector<int64_t> fakeAtCallback;
    // The callback notes the shown balance at the moment it runs. Seeing 110 rather than 100
    // proves that the balance moved first.
    controller_->AddCoin(10, Vec3(0, 0, 0), Vec3(5, 5, 0), [&] { fakeAtCallback.push_back(User().CoinFake()); });
    EXPECT_EQ(User().Coin(), 110);
    EXPECT_EQ(StoredCoins(), R"("Coin":110,"CoinFake":100)") << "the real balance is saved at once";
    EXPECT_EQ(effects_->activeCount(), 10u);

    Step(30);
    EXPECT_EQ(label->txtCoin->text(), "100") << "the label waits for the coins";
    ASSERT_TRUE(StepUntilCoinFakeMoves());
    EXPECT_EQ(User().CoinFake(), 110);
    EXPECT_EQ(StoredCoins(), R"("Coin":110,"CoinFake":110)");
    EXPECT_EQ(fakeAtCallback, std::vector<int64_t>{110}) << "the caller hears after the shown balance moved";
    Step(30);
    EXPECT_EQ(label->txtCoin->text(), "110");
    // The rest of the burst gets time to land; later icons must not call back again.
    Step(90);
    EXPECT_EQ(fakeAtCallback.size(), 1u);
}

TEST_F(CurrencyControllerTest, LabelCountsUpToTheShownBalanceOverHalfASecond) {
    StartWith(100, 100);
    Currency* label = MakeLabel();
    // Writing the shown balance directly leaves out the icons, so only the label's own count is
    // measured.
    User().SetCoinFake(110);
    // Frames after the change → text (default ease: fast, then slowing to the exact target).
    const std::pair<int, const char*> cases[] = {{0, "100"}, {6, "104"}, {15, "108"}, {29, "110"}, {60, "110"}};
    int at = 0;
    for (const auto& [frame, text] : cases) {
        // Steps only the difference from the last checked frame: 0, 6, 9, 14, then 31. A linear
        // count would show 102 at frame 6 and 105 at frame 15, so the higher texts confirm the
        // easing.
        Step(frame - at);
        at = frame;
        EXPECT_EQ(label->txtCoin->text(), text) << "frame " << frame;
    }
    EXPECT_EQ(label->shownCoin(), 110);
}

// The amount is still applied to the real balance, so -15 turns 40 into 25, but the shown balance
// stays at 40 because no icon lands.
TEST_F(CurrencyControllerTest, AmountBelowOneFliesNothingAndNeverCallsBack) {
    const std::pair<int64_t, int64_t> cases[] = {{0, 40}, {-15, 25}, {-100, 0}};  // amount → real balance
    for (const auto& [amount, coin] : cases) {
        SCOPED_TRACE(::testing::Message() << "amount " << amount);
        StartWith(40, 40);
        int calls = 0;
        controller_->AddCoin(amount, Vec3(), Vec3(1, 0, 0), [&] { ++calls; });
        EXPECT_EQ(User().Coin(), coin);
        EXPECT_EQ(effects_->activeCount(), 0u);
        Step(120);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(User().CoinFake(), 40);
        // Each case starts its own controller, so the old one is removed at once to keep two from
        // following the same record.
        GameObject::DestroyImmediate(&controller_->gameObject());
    }
}

// Each landing adds its own burst's amount instead of copying the real balance. With 5 and then 7
// in flight the real balance is already 12, yet the first landing shows 5 and the second 12.
TEST_F(CurrencyControllerTest, SecondBurstWhileTheFirstFliesRaisesTheShownBalanceByEachAmount) {
    StartWith(0, 0);
    Currency* label = MakeLabel();
    controller_->AddCoin(5, Vec3(), Vec3(3, 0, 0));
    Step(20);
    controller_->AddCoin(7, Vec3(), Vec3(3, 0, 0));
    EXPECT_EQ(User().Coin(), 12);
    ASSERT_TRUE(StepUntilCoinFakeMoves());
    EXPECT_EQ(User().CoinFake(), 5);
    Step(10);
    // Taken ten frames into a half-second count, so the second landing arrives at a label that has
    // already begun to move.
    const int64_t midway = label->shownCoin();
    EXPECT_GT(midway, 0);
    ASSERT_TRUE(StepUntilCoinFakeMoves());
    EXPECT_EQ(User().CoinFake(), 12);
    Step(40);
    EXPECT_EQ(label->txtCoin->text(), "12");
}

TEST_F(CurrencyControllerTest, AddGoldFliesGoldAndLabelsShowWhatTheyHave) {
    StartWith(0, 0, 30, 30);
    Currency* goldOnly = MakeLabel(false, true);
    EXPECT_EQ(goldOnly->txtGold->text(), "30") << "an enabled label shows the shown balance at once";
    controller_->AddGold(2, Vec3(), Vec3(3, 0, 0));
    EXPECT_EQ(User().Gold(), 32);
    Step(120);
    EXPECT_EQ(User().GoldFake(), 32);
    EXPECT_EQ(goldOnly->txtGold->text(), "32");
    // The counter is tied to the text it feeds, so it remains at zero without one.
    EXPECT_EQ(goldOnly->shownCoin(), 0) << "no coin label: coins are never counted";
}

TEST_F(CurrencyControllerTest, DisabledLabelStopsListeningAndShowsTheBalanceWhenEnabledAgain) {
    StartWith(100, 100);
    Currency* label = MakeLabel();
    label->gameObject().SetActive(false);
    User().SetCoinFake(2500);
    // Longer than a whole count-up, so a label still listening would have changed by now.
    Step(40);
    EXPECT_EQ(label->txtCoin->text(), "100");
    label->gameObject().SetActive(true);
    EXPECT_EQ(label->txtCoin->text(), "2.50K") << "no count-up on enabling";
    // Two more frames would reveal a count that started late and pulled the text back.
    Step(2);
    EXPECT_EQ(label->txtCoin->text(), "2.50K");
}

TEST_F(CurrencyControllerTest, WithoutACoinEffectTheShownBalanceFollowsAtOnce) {
    StartWith(10, 10);
    // Removed after the controller's first frame, so the loss has to be noticed when coins are
    // added.
    GameObject::DestroyImmediate(&effects_->gameObject());
    int calls = 0;
    controller_->AddCoin(5, Vec3(), Vec3(1, 0, 0), [&] { ++calls; });
    EXPECT_EQ(User().CoinFake(), 15) << "nothing can fly, so nothing would ever raise it";
    EXPECT_EQ(calls, 1);
    // A zero amount keeps its silence even on this direct path, so the count stays at 1.
    controller_->AddCoin(0, Vec3(), Vec3(1, 0, 0), [&] { ++calls; });
    EXPECT_EQ(calls, 1);
}

}  // namespace
