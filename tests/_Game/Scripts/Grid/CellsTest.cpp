/*
 * Tests big cells, exits, ice and small cells on objects put together by hand, with no level
 * loaded. The fixture makes bare cells, and each test links them with SetNeighbor, SetNote or
 * SetParts before looking at lists, flags or visuals. The order of those calls matters: passengers
 * and boxes are found during SetNeighbor, and the border visual follows the neighbours known when
 * SetNote runs. SmallCellTest builds on the same fixture and gives one small cell four neighbours
 * for the tests of free space, selection and sinking.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "_Game/Scripts/GamePlay/CharacterNormal.h"
#include "_Game/Scripts/Grid/BigCell.h"
#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/Grid/WoodenBox.h"
#include "platform/ExpectVec.h"
#include "platform/WorldFixture.h"
#include "platform/core/GameObject.h"
#include "platform/math/Quat.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "_Game/Scripts/Component/CountBlock.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Grid {
namespace {

using platform::GameObject;
using platform::Int2;
using platform::Ref;

class CellsTest : public platform::testing::WorldFixture {
protected:
    using Transform = platform::Transform;
    // BigCell is the default, and the exit and ice tests name their own type to get the same
    // set-up. The rail flag is set at once, before any test links the cell.
    template <class T = BigCell>
    T* Cell(const std::string& name, bool rail = false) {
        auto* c = Make(name)->AddComponent<T>();
        c->SetRail(rail);
        return c;
    }
    SmallCell* Small(Int2 local, Transform* parent = nullptr) {
        auto* c = Make("Small " + local.ToString(), parent)->AddComponent<SmallCell>();
        c->SetNote(local, nullptr);
        return c;
    }
};

// Strips the references so that expected lists can be written with plain pointers and compared by
// identity and order.
std::vector<CellBase*> Raw(const std::vector<Ref<CellBase>>& list) {
    std::vector<CellBase*> out;
    for (const auto& r : list) out.push_back(r.get());
    return out;
}

TEST_F(CellsTest, NodeChildrenSizeIsTheRoundedSquareRootOfTheChildCount) {
    struct Case {
        int children;
        int n;
    };
    // The step from 3 to 4 lies at 3.5 squared, or 12.25: the root of 12 is about 3.46 and gives
    // 3, the root of 13 is about 3.61 and gives 4. No children give 0.
    for (Case c : {Case{0, 0}, Case{1, 1}, Case{9, 3}, Case{10, 3}, Case{12, 3}, Case{13, 4}, Case{16, 4}}) {
        // A new cell for each case, since SetNote with an empty list keeps the children a cell
        // already has.
        BigCell* big = Cell("Big");
        std::vector<SmallCell*> kids;
        for (int i = 0; i < c.children; ++i) kids.push_back(Small({i, 0}));
        big->SetNote({0, 0}, &kids);
        EXPECT_EQ(big->NodeChildrenSize(), c.n) << c.children << " children";
    }
}

TEST_F(CellsTest, SetNeighborListsLinksUpDownLeftRightAndKeepsSlotsOfAbsentOnes) {
    BigCell* centre = Cell("Centre");
    BigCell* up = Cell("Up", true);
    BigCell* down = Cell("Down");
    BigCell* right = Cell("Right", true);
    BigCell* left = Cell("Left", true);
    centre->SetNeighbor(up, down, right, left);
    // Argument order is up, down, right, left; lists are up, down, left, right.
    EXPECT_EQ(Raw(centre->Neighbours()), (std::vector<CellBase*>{up, down, left, right}));
    // Down is not a rail, so it is a neighbour but missing here; the others keep their order.
    EXPECT_EQ(Raw(centre->CellRails()), (std::vector<CellBase*>{up, left, right}));
    EXPECT_EQ(centre->NodeRight(), right);
    EXPECT_EQ(centre->NodeLeft(), left);

    // The lists are rebuilt from the arguments, but a null argument does not clear its slot. After
    // this call the lists are empty while NodeUp() still names the old cell, so the two can
    // disagree.
    centre->SetNeighbor(nullptr, nullptr, nullptr, nullptr);
    EXPECT_TRUE(centre->Neighbours().empty());
    EXPECT_TRUE(centre->CellRails().empty());
    EXPECT_EQ(centre->NodeUp(), up);  // absent links leave their slots as they were
    EXPECT_EQ(centre->NodeLeft(), left);
}

TEST_F(CellsTest, SmallCellSetNeighborFindsPassengersAndBoxesOnActiveObjects) {
    struct Case {
        const char* what;
        bool passenger, box, active;
        bool isCharacter, isBox;
    };
    for (Case c : {Case{"empty", false, false, true, false, false}, Case{"passenger", true, false, true, true, false},
                   Case{"box", false, true, true, false, true}, Case{"inactive passenger", true, false, false, false, false}}) {
        // The thing is placed under the cell before SetNeighbor, because that call does the
        // looking and sets the flags. It does so even when all four links are null.
        SmallCell* cell = Small({0, 0});
        if (c.passenger || c.box) {
            GameObject* thing = Make("Thing", &cell->transform());
            if (c.passenger) thing->AddComponent<GamePlay::CharacterNormal>();
            if (c.box) thing->AddComponent<WoodenBox>();
            // An inactive passenger must be passed over, or its cell would count as an obstacle
            // with nobody visible on it.
            thing->SetActive(c.active);
        }
        cell->SetNeighbor(nullptr, nullptr, nullptr, nullptr);
        EXPECT_EQ(cell->IsCharacter, c.isCharacter) << c.what;
        EXPECT_EQ(cell->IsWoodenBox, c.isBox) << c.what;
        EXPECT_EQ(cell->IsObstacle(), c.isCharacter || c.isBox) << c.what;
    }
}

TEST_F(CellsTest, BorderVisualShowsOnlyWhereSomeNeighbourIsNotARail) {
    struct Case {
        const char* what;
        std::vector<bool> neighbourRails;
        bool shown;
    };
    for (const Case& c : {Case{"rails only", {true, true}, false}, Case{"one board neighbour", {true, false}, true},
                          Case{"no neighbours", {}, false}}) {
        BigCell* big = Cell("Big");
        GameObject* visual = Make("Visual", &big->transform());
        // Starts in the opposite state, so the case passes only if the cell really switches the
        // visual.
        visual->SetActive(!c.shown);
        big->SetObjVisual(visual);
        // Slots are filled from the front in the argument order up, down, right, left, and the
        // rest stay null.
        std::vector<CellBase*> links(4, nullptr);
        for (size_t i = 0; i < c.neighbourRails.size(); ++i) links[i] = Cell("N", c.neighbourRails[i]);
        big->SetNeighbor(links[0], links[1], links[2], links[3]);
        big->SetNote({1, 1}, nullptr);  // SetNote refreshes the visual from the final neighbours
        EXPECT_EQ(visual->activeSelf(), c.shown) << c.what;
    }
}

TEST_F(CellsTest, SetNoteKeepsChildrenUnlessGivenSome) {
    BigCell* big = Cell("Big");
    std::vector<SmallCell*> kids{Small({0, 0}), Small({1, 0})};
    big->SetNote({2, 3}, &kids);
    // An empty list and a null pointer both mean that no children are given. The position still
    // changes to (4, 5), and the two children from the first call remain.
    std::vector<SmallCell*> none;
    big->SetNote({4, 5}, &none);
    big->SetNote({4, 5}, nullptr);
    EXPECT_EQ(big->NodeCurrent(), (Int2{4, 5}));
    ASSERT_EQ(big->NodeChildren().size(), 2u);
    EXPECT_EQ(big->NodeChildren()[1].get(), kids[1]);
}

TEST_F(CellsTest, ExitTurnsItsGateAndSwapsOnlyTheSecondMaterial) {
    BigCellExit* exit = Cell<BigCellExit>("Exit");
    GameObject* gate = Make("Gate", &exit->transform());
    auto* two = Make("Two", &gate->transform())->AddComponent<platform::MeshRenderer>();
    auto* one = Make("One", &gate->transform())->AddComponent<platform::MeshRenderer>();
    auto* three = Make("Three", &gate->transform())->AddComponent<platform::MeshRenderer>();
    auto base = platform::Material::Create("Base");
    auto extra = platform::Material::Create("Extra");
    auto on = platform::Material::Create("On");
    auto off = platform::Material::Create("Off");
    two->setSharedMaterials({base, off});
    one->setSharedMaterials({base});
    three->setSharedMaterials({base, off, extra});
    // The null among the renderers must be skipped, as the one after it is still expected to
    // change.
    exit->SetParts(&gate->transform(), {two, one, nullptr, three}, on, off);

    exit->SetActivate(true);
    EXPECT_EQ(two->sharedMaterials(), (platform::Renderer::MaterialList{base, on}));
    EXPECT_EQ(one->sharedMaterials(), (platform::Renderer::MaterialList{base}));  // a single material stays
    // Only index 1 is replaced; the base before it and the extra material after it keep their
    // places.
    EXPECT_EQ(three->sharedMaterials(), (platform::Renderer::MaterialList{base, on, extra}));
    exit->SetActivate(false);
    EXPECT_EQ(three->sharedMaterials(), (platform::Renderer::MaterialList{base, off, extra}));

    struct Case {
        MoveDirection dir;
        float yaw;
    };
    for (Case c : {Case{MoveDirection::Up, -90}, Case{MoveDirection::Down, 90}, Case{MoveDirection::Left, 180},
                   Case{MoveDirection::Right, 0}}) {
        exit->SetMoveDirection(c.dir);
        // The direction is stored first and SetDirection then turns the gate to it, so the pair is
        // called in this order.
        exit->SetDirection();
        // Comparing forward vectors and not angles avoids a false difference between yaws such as
        // -90 and 270.
        const platform::Vec3 expected = platform::Quat::Euler(0, c.yaw, 0) * platform::Vec3::forward();
        platform::testing::ExpectNear(gate->transform().forward(), expected);
    }
}

TEST_F(CellsTest, IceOpensAtZeroOrBelowAndItsCounterKeepsShowingTheCount) {
    struct Case {
        int authored, set;
        bool lockedAfter, iceShownAfter;
        int shown;
    };
    // A count of 2 keeps the lock and the ice, while 0 and -2 both open it. The negative count is
    // shown as it is and not raised to 0.
    for (Case c : {Case{3, 2, true, true, 2}, Case{1, 0, false, false, 0}, Case{1, -2, false, false, -2}}) {
        BigCellIce* ice = Cell<BigCellIce>("Ice");
        GameObject* block = Make("Block", &ice->transform());
        auto* counter = Make("Count", &ice->transform())->AddComponent<Component::CountBlock>();
        ice->SetParts(block, counter);
        ice->AuthorCount(c.authored);
        Step();  // before the first frame the counter shows the authored count
        EXPECT_EQ(counter->_countBlock, c.authored);
        ice->SetCountUnlock(c.set);
        EXPECT_EQ(ice->IsLock(), c.lockedAfter) << c.set;
        EXPECT_EQ(block->activeSelf(), c.iceShownAfter) << c.set;
        EXPECT_EQ(counter->_countBlock, c.shown);
    }

    // Authored open: open from the start, though its ice stays as authored.
    BigCellIce* open = Cell<BigCellIce>("Open");
    GameObject* block = Make("Block", &open->transform());
    // No counter is given and no count authored, so the ice must manage without a counter. Being
    // open from the start does not hide the block; in the cases above that came with
    // SetCountUnlock.
    open->SetParts(block, nullptr);
    Step();
    EXPECT_FALSE(open->IsLock());
    EXPECT_TRUE(block->activeSelf());
}

class SmallCellTest : public CellsTest {
protected:
    void SetUp() override {
        // The base set-up comes first because Small creates its objects in the world.
        CellsTest::SetUp();
        centre = Small({1, 1});
        for (int i = 0; i < 4; ++i) around.push_back(Small({i, 0}));
        // The neighbours are handed over directly, so their positions play no part in these tests.
        centre->UploadNeighborsInBoard({around.begin(), around.end()});
    }
    SmallCell* centre = nullptr;
    std::vector<SmallCell*> around;
};

// The result is true when at least one neighbour is free, whatever the name suggests. A box blocks
// just as a passenger does, so swapping one for the other at index 2 changes nothing.
TEST_F(SmallCellTest, IsCheckNullWhileSomeInBoardNeighbourIsFree) {
    for (SmallCell* c : around) c->IsCharacter = true;
    around[2]->IsCharacter = false;
    around[2]->IsWoodenBox = true;
    EXPECT_FALSE(centre->IsCheckNull());
    around[3]->IsCharacter = false;  // its passenger left
    EXPECT_TRUE(centre->IsCheckNull());
    // With no neighbours there is no free one, so the answer is false and not true by default.
    SmallCell* lonely = Small({5, 5});
    EXPECT_FALSE(lonely->IsCheckNull());
}

TEST_F(SmallCellTest, SelectCellShowsTheNotSelectedLookOnAnObstacle) {
    GameObject* on = Make("Select", &centre->transform());
    GameObject* off = Make("DisSelect", &centre->transform());
    // The selected look is the first argument and the not-selected look the second.
    centre->SetLooks(on, off);
    centre->SelectCell(true);
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());
    // The cell is asked to select itself again, but the obstacle flag now wins over the argument
    // and the two looks change places.
    centre->IsWoodenBox = true;
    centre->SelectCell(true);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
}

TEST_F(SmallCellTest, SinkEffectDipsOnceAtATimeAndOnlyOnAFreeCell) {
    const platform::Vec3 rest = centre->transform().localPosition();
    centre->IsCharacter = true;
    // An occupied cell ignores the trigger altogether, so the dip has to be asked for after the
    // passenger has gone.
    centre->TriggerSinkEffect();
    EXPECT_FALSE(centre->IsSinking());  // a passenger stands there

    centre->IsCharacter = false;  // it left
    centre->TriggerSinkEffect();
    EXPECT_TRUE(centre->IsSinking());
    Step(6);  // 0.1 s: well inside the dip
    EXPECT_LT(centre->transform().localPosition().y, rest.y);
    // The number of running tweens shows whether the second trigger was ignored; the position
    // alone could look right with two dips overlapping.
    const size_t tweens = platform::Tweens::Count();
    centre->TriggerSinkEffect();  // a second step within 0.3 s adds nothing
    EXPECT_EQ(platform::Tweens::Count(), tweens);
    // With the 6 frames above this makes 19 frames of 1/60 s, about 0.317 s, just past the end of
    // the dip.
    Step(13);  // past 0.3 s
    EXPECT_FALSE(centre->IsSinking());
    // The cell must return to its exact resting place, or repeated steps would let it drift.
    platform::testing::ExpectNear(centre->transform().localPosition(), rest);
}

}  // namespace
}  // namespace Game::Scripts::Grid
