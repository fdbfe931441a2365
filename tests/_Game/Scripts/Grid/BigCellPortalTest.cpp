#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "_Game/BoardFixture.h"
#include "_Game/Scripts/Component/CountBlock.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/BigCellPortal.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/Grid/WoodenBox.h"
#include "_Game/Scripts/Train.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts::Grid {
namespace {

using platform::Int2;

/// A board of 2 x 2 big cells with 2 x 2 small cells (fine x 2-5, y 2-5): the portal (2, 2) sits
/// beside the plain cell (1, 2), whose bottom small cells stand behind the exit (1, 1); the exit
/// opens down onto the rail (1, 0), where train A stands.
std::string Level(const std::string& facing, const std::string& colors, const std::string& train,
                  const std::vector<std::string>& passengers = {".. ..", ".. ..", ".. ..", ".. .."},
                  const std::string& trainFacing = "Right") {
    std::string drawing;
    for (const auto& row : passengers) drawing += (drawing.empty() ? "\"" : ", \"") + row + "\"";
    return R"({ "ConfigTime": 1, "map": [ ". # @ .", ". v # .", "= A = =" ],
                "trains": [ { "id": "A", "facing": ")" +
           trainFacing + "\", " + train + R"( } ],
                "boards": [ { "smallCells": 2, "passengers": [ )" +
           drawing + R"( ],
                              "portals": [ { "cell": [2, 2], "facing": ")" +
           facing + R"(", "colors": )" + colors + " } ] } ] }";
}

class BigCellPortalTest : public testing::BoardFixture {
protected:
    void TearDown() override {
        BoardFixture::TearDown();
        Varno::DataScripts::GameConfig::Unload();
    }
    BigCellPortal& Portal() { return *dynamic_cast<BigCellPortal*>(level().GetCell({2, 2})); }
    /// The small cells of a big cell, in their order.
    std::vector<SmallCell*> Cells(Int2 big) {
        std::vector<SmallCell*> out;
        for (const auto& c : level().GetCell(big)->NodeChildren()) out.push_back(c.get());
        return out;
    }
    /// Steps until the portal's slide has ended (at most maxFrames); the frames it took, or -1.
    int StepUntilSlid(int maxFrames = 120) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!Portal().IsRun()) return i;
            Step();
        }
        return -1;
    }
    /// Every passenger of the group came to the matching small cell of the big cell, out of the
    /// portal; it stands there unless it has set off for a seat.
    void ExpectGroupOn(Int2 big, ColorType color, const std::vector<platform::Ref<Character>>& group,
                       bool boarding = false) {
        const auto cells = Cells(big);
        ASSERT_EQ(group.size(), cells.size());
        for (size_t i = 0; i < group.size(); ++i) {
            Character* c = group[i].get();
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->ColorType(), color);
            EXPECT_FALSE(c->IsInPortal) << i;
            EXPECT_EQ(c->CellCharacter(), cells[i]) << i;
            EXPECT_EQ(c->Position(), board().GetCellPosition(cells[i]).second) << i;
            EXPECT_EQ(c->HasTrain, boarding) << i;
            if (boarding) continue;
            EXPECT_EQ(c->transform().parent(), &cells[i]->transform()) << i;
            EXPECT_LT(c->transform().localPosition().magnitude(), 1e-4f) << i;
            EXPECT_TRUE(cells[i]->IsCharacter) << i;
        }
    }
};

TEST_F(BigCellPortalTest, AQueueIsReleasedAndSlidInOrderTheSecondGroupWaitingForTheFirstToLeave) {
    // The blue train does not take the red group, so the red group holds the facing cell.
    Load(Level("Left", R"(["Red", "Blue"])", R"("color": "Blue", "configCountBody": 1, "seats": 4)"));
    Step();
    BigCellPortal& portal = Portal();
    ASSERT_NE(portal.BoardPortal(), nullptr);
    const auto red = portal.CharactersPortal();
    ASSERT_EQ(red.size(), 4u);  // one passenger on each small cell of the portal
    for (size_t i = 0; i < red.size(); ++i) {
        EXPECT_EQ(red[i]->gameObject().name(), "Character_Portal_Red");
        EXPECT_TRUE(red[i]->IsInPortal);
        EXPECT_EQ(board().GetCharactersByColor(ColorType::Red).size(), 4u);
    }
    EXPECT_TRUE(portal.IsRun());  // sliding from the first frame
    EXPECT_EQ(portal.Colors(), std::vector<ColorType>{ColorType::Blue});

    // One cell over at 10 units a second: a tenth of a second.
    EXPECT_NEAR(StepUntilSlid(), 6, 1);
    ExpectGroupOn({1, 2}, ColorType::Red, red);
    const auto blue = portal.CharactersPortal();
    ASSERT_EQ(blue.size(), 4u);
    for (size_t i = 0; i < blue.size(); ++i) {
        EXPECT_EQ(blue[i]->ColorType(), ColorType::Blue);
        EXPECT_TRUE(blue[i]->IsInPortal);
        EXPECT_EQ(blue[i]->CellCharacter(), Cells({2, 2})[i]);
    }
    EXPECT_TRUE(portal.Colors().empty());
    Step(30);
    EXPECT_FALSE(portal.IsRun());  // the red group still fills the facing cell
    EXPECT_TRUE(blue[0]->IsInPortal);
    for (const auto& c : blue) EXPECT_FALSE(c->HasTrain);  // a waiting group is out of a train's reach

    // The red passengers leave (as for a red train); the board asks its portals again.
    for (const auto& c : red) {
        c->PrepareMove();
        board().RemoveCharacter(c.get());
    }
    board().CheckCellPortal();
    EXPECT_TRUE(portal.IsRun());
    ASSERT_GE(StepUntilSlid(), 0);
    // The slide's end sent the blue train through its boarding check again: the group set off
    // for its seats from the facing cell at once.
    ExpectGroupOn({1, 2}, ColorType::Blue, blue, true);
    EXPECT_TRUE(portal.CharactersPortal().empty());  // the queue is used up
    platform::Ref<Train> blueTrain(&train());
    Step(180);
    EXPECT_TRUE(!blueTrain || blueTrain->IsClear);  // seated and off the level
}

TEST_F(BigCellPortalTest, ATrainWaitingAtTheBoardTakesGroupAfterGroupAsEachSlidesOver) {
    // Each slide's end sends the train through its check; the group leaving frees the facing
    // cell, so the next slide starts from inside the last one's completion.
    // Facing left, the train has the rail for a second body car behind its tail.
    Load(Level("Left", R"(["Blue", "Blue"])", R"("color": "Blue", "configCountBody": 2, "seats": 4)",
               {".. ..", ".. ..", ".. ..", ".. .."}, "Left"));
    platform::Ref<Train> blue(&train());
    for (int i = 0; i < 900 && blue && !blue->IsClear; ++i) Step();
    ASSERT_TRUE(blue);
    EXPECT_TRUE(blue->IsClear) << "both groups seated";
    EXPECT_TRUE(Portal().Colors().empty());
    EXPECT_TRUE(Portal().CharactersPortal().empty());
    EXPECT_FALSE(Portal().IsRun());
    EXPECT_TRUE(board().GetCharactersByColor(ColorType::Blue).empty());
}

TEST_F(BigCellPortalTest, OnePassengerOrWoodenBoxOnTheFacingCellBlocksTheSlideUntilItIsGone) {
    for (const char* blocker : {"G.", "x."}) {
        SCOPED_TRACE(blocker);
        Load(Level("Left", R"(["Red"])", R"("color": "Blue", "configCountBody": 1)",
                   {".. ..", std::string(blocker) + " ..", ".. ..", ".. .."}));
        Step(30);
        BigCellPortal& portal = Portal();
        EXPECT_FALSE(portal.IsRun());
        ASSERT_EQ(portal.CharactersPortal().size(), 4u);
        EXPECT_TRUE(portal.CharactersPortal()[0]->IsInPortal);

        SmallCell* cell = board().GetSmallCell({2, 4});
        if (auto* c = cell->FindOnCell<Character>()) {
            c->PrepareMove();
            board().RemoveCharacter(c);
            platform::GameObject::DestroyImmediate(&c->gameObject());
        } else {
            ASSERT_NE(cell->FindOnCell<WoodenBox>(), nullptr);
            platform::GameObject::DestroyImmediate(&cell->FindOnCell<WoodenBox>()->gameObject());
            cell->IsWoodenBox = false;
        }
        const auto red = portal.CharactersPortal();
        board().CheckCellPortal();
        ASSERT_GE(StepUntilSlid(), 0);
        ExpectGroupOn({1, 2}, ColorType::Red, red);
        platform::GameObject::DestroyImmediate(&level().gameObject());
    }
}

TEST_F(BigCellPortalTest, TheCounterShowsTheQueueLengthBeforeTheFirstFrameAndAfterEachSlide) {
    Load(Level("Left", R"(["Red", "Blue", "Green"])", R"("color": "Blue", "configCountBody": 1)"));
    Component::CountBlock* counter = Portal().CountBlock();
    ASSERT_NE(counter, nullptr);
    Step();
    EXPECT_EQ(counter->_countBlock, 3);
    EXPECT_EQ(counter->txtCountBlock->text(), "3");
    ASSERT_GE(StepUntilSlid(), 0);
    Step();
    EXPECT_EQ(counter->_countBlock, 2);
    EXPECT_EQ(counter->txtCountBlock->text(), "2");
}

TEST_F(BigCellPortalTest, APortalFacingNoCellKeepsItsFirstGroupAndNeverSlides) {
    // Up from the top row and Right into an empty map cell: no big cell there.
    for (const char* facing : {"Up", "Right"}) {
        SCOPED_TRACE(facing);
        Load(Level(facing, R"(["Red", "Blue"])", R"("color": "Red", "configCountBody": 1)"));
        Step(60);
        BigCellPortal& portal = Portal();
        EXPECT_EQ(portal.GetBigCellNeighbours(), nullptr);
        EXPECT_EQ(portal.IsCheckSlot(), nullptr);
        EXPECT_FALSE(portal.IsRun());
        ASSERT_EQ(portal.CharactersPortal().size(), 4u);
        for (const auto& c : portal.CharactersPortal()) {
            EXPECT_TRUE(c->IsInPortal);
            EXPECT_FALSE(c->HasTrain);
        }
        EXPECT_EQ(portal.Colors(), std::vector<ColorType>{ColorType::Blue});
        EXPECT_EQ(portal.CountBlock()->_countBlock, 2);
        portal.CheckMove();  // asked again: still nothing
        EXPECT_FALSE(portal.IsRun());
        platform::GameObject::DestroyImmediate(&level().gameObject());
    }
}

TEST_F(BigCellPortalTest, ASpeedOfZeroOrLessSlidesAtOnce) {
    for (float speed : {0.0f, -4.0f}) {
        SCOPED_TRACE(speed);
        Varno::DataScripts::GameConfig::Instance().MoveSpeedCharacter = speed;
        Load(Level("Left", R"(["Red"])", R"("color": "Blue", "configCountBody": 1)"));
        Step();
        BigCellPortal& portal = Portal();
        EXPECT_FALSE(portal.IsRun());
        const auto group = board().GetCharactersByColor(ColorType::Red);
        ExpectGroupOn({1, 2}, ColorType::Red, group);
        for (const auto& c : group) EXPECT_TRUE(std::isfinite(c->transform().position().x));
        platform::GameObject::DestroyImmediate(&level().gameObject());
    }
}

TEST_F(BigCellPortalTest, TheLevelCanGoWhileAGroupSlides) {
    // Destroyed at once, or at the end of the very frame in which the slide ends and the next
    // group is released.
    for (bool immediate : {true, false}) {
        SCOPED_TRACE(immediate);
        Load(Level("Left", R"(["Red", "Blue", "Green"])", R"("color": "Red", "configCountBody": 1)"));
        Step(immediate ? 2 : 5);
        ASSERT_TRUE(Portal().IsRun());
        if (immediate)
            platform::GameObject::DestroyImmediate(&level().gameObject());
        else
            platform::GameObject::Destroy(&level().gameObject());
        Step(30);
    }
}

}  // namespace
}  // namespace Game::Scripts::Grid
