/*
 * Checks what a train looks like once it is drawn. The fixture builds a level, sets a top-down
 * orthographic camera over it and paints the world into a recorder, and the tests then query the
 * recorded drawings by name. Cell positions go through the same camera as the drawing, so both
 * sides of a comparison are in screen pixels.
 */
#include "_Game/Scripts/TrainTemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "_Game/LevelFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/sdl/PaintRecorder.h"
#include "platform/sdl/WorldPainter.h"

namespace Game::Scripts {
namespace {

using platform::Int2;
using platform::Vec2;
using platform::Vec3;
using platform::testing::PaintRecorder;

/// Trains drawn as the window draws them, into a recorder: 200 × 200 pixels, 20 to a cell, the
/// level's centre in the middle.
class TrainTemplateTest : public testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        platform::GameObject* o = Make("Main Camera");
        o->setTag(platform::Camera::kMainCameraTag);
        o->transform().SetPositionAndRotation({0, 10, 0}, platform::Camera::TopDownRotation());
        auto* cam = o->AddComponent<platform::Camera>();
        cam->setOrthographic(true);
        // Half the visible height: 10 world units over 200 pixels gives the 20 pixels to a cell.
        cam->setOrthographicSize(5);
        platform::Screen::SetResolution(200, 200);
    }
    void TearDown() override {
        // The resolution is static state, so it is put back before later tests read it.
        platform::Screen::SetResolution(platform::Screen::kDefaultWidth, platform::Screen::kDefaultHeight);
        LevelFixture::TearDown();
    }
    PaintRecorder Record() {
        PaintRecorder recorder(200, 200);
        platform::WorldPainter::Draw(recorder, *platform::Camera::main());
        return recorder;
    }
    /// The screen point of a cell's centre.
    Vec2 Screen(Int2 cell) {
        const Vec3 p = platform::Camera::main()->WorldToScreenPoint(level().GetWorldCenterOfCell(cell));
        return {p.x, p.y};
    }
    /// The locomotive drawn nearest a cell.
    static PaintRecorder::Drawn NearestLocomotive(const PaintRecorder& drawn, Vec2 at) {
        auto locos = drawn.Named("locomotive");
        EXPECT_FALSE(locos.empty());
        // The expectation above does not end the function, so an empty list must return here;
        // otherwise the end iterator would be dereferenced.
        if (locos.empty()) return {};
        return *std::min_element(locos.begin(), locos.end(), [at](const auto& a, const auto& b) {
            return Vec2::Distance(a.Center(), at) < Vec2::Distance(b.Center(), at);
        });
    }
};

bool Near(Vec2 a, Vec2 b) { return Vec2::Distance(a, b) < 1e-3f; }

TEST_F(TrainTemplateTest, TheLocomotivesNosePointsAlongItsFacingAndStaysAtTheHeadsEndInReverse) {
    // Screen up is the level's +y, screen right its +x.
    Build({"......#", "......#", "......#", ".......", "#######"},
          {Def({3, 0}, MoveDirection::Right, 3), Def({6, 2}, MoveDirection::Down, 3, ColorType::Red)});
    struct Case {
        Int2 head;
        Vec2 nose;
    } cases[] = {{{3, 0}, {1, 0}}, {{6, 2}, {0, -1}}};
    PaintRecorder drawn = Record();
    for (const Case& c : cases) {
        const auto loco = NearestLocomotive(drawn, Screen(c.head));
        EXPECT_TRUE(Near(loco.Up(), c.nose)) << c.head.ToString() << ": " << loco.Up().x << "," << loco.Up().y;
    }
    // Dragged by its tail to the left, the blue train runs tail first: its nose still points right.
    Train& blue = train(0);
    // Cell (0, 0) lies nearer the tail at (2, 0) than the head at (3, 0), so the tail leads.
    blue.SetLead(level().GetWorldCenterOfCell({0, 0}));
    blue.HandleInput({-1, 0}, {1, 0});
    ASSERT_EQ(blue.CurrentMode(), MovementMode::Reverse);
    StepUntilStill(blue);
    ASSERT_EQ(blue.Head()->GridPos(), Int2(2, 0));
    const auto reversed = NearestLocomotive(Record(), Screen({2, 0}));
    EXPECT_TRUE(Near(reversed.Up(), {1, 0})) << reversed.Up().x << "," << reversed.Up().y;
    // Within 6 pixels, or 0.3 of a cell, of the head's cell: the locomotive has not jumped to the
    // leading end.
    EXPECT_LT(Vec2::Distance(reversed.Center(), Screen({2, 0})), 20 * 0.3f);
}

TEST_F(TrainTemplateTest, ACarAboutToAppearShowsNothingNotEvenItsSeats) {
    Build({"#######"}, {Def({5, 0}, MoveDirection::Right, 3)});
    Train& t = train();
    // One body car is showing at this point, so this is the seat count of a single car.
    const size_t seats = Record().Named("seat").size();
    ASSERT_GT(seats, 0u);
    ASSERT_EQ(Record().Named("carriage").size(), 1u);
    t.SpawnBody();
    // The new car already belongs to the train here, although nothing of it is drawn yet.
    ASSERT_EQ(t.All().size(), 3u);
    for (int frame = 0; frame < 6; ++frame) {  // 0.1 s of the 0.15 s before it shows
        PaintRecorder drawn = Record();
        EXPECT_EQ(drawn.Named("seat").size(), seats) << frame;
        EXPECT_EQ(drawn.Named("carriage").size(), 1u) << frame;
        Step();
    }
    // With the 6 frames above this makes 0.6 s, well past the delay.
    Step(30);
    PaintRecorder shown = Record();
    EXPECT_EQ(shown.Named("seat").size(), 2 * seats);
    EXPECT_EQ(shown.Named("carriage").size(), 2u);
}

}  // namespace
}  // namespace Game::Scripts
