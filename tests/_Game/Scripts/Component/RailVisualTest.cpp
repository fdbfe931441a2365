/*
 * Checks which cells the arrows at a train's two ends point to, and when they are hidden. A test
 * draws the rails as rows of text, builds the level with its trains, runs a frame so that the
 * arrows are placed, and compares the names of the visible ones with the expected cells. The top
 * row of a drawing has the highest y, and left and right are seen from the end that looks outward.
 */
#include "_Game/Scripts/Component/RailVisual.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "_Game/LevelFixture.h"
#include "platform/ExpectVec.h"
#include "platform/core/GameObject.h"

namespace Game::Scripts::Component {
namespace {

using platform::GameObject;
using platform::Int2;
using platform::Vec3;

class RailVisualTest : public testing::LevelFixture {
protected:
    /// The cell an arrow stands on (its name), or "" when hidden.
    static std::string Shown(const GameObject* arrow) { return arrow->activeSelf() ? arrow->name() : ""; }
};

// The head at (2, 1) looks east; its body car stands west of it.
TEST_F(RailVisualTest, HeadArrowsMarkTheFreeWaysOn) {
    // An empty string means that the arrow is hidden. The ahead arrow needs two free cells in a
    // row and stands on the second, so (2, 1) looking east gives (4, 1). In the fourth case the
    // left side is free both beside the head, at (2, 2), and one cell on, at (3, 2); the nearer
    // wins. On the right only (3, 0) is open.
    struct Case {
        const char* name;
        std::vector<std::string> map;
        std::string up, left, right;
    };
    const std::vector<Case> cases{
        {"two free cells ahead", {".....", "#####", "....."}, "(4, 1)", "", ""},
        {"wall ahead, rails both sides", {"..#..", "###..", "..#.."}, "", "(2, 2)", "(2, 0)"},
        {"one free cell ahead, then a turn", {"...#.", "####.", "....."}, "", "(3, 2)", ""},
        {"a turn beside the head wins over one ahead", {"..##.", "####.", "...#."}, "", "(2, 2)", "(3, 0)"},
        {"another train ahead", {".....", "#####", "....."}, "", "", ""},
    };
    for (const Case& c : cases) {
        std::vector<TrainDef> trains{Def({2, 1}, MoveDirection::Right)};
        // The second train is chosen by the case's name, so a new name must be changed here too.
        // Without that train the map equals the first case's and the ahead arrow would show on (4,
        // 1).
        if (std::string(c.name) == "another train ahead") trains.push_back(Def({4, 1}, MoveDirection::Right, 1));
        Build(c.map, trains);
        Step();
        const RailVisual* arrows = train().Head()->RailVisual();
        EXPECT_EQ(Shown(arrows->ArrowUp()), c.up) << c.name;
        EXPECT_EQ(Shown(arrows->ArrowLeft()), c.left) << c.name;
        EXPECT_EQ(Shown(arrows->ArrowRight()), c.right) << c.name;
    }
}

TEST_F(RailVisualTest, ArrowsStandOnTheGroundAndHideWhileTheTrainMoves) {
    Build({"......", "######", "..#..."}, {Def({2, 1}, MoveDirection::Right)});
    Step();
    Train& t = train();
    const RailVisual* head = t.Head()->RailVisual();
    const RailVisual* tail = t.Tail()->RailVisual();
    // The ahead arrow is pulled back half a unit toward the head; side arrows sit on their cell.
    platform::testing::ExpectNear(head->ArrowUp()->transform().position(),
                                  level().GetWorldCenterOfCell({4, 1}) - Vec3(0.5f, 0, 0), 1e-5f);
    platform::testing::ExpectNear(head->ArrowRight()->transform().position(), level().GetWorldCenterOfCell({2, 0}),
                                  1e-5f);
    // The tail looks west: one free cell, no second one behind it.
    EXPECT_EQ(Shown(tail->ArrowUp()), "");
    EXPECT_EQ(Shown(tail->ArrowLeft()), "");

    // The flag is set by hand, without a real move. The arrows react to it in the next frame, so a
    // Step is needed after each change.
    t.IsMoving = true;
    Step();
    for (const RailVisual* v : {head, tail})
        for (const GameObject* arrow : {v->ArrowUp(), v->ArrowLeft(), v->ArrowRight()}) EXPECT_FALSE(arrow->activeSelf());
    t.IsMoving = false;
    Step();
    EXPECT_EQ(Shown(head->ArrowUp()), "(4, 1)");
    EXPECT_EQ(Shown(head->ArrowRight()), "(2, 0)");
}

TEST_F(RailVisualTest, AnIcedTrainShowsNoArrows) {
    TrainDef def = Def({2, 0}, MoveDirection::Right);
    // An unlock count above zero keeps the train iced. Once it is set to 0 the next frame shows
    // the arrow two cells ahead of (2, 0).
    def.countUnlock = 1;
    Build({"#####"}, {def});
    Step();
    EXPECT_FALSE(train().Head()->RailVisual()->ArrowUp()->activeSelf());
    train().SetCountUnlock(0);
    Step();
    EXPECT_EQ(Shown(train().Head()->RailVisual()->ArrowUp()), "(4, 0)");
}

}  // namespace
}  // namespace Game::Scripts::Component
