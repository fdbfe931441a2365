/*
 * Tests the effect that sends a batch of icons from a start to an end point. SpawnEffect takes
 * icons from the object pool, and each one scatters, waits, flies to the end and goes back to the
 * pool; the first to land triggers the caller's callback. The fixture's template records every
 * icon it builds, so tests can follow single icons even after they return. Timings are random
 * within ranges, so the checks use the earliest or latest possible moment instead of exact frames.
 */
#include "_Varno/CoinFX/Scripts/CoinEffectController.h"

#include <memory>
#include <vector>

#include "_Varno/CoinFX/Demo/DemoCoinEffect.h"
#include "_Varno/CoinFX/Scripts/CoinEffect.h"
#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/ObjectPool.h"
#include "platform/input/Input.h"
#include "platform/math/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::ObjectPool;
using platform::Ref;
using platform::Sprite;
using platform::Vec2;
using platform::Vec3;
using platform::testing::ExpectNear;
using Varno::CoinFX::Scripts::CoinEffect;
using Varno::CoinFX::Scripts::CoinEffectController;

/// Every icon spawned so far, in spawn order.
std::vector<Ref<CoinEffect>>& Spawned() {
    // The template's builder adds to this list, and it runs only when the pool has no icon to
    // reuse. A reused icon therefore adds no second entry.
    static std::vector<Ref<CoinEffect>> spawned;
    return spawned;
}

class CoinEffectControllerTest : public platform::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // A fixed seed makes the random counts and timings repeat from run to run.
        platform::Random::InitState(7);
        Spawned().clear();
        GameObject* root = Make("CoinEffectController");
        // Inactive until the group, sprites and template are assigned, so the controller wakes
        // fully configured.
        root->SetActive(false);
        group_ = Make("Group", &root->transform());
        controller_ = root->AddComponent<CoinEffectController>();
        controller_->setDontDestroyOnLoad(false);
        controller_->groupCoinEffect = &group_->transform();
        coinSprite_ = Sprite::Create("coin", Vec2(64, 48));
        // Only Coin gets a sprite; Gold is left without one and serves as the missing-sprite case.
        controller_->spriteEffects[TypeEffect::Coin] = coinSprite_;
        // The icon template: a background and an icon image, at half scale.
        controller_->coinEffect = platform::Prefab("CoinIcon", [](GameObject& icon) {
            // Half scale, so that a restored template scale differs from both one and the zero an
            // icon shrinks to.
            icon.transform().setLocalScale(Vec3(0.5f, 0.5f, 0.5f));
            auto* e = icon.AddComponent<CoinEffect>();
            e->bgIcon = GameObject::Create("Bg", &icon.transform())->AddComponent<Image>();
            e->imgIcon = GameObject::Create("Icon", &icon.transform())->AddComponent<Image>();
            Spawned().emplace_back(e);
        });
        root->SetActive(true);
        start_ = Make("Start");
        start_->transform().setPosition(Vec3(0, 0, 0));
        end_ = Make("End");
        end_->transform().setPosition(Vec3(10, 5, 0));
    }
    void TearDown() override {
        Spawned().clear();
        WorldFixture::TearDown();
    }
    /// Long enough for every icon to land: 0.3 + 0.5 + 0.2 + 0.8 s at most.
    void StepUntilLanded() { Step(120); }
    size_t Stored() const { return ObjectPool::Instance().storedCount(controller_->coinEffect); }

    CoinEffectController* controller_ = nullptr;
    GameObject *group_ = nullptr, *start_ = nullptr, *end_ = nullptr;
    std::shared_ptr<Sprite> coinSprite_;
};

TEST_F(CoinEffectControllerTest, CountRuleAndOneCallbackPerSpawnWhenItsFirstIconLands) {
    struct Case {
        int64_t number;
        size_t minIcons, maxIcons;
        int callbacks;
    };
    // Up to 10 the number of icons equals the amount, above that it is between 10 and 19, and for
    // zero or less there are no icons and no callback.
    const Case cases[] = {
        {1, 1, 1, 1}, {3, 3, 3, 1}, {10, 10, 10, 1}, {11, 10, 19, 1}, {500, 10, 19, 1}, {0, 0, 0, 0}, {-4, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "number " << c.number);
        Spawned().clear();
        // The pool carries over from case to case, so the expected size depends on what it already
        // held.
        const size_t storedBefore = Stored();
        int callbacks = 0;
        controller_->SpawnEffect(TypeEffect::Coin, &start_->transform(), &end_->transform(), c.number,
                                 [&] { ++callbacks; });
        const size_t out = controller_->activeCount();
        EXPECT_GE(out, c.minIcons);
        EXPECT_LE(out, c.maxIcons);
        StepUntilLanded();
        EXPECT_EQ(callbacks, c.callbacks);
        EXPECT_EQ(controller_->activeCount(), 0u);
        // A spawn builds only what the pool lacks. With 1 stored and 3 needed, two are built and 3
        // come back; with 15 stored and 12 needed, the pool ends at 15 again.
        EXPECT_EQ(Stored(), std::max(storedBefore, out)) << "every icon goes back to the pool, once";
    }
    EXPECT_EQ(log_.Count(platform::LogLevel::Warning) + log_.Count(platform::LogLevel::Error), 0);
}

TEST_F(CoinEffectControllerTest, CallerIsToldAtTheFirstLandingNotBefore) {
    int callbacks = 0;
    controller_->SpawnEffect(TypeEffect::Coin, &start_->transform(), &end_->transform(), 5, [&] { ++callbacks; });
    // The earliest landing: no scatter delay, 0.3 s scatter, 0.1 s delay, 0.6 s flight.
    Step(59);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(controller_->activeCount(), 5u);
    int frames = 0;
    // The frame limit keeps a callback that never comes from hanging the test; 59 + 60 frames also
    // cover the latest landing.
    while (callbacks == 0 && frames < 60) {
        Step();
        ++frames;
    }
    ASSERT_EQ(callbacks, 1);
    EXPECT_LT(controller_->activeCount(), 5u) << "the icon that told the caller is back in the pool";
    // Active and stored icons together still make 5: the landed one has moved to the pool and was
    // not lost.
    EXPECT_GT(controller_->activeCount() + Stored(), 4u);
    StepUntilLanded();
    EXPECT_EQ(callbacks, 1);
}

TEST_F(CoinEffectControllerTest, DesSpawnEffectMidFlightStopsIconsWhereTheyAreAndSilencesTheirSpawn) {
    int landedCalls = 0, cutCalls = 0;
    // A first batch runs to its end so that the next one mixes two reused icons with four new
    // ones.
    controller_->SpawnEffect(TypeEffect::Coin, Vec3(0, 0, 0), Vec3(10, 0, 0), 2, [&] { ++landedCalls; });
    StepUntilLanded();
    ASSERT_EQ(landedCalls, 1);
    ASSERT_EQ(Stored(), 2u);

    controller_->SpawnEffect(TypeEffect::Coin, Vec3(0, 0, 0), Vec3(10, 0, 0), 6, [&] { ++cutCalls; });
    // 0.2 s, less than the shortest scatter of 0.3 s, so no icon has finished scattering.
    Step(12);  // scattering
    ASSERT_EQ(controller_->activeCount(), 6u);
    std::vector<Vec3> where;
    // Saved in list order, so index i below refers to the same icon.
    for (const auto& icon : Spawned()) where.push_back(icon->transform().position());
    controller_->DesSpawnEffect();
    EXPECT_EQ(controller_->activeCount(), 0u);
    EXPECT_EQ(Stored(), 6u) << "the two landed icons were reused, and nothing is returned twice";
    // Two seconds, longer than any full flight: a tween left running would move an icon or call
    // back in this time.
    Step(120);
    EXPECT_EQ(cutCalls, 0);
    for (size_t i = 0; i < Spawned().size(); ++i) {
        ASSERT_TRUE(Spawned()[i]);
        EXPECT_FALSE(Spawned()[i]->gameObject().activeSelf());
        ExpectNear(Spawned()[i]->transform().position(), where[i]);
    }
    EXPECT_EQ(log_.Count(platform::LogLevel::Warning), 0);
}

TEST_F(CoinEffectControllerTest, OverlappingSpawnsEachTellTheirOwnCallerOnce) {
    int a = 0, b = 0;
    controller_->SpawnEffect(TypeEffect::Coin, &start_->transform(), &end_->transform(), 4, [&] { ++a; });
    // 10 frames are about 0.17 s, so the first batch is still out when the second starts.
    Step(10);
    controller_->SpawnEffect(TypeEffect::Gold, Vec3(1, 1, 0), Vec3(-5, 0, 0), 4, [&] { ++b; });
    StepUntilLanded();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(CoinEffectControllerTest, FlightGoesWhereTheEndObjectWasWhenTheScatterEnded) {
    // No delay and a fixed 0.1 s scatter make the end of the scatter predictable: 6 frames.
    controller_->timeDelaySpawn = MinMaxFloat(0, 0);
    controller_->timeMoveSpawn = MinMaxFloat(0.1f, 0.1f);
    controller_->SpawnEffect(TypeEffect::Coin, &start_->transform(), &end_->transform(), 3);
    end_->transform().setPosition(Vec3(4, 4, 4));  // during the scatter: followed
    // At 0.2 s the target has already been fixed, even for an icon still waiting to take off, so
    // the next move of the end object must have no effect.
    Step(12);                                        // the scatter has ended
    end_->transform().setPosition(Vec3(-9, -9, -9));  // during the flight: not followed
    Step(70);  // the flight takes 0.2 + 0.8 s at most; a returned icon stays where it landed
    for (const auto& icon : Spawned()) ExpectNear(icon->transform().position(), Vec3(4, 4, 4));
}

TEST_F(CoinEffectControllerTest, EachFormSetsUpItsIconAndARespawnStartsAtTheTemplateScale) {
    auto bg = Sprite::Create("bg", Vec2(300, 300));
    auto star = Sprite::Create("star", Vec2(32, 32));
    // One icon is reused throughout this test, so the last entry is the one in flight each time.
    auto icon = [&] { return Spawned().back().get(); };
    auto size = [](const Ref<Image>& img) { return img->rectTransform().size(); };

    controller_->SpawnEffect(TypeEffect::Coin, Vec3(), Vec3(1, 0, 0), 1);
    EXPECT_FALSE(icon()->bgIcon->gameObject().activeSelf());
    EXPECT_EQ(icon()->imgIcon->sprite(), coinSprite_);
    EXPECT_EQ(size(icon()->imgIcon), Vec2(64, 48)) << "native size of the kind's sprite";
    StepUntilLanded();

    controller_->SpawnEffect(bg, star, &start_->transform(), &end_->transform(), 1);
    ASSERT_EQ(Spawned().size(), 1u) << "the landed icon is reused";
    EXPECT_TRUE(icon()->bgIcon->gameObject().activeSelf());
    EXPECT_EQ(icon()->bgIcon->sprite(), bg);
    // With a background the icon image gets a fixed 250 by 250, whatever the sprite's own size of
    // 32.
    EXPECT_EQ(size(icon()->imgIcon), Vec2(250, 250));
    StepUntilLanded();

    int landed = 0;
    controller_->SpawnEffect(star, Vec3(2, 0, 0), Vec3(8, 0, 0), 1, [&] { ++landed; });
    // The background was on in the previous spawn, so a reused icon must have it switched off
    // again.
    EXPECT_FALSE(icon()->bgIcon->gameObject().activeSelf());
    EXPECT_EQ(size(icon()->imgIcon), Vec2(200, 200));
    Step(30);  // 0.5 s: the move has begun at 0.35 s, the shrink not before 0.7 s
    // The previous landing shrank this icon to zero, so half scale here shows that the respawn
    // restored it.
    ExpectNear(icon()->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    StepUntilLanded();
    EXPECT_EQ(landed, 1);
    ExpectNear(icon()->transform().localScale(), Vec3::zero());

    // A kind without a sprite: no sprite and no size change, and it still flies and calls back.
    landed = 0;
    controller_->SpawnEffect(TypeEffect::Gold, Vec3(), Vec3(1, 0, 0), 1, [&] { ++landed; });
    ASSERT_EQ(Spawned().size(), 1u);
    ExpectNear(icon()->transform().localScale(), Vec3(0.5f, 0.5f, 0.5f));
    // The star from the previous spawn must not linger, while the image keeps that spawn's size of
    // 200.
    EXPECT_EQ(icon()->imgIcon->sprite(), nullptr);
    EXPECT_EQ(size(icon()->imgIcon), Vec2(200, 200));
    StepUntilLanded();
    EXPECT_EQ(landed, 1);
}

TEST_F(CoinEffectControllerTest, FirstLandingCallbackMayClearEveryIconOrDestroyTheController) {
    // The callback runs while one icon is still landing, and that icon must not be returned a
    // second time by the clearing.
    controller_->SpawnEffect(TypeEffect::Coin, Vec3(), Vec3(3, 0, 0), 8, [&] { controller_->DesSpawnEffect(); });
    StepUntilLanded();
    EXPECT_EQ(controller_->activeCount(), 0u);
    // All 8 icons are stored, each once.
    EXPECT_EQ(Stored(), 8u);

    // The member pointer dangles after the callback, so the outcome is read through a Ref that
    // notices the destruction.
    Ref<CoinEffectController> ref(controller_);
    controller_->SpawnEffect(TypeEffect::Coin, Vec3(), Vec3(3, 0, 0), 8,
                             [&] { GameObject::DestroyImmediate(&ref->gameObject()); });
    // Frames go on without the controller; leftover tweens must cope with its absence.
    StepUntilLanded();
    EXPECT_FALSE(ref);
    EXPECT_EQ(log_.Count(platform::LogLevel::Warning), 0);
}

TEST_F(CoinEffectControllerTest, DemoSendsThreeGoldIconsOnSpace) {
    auto* demo = Make("Demo")->AddComponent<Varno::CoinFX::Demo::DemoCoinEffect>();
    demo->PosStart = &start_->transform();
    demo->PosEnd = &end_->transform();
    // A frame without a key press first, showing that the demo does not spawn by itself.
    Step();
    EXPECT_EQ(controller_->activeCount(), 0u);
    platform::Input::InjectKey(platform::Key::Space, true);
    Step();
    EXPECT_EQ(controller_->activeCount(), 3u);
    platform::Input::InjectKey(platform::Key::Space, false);
    Step();
    EXPECT_EQ(controller_->activeCount(), 3u) << "held or released, only the press spawns";
}

}  // namespace
