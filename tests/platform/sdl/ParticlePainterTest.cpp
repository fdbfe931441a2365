/*
 * Checks where ParticlePainter puts particles, how large and how opaque, for systems in the world
 * and on a canvas. Most tests draw into a PaintRecorder and compare its "particle" sprites with
 * the system's own particles, index by index. The last one renders real pixels through the
 * fixture's painter instead. Burst supplies the same short effect to each test, and Step must run
 * before there are particles to draw.
 */
#include "platform/sdl/ParticlePainter.h"

#include <gtest/gtest.h>

#include "platform/render/ParticleSystem.h"
#include "platform/sdl/PaintFixture.h"
#include "platform/sdl/PaintRecorder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace platform {
namespace {

using testing::PaintFixture;
using testing::PaintRecorder;

/// A 100 × 200 screen seen by a camera 5 units high each way: 20 pixels a world unit, the world's
/// origin at the screen's centre.
class ParticlePainterTest : public PaintFixture {
protected:
    void SetUp() override {
        PaintFixture::SetUp();
        Resize(100, 200);
        camera_ = TopDownCamera(5);
    }
    // A single one-second pass of at most 8 particles. Tests that change its settings afterwards
    // call Play again.
    ParticleSystem* Burst(GameObject* o) {
        auto* fx = o->AddComponent<ParticleSystem>();
        fx->setLoop(false);
        fx->setDuration(1);
        fx->maxParticles = 8;
        fx->startSpeed = 2;
        fx->startSize = 0.5f;
        fx->startColor = Color::FromBytes(255, 200, 40);
        fx->Play();
        return fx;
    }
    // The recorder has the size given to Resize, so the camera's 20 pixels a unit hold here too.
    PaintRecorder WorldFrame() {
        PaintRecorder rec(100, 200);
        ParticlePainter::DrawWorld(rec, *camera_);
        return rec;
    }

    Camera* camera_ = nullptr;
};

TEST_F(ParticlePainterTest, WorldParticlesLandWhereTheCameraSeesThemFadingAsTheyAge) {
    GameObject* o = Make("WinFx");
    o->transform().setPosition({1, 0, 2});
    ParticleSystem* fx = Burst(o);
    Step(10);
    PaintRecorder rec = WorldFrame();
    auto sparks = rec.Named("particle");
    // Asserted, not expected, because the loop uses one index for both lists; the check for an
    // empty list keeps the loop from passing without comparing anything.
    ASSERT_EQ(sparks.size(), fx->particles().size());
    ASSERT_FALSE(sparks.empty());
    for (size_t i = 0; i < sparks.size(); ++i) {
        const auto& p = fx->particles()[i];
        // World x is screen x, world z screen y (up), 20 pixels a unit from the centre.
        Vec2 expected(50 + 20 * (1 + p.position.x), 100 + 20 * (2 + p.position.z));
        // A particle still at its object's origin would be expected at (50 + 20 * 1, 100 + 20 * 2)
        // = (70, 140). Its height, position.y, plays no part when seen from above.
        EXPECT_NEAR(sparks[i].Center().x, expected.x, 1e-3f);
        EXPECT_NEAR(sparks[i].Center().y, expected.y, 1e-3f);
        EXPECT_NEAR(sparks[i].corners[2].x - sparks[i].corners[0].x, 20 * p.sizeNow(), 1e-3f);
        EXPECT_FLOAT_EQ(sparks[i].alpha, p.alpha());
        EXPECT_EQ(sparks[i].body, fx->startColor);
        // Taken from startSize, 0.5 * 20 = 10 pixels, and not from the particle's present size,
        // which only the corners follow.
        EXPECT_EQ(sparks[i].restSize, Vec2(10, 10)) << "one picture size for the whole system";
    }
    Step(20);
    auto later = WorldFrame().Named("particle");
    ASSERT_FALSE(later.empty());
    EXPECT_LT(later[0].alpha, sparks[0].alpha);
    EXPECT_EQ(later[0].restSize, sparks[0].restSize);

    // Gone with their pass, and never drawn by the world when on a UI object.
    Step(40);
    // The first system has run out by now, so the empty list further down speaks for the UI system
    // alone.
    EXPECT_TRUE(WorldFrame().sprites.empty());
    GameObject* ui = Make("Burst");
    ui->AddComponent<RectTransform>();
    Burst(ui);
    Step();
    EXPECT_TRUE(WorldFrame().sprites.empty());
}

TEST_F(ParticlePainterTest, UIParticlesAreDrawnWhereTheirObjectIsUnderTheCanvasAlpha) {
    auto* canvas = Make("Canvas")->AddComponent<Canvas>();
    canvas->setScaleFactor(2);
    GameObject* o = Make("Burst", &canvas->transform());
    o->AddComponent<RectTransform>()->setAnchoredPosition({10, -20});
    ParticleSystem* fx = Burst(o);
    fx->startSize = 6;  // canvas units: 12 pixels
    // Without speed all particles stay at their object, so one expected centre serves for all of
    // them.
    fx->startSpeed = 0;
    fx->Play();
    Step();
    PaintRecorder rec(100, 200);
    ParticlePainter::DrawUI(rec, *fx, nullptr, 0.5f);
    auto sparks = rec.Named("particle");
    ASSERT_EQ(sparks.size(), 8u);
    for (size_t i = 0; i < sparks.size(); ++i) {
        // The scale factor of 2 turns the anchored (10, -20) into (20, -40) pixels from the
        // screen's centre (50, 100), giving (70, 60).
        EXPECT_NEAR(sparks[i].Center().x, 50 + 20, 1e-3f);
        EXPECT_NEAR(sparks[i].Center().y, 100 - 40, 1e-3f);
        // The canvas alpha multiplies each particle's own fading rather than replacing it.
        EXPECT_FLOAT_EQ(sparks[i].alpha, 0.5f * fx->particles()[i].alpha());
        EXPECT_EQ(sparks[i].restSize, Vec2(12, 12));
    }
}

TEST_F(ParticlePainterTest, AFrameShowsTheBurstOverTheWorldUntilItEnds) {
    GameObject* o = Make("WinFx");
    ParticleSystem* fx = Burst(o);
    fx->startSpeed = 0;  // all at the centre
    fx->startSize = 2;
    fx->Play();
    // Counts pixels that differ from the background in the 20 by 20 square around the centre. A
    // spark of size 2 is 40 pixels wide and so spans the whole square of 400.
    auto litAtCentre = [&] {
        int lit = 0;
        for (int y = 90; y < 110; ++y)
            for (int x = 40; x < 60; ++x) lit += !(At(x, y) == Bytes(kBackground));
        return lit;
    };
    Render();
    EXPECT_GT(litAtCentre(), 100) << "the spark is drawn from its picture";
    // Render steps a frame before drawing, and already in that frame nothing of the stopped burst
    // may be left.
    fx->Stop();
    Render();
    EXPECT_EQ(litAtCentre(), 0);
}

}  // namespace
}  // namespace platform
