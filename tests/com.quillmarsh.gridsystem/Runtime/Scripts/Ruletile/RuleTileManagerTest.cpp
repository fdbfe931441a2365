/*
 * Checks a tile layer's two records against the objects in the scene: the ordered list of placed
 * entries and the index from cell to tile. Enabling a layer rebuilds the index from the list;
 * painting and deleting then change both, asking the rule for a template and a turn per cell. A
 * stub rule logs its questions, which shows what cells were re-tiled and what neighbourhood the
 * rule was given. A replaced tile lives until the frame ends, so tests take a Ref to it first and
 * call Step before expecting that Ref to be empty.
 */
#include <memory>
#include <vector>

#include "com.quillmarsh.gridsystem/GridFixture.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTileManager.h"
#include "platform/ExpectVec.h"
#include "platform/core/Prefab.h"

namespace {

using platform::GameObject;
using platform::Int2;
using platform::Prefab;
using platform::Quat;
using platform::Ref;
using platform::Vec3;
using platform::testing::ExpectNear;
using QM::GridSystem::Ruletile::BaseRuleTile;
using QM::GridSystem::Ruletile::RuleTileManager;
using QM::GridSystem::Ruletile::RuleTilePrefabResult;

/// Answers its template turned 90° per occupied neighbour (of all eight), and records each question.
class CountingRule : public BaseRuleTile {
public:
    Prefab prefab;
    // Mutable because the rule is asked through a const call. Both logs grow by one per question,
    // so entry i of each describes the same question as long as they are cleared together.
    mutable std::vector<Int2> asked;
    mutable std::vector<int> occupied;

    RuleTilePrefabResult GetPrefabForPosition(int x, int y, const PlacedTiles& placedTiles,
                                              const SelectedCells& selectedCells) const override {
        int count = 0;
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy) {
                Int2 n{x + dx, y + dy};
                // A neighbour that is both placed and selected counts once. The offset (0, 0) is
                // skipped so that a tile being repainted does not count itself.
                if ((dx || dy) && (placedTiles.contains(n) || selectedCells.contains(n))) ++count;
            }
        asked.push_back({x, y});
        occupied.push_back(count);
        // One neighbour gives 90° and three give 270°, but four make a full turn and look like
        // none; tests that need the exact number read the occupied log.
        return {prefab, Quat::Euler(0, 90.0f * count, 0)};
    }
};

/// Destroys its target at once from its creation hook.
class Wrecker : public platform::Component {
public:
    // Held as a Ref so that a target already destroyed reads as empty and the hook then does
    // nothing.
    Ref<GameObject> target;
    void Awake() override {
        if (target) GameObject::DestroyImmediate(target.get());
    }
};

// Lifts the list removal to public so that a test can call it alone, with neither the index nor
// the rule taking part.
class Layer : public RuleTileManager {
public:
    using RuleTileManager::RemoveFromPlacedTileList;
};

class RuleTileManagerTest : public QM::GridSystem::testing::GridFixture {
protected:
    void SetUp() override {
        GridFixture::SetUp();
        // The builder runs for each copy, so the counter tells how many tiles were instantiated. A
        // scale other than 1 makes it visible if a copy loses the template's local values.
        tile = Prefab("Tile", [this](GameObject& root) {
            ++copies;
            root.transform().setLocalScale({2, 2, 2});
        });
        rule = std::make_shared<CountingRule>();
        rule->prefab = tile;
    }

    /// A 3 × 3 layer with the counting rule; inactive when its list is still to be authored.
    Layer* MakeLayer(bool active = true, Vec3 position = {}) {
        GameObject* o = Make("Layer");
        // Activation is what reads the list, so the size and the rule have to be in place before
        // it. A caller that passes false can fill the list first and activate the layer itself.
        o->SetActive(false);
        o->transform().setPosition(position);
        Layer* layer = o->AddComponent<Layer>();
        Layer::Settings settings;
        settings.gridSize = {3, 3};
        layer->Configure(settings);
        layer->setRuleTile(rule);
        o->SetActive(active);
        return layer;
    }
    // The whole selection goes along with each cell, so the first tile painted already sees the
    // cells that are painted after it.
    void Paint(Layer& layer, const std::vector<Int2>& cells) {
        Layer::SelectedCells selected(cells.begin(), cells.end());
        for (Int2 cell : cells) layer.CreateOrUpdateTile(selected, cell);
    }
    // Keeps list order and duplicates, so comparisons with the result check both.
    static std::vector<Int2> Positions(const Layer& layer) {
        std::vector<Int2> out;
        for (const auto& entry : layer.placedTileList()) out.push_back(entry.position);
        return out;
    }

    Prefab tile;
    int copies = 0;
    std::shared_ptr<CountingRule> rule;
};

// Five entries go in. The destroyed one and the null one are dropped, which leaves three in the
// list but two in the index, because (1, 1) is listed twice.
TEST_F(RuleTileManagerTest, EnablingIndexesTheListDroppingEntriesWhoseObjectIsGone) {
    Layer* layer = MakeLayer(false);
    Ref<GameObject> a(Make("A")), dead(Make("Dead")), b(Make("B")), c(Make("C"));
    layer->placedTileList() = {{{1, 1}, a}, {{0, 0}, dead}, {{1, 1}, b}, {{2, 0}, c}, {{0, 2}, nullptr}};
    GameObject::DestroyImmediate(dead.get());

    layer->gameObject().SetActive(true);
    EXPECT_EQ(Positions(*layer), (std::vector<Int2>{{1, 1}, {1, 1}, {2, 0}}));
    EXPECT_EQ(layer->placedTileList()[1].tile, b);
    ASSERT_EQ(layer->placedTiles().size(), 2u);
    EXPECT_EQ(layer->placedTiles().at({1, 1}), a);  // the earliest live entry of a cell wins
    EXPECT_EQ(layer->placedTiles().at({2, 0}), c);
    EXPECT_TRUE(layer->GridArray().size() == 9 && !layer->GridArray()[0]);  // cells stay empty

    // Every re-enable starts again from the list.
    layer->gameObject().SetActive(false);
    // With a gone, b is the first live entry for (1, 1) and takes its place in the index.
    GameObject::DestroyImmediate(a.get());
    layer->gameObject().SetActive(true);
    EXPECT_EQ(layer->placedTiles().at({1, 1}), b);
    EXPECT_EQ(layer->placedTileList().size(), 2u);
}

TEST_F(RuleTileManagerTest, PaintingASelectedCellPlacesACopyAtItsCentreUnderTheContainer) {
    Layer* layer = MakeLayer(true, {10, 1, 0});
    GameObject* container = Make("Container");
    container->transform().setPosition({0, 5, 0});
    layer->SetContainer(&container->transform());

    Paint(*layer, {{2, 1}});
    ASSERT_EQ(layer->placedTileList().size(), 1u);
    GameObject* placed = layer->placedTiles().at({2, 1}).get();
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(layer->placedTileList()[0].tile, placed);
    EXPECT_EQ(placed->transform().parent(), &container->transform());
    // The middle cell (1, 1) lies at the layer's own (10, 1, 0), so (2, 1) is one unit further
    // along x. Were the position taken as local to the container at height 5, y would come out as
    // 6.
    ExpectNear(placed->transform().position(), {11, 1, 0});   // the cell's centre, whatever the parent
    ExpectNear(placed->transform().localScale(), {2, 2, 2});  // the template's local values
    EXPECT_EQ(placed->transform().rotation(), Quat::Euler(0, 0, 0));

    // Neighbours still being selected count as occupied; the new tile is turned as the rule says.
    Paint(*layer, {{0, 0}, {0, 1}});
    // The 0 is (2, 1), painted alone. (0, 0) then counts (0, 1) from the selection, and (0, 1)
    // counts (0, 0), which is placed and selected, once. (2, 1) is two columns away and adds to
    // neither.
    EXPECT_EQ(rule->occupied, (std::vector<int>{0, 1, 1}));
    EXPECT_EQ(layer->placedTiles().at({0, 1})->transform().rotation(), Quat::Euler(0, 90, 0));

    // Without a live container, tiles go under the layer itself.
    GameObject::DestroyImmediate(container);
    EXPECT_EQ(&layer->Container(), &layer->transform());
    Paint(*layer, {{1, 2}});
    EXPECT_EQ(layer->placedTiles().at({1, 2})->transform().parent(), &layer->transform());
}

TEST_F(RuleTileManagerTest, RepaintingReplacesTheTileAndAnUnselectedEmptyCellIsLeftAlone) {
    Layer* layer = MakeLayer();
    Paint(*layer, {{1, 1}});
    Ref<GameObject> old = layer->placedTiles().at({1, 1});

    layer->CreateOrUpdateTile({}, {0, 0});  // neither selected nor placed: the rule is not asked
    EXPECT_EQ(rule->asked.size(), 1u);

    layer->CreateOrUpdateTile({}, {1, 1});  // placed: re-tiled without being selected
    EXPECT_EQ(rule->asked.size(), 2u);
    Ref<GameObject> fresh = layer->placedTiles().at({1, 1});
    EXPECT_NE(fresh, old);
    // The entry is replaced and not appended, so the cell is still listed once.
    EXPECT_EQ(Positions(*layer), (std::vector<Int2>{{1, 1}}));
    EXPECT_EQ(layer->placedTileList()[0].tile, fresh);
    EXPECT_TRUE(old);  // destroyed at the end of the frame
    Step();
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh);
}

// An answer without a template is valid, unlike a missing rule: the old tile leaves both records
// at once, its object goes at the end of the frame and nothing takes its place.
TEST_F(RuleTileManagerTest, ARuleWithoutATemplateEmptiesTheCell) {
    Layer* layer = MakeLayer();
    Paint(*layer, {{1, 1}});
    Ref<GameObject> old = layer->placedTiles().at({1, 1});
    rule->prefab = Prefab();
    layer->CreateOrUpdateTile({}, {1, 1});
    EXPECT_TRUE(layer->placedTiles().empty());
    EXPECT_TRUE(layer->placedTileList().empty());
    Step();
    EXPECT_FALSE(old);
}

TEST_F(RuleTileManagerTest, DeletingCellsRetilesTheirSurvivingNeighbours) {
    Layer* layer = MakeLayer();
    Paint(*layer, {{0, 0}, {0, 1}, {1, 0}});
    Ref<GameObject> corner = layer->placedTiles().at({0, 0});
    Ref<GameObject> up = layer->placedTiles().at({0, 1});
    // Painting has already asked three questions; clearing both logs leaves just those caused by
    // the deletion.
    rule->asked.clear();
    rule->occupied.clear();

    layer->DeleteSelectedTiles({{0, 0}});
    // Only in-grid cells that still hold a tile are asked, in neighbour order, and (0, 0) is gone
    // from their neighbourhood; (1, 1) stays empty.
    EXPECT_EQ(rule->asked, (std::vector<Int2>{{0, 1}, {1, 0}}));
    // (0, 1) and (1, 0) touch diagonally, so each still counts the other.
    EXPECT_EQ(rule->occupied, (std::vector<int>{1, 1}));
    EXPECT_EQ(Positions(*layer), (std::vector<Int2>{{0, 1}, {1, 0}}));
    EXPECT_FALSE(layer->placedTiles().contains({0, 0}));
    EXPECT_FALSE(layer->placedTiles().contains({1, 1}));
    EXPECT_NE(layer->placedTiles().at({0, 1}), up);
    Step();
    EXPECT_FALSE(corner);
    EXPECT_FALSE(up);
    // Three copies from painting and two from re-tiling the neighbours.
    EXPECT_EQ(copies, 5);

    // The neighbours of (-1, 7) reach x = 0, but at y from 6 to 8, which is still beyond a 3 × 3
    // grid.
    layer->DeleteSelectedTiles({{-1, 7}});  // outside the grid: nothing to delete, nothing re-tiled
    EXPECT_EQ(rule->asked.size(), 2u);
}

// The layer stays inactive, so the list alone is at work. Of the two entries for (1, 1) the later
// one, b, goes; the others keep their order, and a cell that is not listed changes nothing.
TEST_F(RuleTileManagerTest, RemovingFromTheListTakesOnlyTheLastEntryOfTheCell) {
    Layer* layer = MakeLayer(false);
    Ref<GameObject> a(Make("A")), b(Make("B")), c(Make("C"));
    layer->placedTileList() = {{{1, 1}, a}, {{2, 2}, c}, {{1, 1}, b}};
    layer->RemoveFromPlacedTileList({1, 1});
    ASSERT_EQ(layer->placedTileList().size(), 2u);
    EXPECT_EQ(layer->placedTileList()[0].tile, a);
    EXPECT_EQ(layer->placedTileList()[1].tile, c);
    layer->RemoveFromPlacedTileList({0, 0});
    EXPECT_EQ(layer->placedTileList().size(), 2u);
}

TEST_F(RuleTileManagerTest, DeletingAllChildrenDestroysTheIndexedTilesAtOnce) {
    Layer* layer = MakeLayer(false);
    Ref<GameObject> a(Make("A")), b(Make("B")), c(Make("C"));
    layer->placedTileList() = {{{1, 1}, a}, {{1, 1}, b}, {{0, 2}, c}};
    layer->gameObject().SetActive(true);

    layer->DeleteAllChildren();
    // No Step comes before these checks: the objects have to be gone when the call returns, unlike
    // tiles replaced by painting.
    EXPECT_FALSE(a);
    EXPECT_FALSE(c);
    EXPECT_TRUE(b);  // only listed, never indexed: not destroyed, but its entry is cleared
    EXPECT_TRUE(layer->placedTileList().empty());
    EXPECT_TRUE(layer->placedTiles().empty());
}

TEST_F(RuleTileManagerTest, PaintingWithoutARuleReportsItAndKeepsTheTile) {
    Layer* layer = MakeLayer();
    Paint(*layer, {{1, 1}});
    Ref<GameObject> kept = layer->placedTiles().at({1, 1});
    layer->setRuleTile(nullptr);
    layer->CreateOrUpdateTile({}, {1, 1});
    // (0, 0) is empty, but deleting it sends its neighbour (1, 1) through re-tiling, and that path
    // must also keep the tile when there is no rule.
    layer->DeleteSelectedTiles({{0, 0}});
    Step();
    EXPECT_TRUE(kept);
    EXPECT_EQ(layer->placedTiles().at({1, 1}), kept);
    EXPECT_EQ(layer->placedTileList().size(), 1u);
    EXPECT_TRUE(log_.Contains("no rule tile to paint cell (1, 1)", platform::LogLevel::Error));
}

TEST_F(RuleTileManagerTest, ATileWhoseCreationDestroysTheLayerEndsTheRetiling) {
    Layer* layer = MakeLayer();
    Paint(*layer, {{0, 1}, {1, 0}});
    // The raw layer pointer dangles once the object is destroyed, so after the deletion the test
    // looks at this Ref alone.
    Ref<GameObject> layerObject(&layer->gameObject());
    // The target is assigned after AddComponent returns, so the creation hook has to run later
    // than the builder for the layer to be destroyed.
    rule->prefab =
        Prefab("Wrecker", [&](GameObject& root) { root.AddComponent<Wrecker>()->target = layerObject; });
    rule->asked.clear();

    layer->DeleteSelectedTiles({{0, 0}});  // re-tiling (0, 1) takes the layer away; (1, 0) is never reached
    EXPECT_FALSE(layerObject);
    EXPECT_EQ(rule->asked, (std::vector<Int2>{{0, 1}}));
}

}  // namespace
