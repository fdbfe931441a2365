/*
 * Builds three demo scenes out of plain objects, with no scene files. Each builder sets up a
 * camera, makes its grid inactive, fills in the fields and only then wakes it, because waking
 * creates cells from those fields. The pathfinding scene adds a set-up step that runs after its
 * grids have their cells and changes them before navigation is baked. Prefabs here are functions
 * that dress an empty object, so they capture what they need by value.
 */
#include "com.quillmarsh.gridsystem/samples/SampleScenes.h"

#include <memory>

#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingCullingMask.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingModifier.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Pathfinding/PathfindingObstacle.h"
#include "com.quillmarsh.gridsystem/samples/Grid.h"
#include "com.quillmarsh.gridsystem/samples/Hex.h"
#include "com.quillmarsh.gridsystem/samples/HexGrid3d.h"
#include "com.quillmarsh.gridsystem/samples/MouseObjectPlacer.h"
#include "com.quillmarsh.gridsystem/samples/PathfindingGridSample.h"
#include "com.quillmarsh.gridsystem/samples/SceneSetUpStep.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace QM::GridSystem::Samples {
namespace {

using namespace platform;
using Pathfinding::PathfindingCullingMask;
using Pathfinding::PathfindingModifier;
using Pathfinding::PathfindingObstacle;
using Pathfinding::Samples::HexGrid3d;
using Pathfinding::Samples::PathfindingGridSample;
using Cell = Ref<GameObject>;

const Color kBackground = Color::FromBytes(40, 44, 52);
const Color kFloor = Color::FromBytes(206, 214, 222);
const Color kObstacle = Color::FromBytes(70, 78, 92);
const Color kAgent = Color::FromBytes(240, 132, 40);

void AddCamera(float orthographicSize) {
    GameObject* o = GameObject::Create("Main Camera");
    o->setTag(Camera::kMainCameraTag);
    // Looks straight down from a height of 30, so the far plane at 100 leaves the ground at height
    // 0 well within view.
    o->transform().SetPositionAndRotation(Vec3(0, 30, 0), Camera::TopDownRotation());
    auto* camera = o->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(orthographicSize);
    camera->setFarClipPlane(100);
    camera->setBackgroundColor(kBackground);
}

// The callers use -10 for floor tiles, 0 for placed things and 10 for agents, so an agent is drawn
// over the floor it stands on.
void AddShape(GameObject& o, const Shape& shape, int sortingOrder = 0) {
    auto* renderer = o.AddComponent<MeshRenderer>();
    renderer->setShape(shape);
    renderer->sortingOrder = sortingOrder;
}

/// A grid settled before it wakes, the way a scene file sets one: made inactive, then woken.
template <class G>
G* MakeGrid(const char* name, Int2 size, Vec3 position) {
    GameObject* o = GameObject::Create(name);
    // Must come before AddComponent, or the grid would wake with default settings. The caller has
    // to set its remaining fields and then call SetActive(true); until then the grid stays asleep.
    o->SetActive(false);
    o->transform().setPosition(position);
    G* grid = o->AddComponent<G>();
    typename G::Settings settings;
    settings.gridSize = size;
    grid->Configure(settings);
    return grid;
}

/// The clickable ground of a rectangular grid with a tile drawn on every cell (the tiles are
/// decoration, not grid objects), on a layer of its own.
void AddGround(GridSystem<Cell>& grid, int layer) {
    Int2 size = grid.GridSize();
    float cs = grid.CellSize();
    GameObject* ground = GameObject::Create("Ground", &grid.transform());
    ground->setLayer(layer);
    auto* box = ground->AddComponent<BoxCollider>();
    // One box covers all the cells, so a click in the gap between two tiles still lands. It is 0.1
    // thick and centred 0.05 down, which puts its top at the grid's own height.
    box->setSize(Vec3(static_cast<float>(size.x) * cs, 0.1f, static_cast<float>(size.y) * cs));
    box->setCenter(Vec3(0, -0.05f, 0));
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y) {
            GameObject* tile = GameObject::Create("Tile", &ground->transform());
            // Lowered by half the tile's 0.1 thickness, so its top face is level with the cell's
            // position. The width of 0.92 of a cell leaves a thin gap that shows the grid lines.
            tile->transform().setPosition(grid.GetWorldPosition(x, y, true) - Vec3(0, 0.05f, 0));
            AddShape(*tile, Shape::Box(Vec3(0.92f * cs, 0.1f, 0.92f * cs), kFloor), -10);
        }
}

PathfinderAgent3D* MakeAgent(const char* name, Vec3 position) {
    GameObject* o = GameObject::Create(name);
    o->transform().setPosition(position);
    AddShape(*o, Shape::Cylinder(0.6f, 1, kAgent), 10);
    auto* agent = o->AddComponent<PathfinderAgent3D>();
    agent->setMoveSpeed(4);
    return agent;
}

/// A flat hexagon-sized tile with a collider the clicks land on; walkable for every agent.
Prefab HexTile(const char* name, Color color) {
    return Prefab(name, [color](GameObject& o) {
        AddShape(o, Shape::Cylinder(0.92f, 0.1f, color), -10);
        // Each tile brings its own collider, so the hexagonal grid needs no AddGround call for
        // clicks to land.
        o.AddComponent<BoxCollider>()->setSize(Vec3(0.86f, 0.1f, 0.86f));
        o.AddComponent<PathfindingModifier>();
    });
}

}  // namespace

// Ties each scene name to its builder; the builder is passed as a function and is not run here.
void SampleScenes::Register(SceneManager& scenes) {
    scenes.RegisterScene(kRingFill, BuildRingFill);
    scenes.RegisterScene(kPathfinding, BuildPathfinding);
    scenes.RegisterScene(kObjectPlacement, BuildObjectPlacement);
}

void SampleScenes::BuildRingFill(Scene&) {
    AddCamera(9);
    // Both orientations, filled four rings deep from their centres.
    struct Layout {
        const char* name;
        Hex::HexOrientation orientation;
        Vec3 position;
        Color color;
    };
    const Layout layouts[] = {
        {"FlatTopHex", Hex::HexOrientation::FlatTop, Vec3(0, 0, 4.5f), Color::FromBytes(96, 180, 230)},
        {"PointyTopHex", Hex::HexOrientation::PointyTop, Vec3(0, 0, -4.5f), Color::FromBytes(120, 200, 120)}};
    for (const Layout& l : layouts) {
        Hex* hex = MakeGrid<Hex>(l.name, {9, 9}, l.position);
        hex->SetOrientation(l.orientation);
        // DrawBFS copies while the ring is below x, so 4 fills rings 0 to 3 around the centre cell
        // (4, 4): 1 + 6 + 12 + 18 = 37 cells of the 9 by 9 grid.
        hex->x = 4;
        // A local copy, so that the prefab's function holds its own colour and not a reference
        // into layouts, which ends with this function.
        Color color = l.color;
        hex->prefab =
            Prefab("HexCell", [color](GameObject& o) { AddShape(o, Shape::Cylinder(0.9f, 0.2f, color)); });
        // Waking comes last, since Hex::Awake reads x and prefab to fill the grid.
        hex->gameObject().SetActive(true);
    }
}

void SampleScenes::BuildPathfinding(Scene&) {
    AddCamera(12);
    // One mask is shared by the obstacles of both grids; the shared pointer in each prefab keeps
    // it alive after this function returns.
    auto obstacleMask = std::make_shared<const PathfindingCullingMask>("Obstacle");

    // Rectangular, in the upper half: one cell in ten blocked.
    auto* rect = MakeGrid<PathfindingGridSample>("PathfindingGridSample", {10, 10}, Vec3(0, 0, 5.5f));
    rect->obstaclePrefab = Prefab("Obstacle", [obstacleMask](GameObject& o) {
        AddShape(o, Shape::Box(Vec3(0.8f, 0.8f, 0.8f), kObstacle));
        o.AddComponent<BoxCollider>()->setSize(Vec3(0.8f, 0.8f, 0.8f));
        o.AddComponent<PathfindingObstacle>()->SetCullingMask(obstacleMask);
    });
    rect->gameObject().SetActive(true);
    AddGround(*rect, 0);
    PathfinderAgent3D* rectAgent = MakeAgent("RectAgent", Vec3::zero());
    rect->pathfinderAgent3D = rectAgent;
    // Hexagonal, in the lower half, with a wall of blocked cells across the middle.
    auto* hex = MakeGrid<HexGrid3d>("HexGrid3d", {10, 10}, Vec3(0, 0, -5.5f));
    // Set before waking, because CreateGridObject picks between the two tile templates by
    // orientation.
    hex->SetOrientation(HexGrid3d::HexOrientation::PointyTop);
    hex->flatTopPrefab = HexTile("FlatTopTile", Color::FromBytes(196, 220, 236));
    hex->pointyTopPrefab = HexTile("PointyTopTile", Color::FromBytes(200, 228, 200));
    hex->gameObject().SetActive(true);
    Prefab wall("HexWall", [obstacleMask](GameObject& o) {
        AddShape(o, Shape::Cylinder(0.8f, 0.8f, kObstacle));
        o.AddComponent<BoxCollider>()->setSize(Vec3(0.7f, 0.8f, 0.7f));
        o.AddComponent<PathfindingObstacle>()->SetCullingMask(obstacleMask);
    });
    PathfinderAgent3D* hexAgent = MakeAgent("HexAgent", Vec3::zero());
    hex->pathfinderAgent = hexAgent;

    // Once the cells are made (before the grids bake their navigation data at start): the rectangular
    // agent goes to the first free cell, and the hexagonal grid's middle row becomes a wall.
    Ref<PathfindingGridSample> rectRef(rect);
    Ref<HexGrid3d> hexRef(hex);
    Ref<PathfinderAgent3D> rectAgentRef(rectAgent), hexAgentRef(hexAgent);
    // The step is assigned after AddComponent returns, so it depends on the creation hook running
    // later in the scene load. The object is made last for the same reason: its turn comes after
    // the grids'.
    GameObject::Create("SetUp")->AddComponent<SceneSetUpStep>()->step = [=] {
        // Refs are captured instead of pointers, since any of these objects may be gone by the
        // time the step runs.
        PathfindingGridSample* r = rectRef.get();
        HexGrid3d* h = hexRef.get();
        if (!r || !h || !rectAgentRef || !hexAgentRef) return;
        Int2 size = r->GridSize();
        for (int i = 0; i < size.x * size.y; ++i) {
            Cell held;
            // Counts through y first, then x: in the 10 by 10 grid i = 23 gives (2, 3). If no cell
            // is free, the agent stays where it was made.
            Int2 c{i / size.y, i % size.y};
            if (!r->TryGetGridObject(c.x, c.y, held)) {
                rectAgentRef->transform().setPosition(r->GetWorldPosition(c.x, c.y, true));
                break;
            }
        }
        hexAgentRef->transform().setPosition(h->GetWorldPosition(0, 0, true));
        // The first and last columns are left out, so with 10 columns the wall covers x = 1 to 8
        // and a way round stays open at x = 0 and x = 9.
        for (int x = 1; x < h->GridSize().x - 1; ++x) {
            // The walkable tile is taken out and destroyed first, so the wall piece replaces it
            // instead of sharing the cell.
            GameObject::Destroy(h->RemoveGridObject(x, 5).get());
            h->AddGridObject(x, 5, Cell(wall.Instantiate(h->GetWorldPosition(x, 5, true), Quat::identity())),
                             true);
        }
    };
}

void SampleScenes::BuildObjectPlacement(Scene&) {
    AddCamera(8);
    Grid* grid = MakeGrid<Grid>("Grid", {8, 8}, Vec3::zero());
    grid->gameObject().SetActive(true);
    AddGround(*grid, kGroundLayer);
    auto* placer = GameObject::Create("MouseObjectPlacer")->AddComponent<MouseObjectPlacer>();
    placer->grid = grid;
    // The two masks keep the clicks apart: the placing ray passes through placed objects to the
    // ground, and the deleting ray ignores the ground.
    placer->gridLayer = LayerMask::Bit(kGroundLayer);
    placer->objectLayer = LayerMask::Bit(kPlacedLayer);
    placer->objectToPlace = Prefab("PlacedObject", [](GameObject& o) {
        // Without this layer the deleting ray would not find the copy.
        o.setLayer(kPlacedLayer);
        AddShape(o, Shape::Box(Vec3(0.7f, 0.7f, 0.7f), Color::FromBytes(220, 90, 90)));
        o.AddComponent<BoxCollider>()->setSize(Vec3(0.7f, 0.7f, 0.7f));
    });
}

}  // namespace QM::GridSystem::Samples
