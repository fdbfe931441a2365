/*
 * Turns a parsed LevelDef into live objects: big cells for rails and boards, small cells inside
 * the board cells, and the passengers, boxes, checkpoints and portals on them. Build drives it,
 * and the helpers above it each make one kind of object and hand its parts to the component on it.
 * Cells are first created and gathered in maps keyed by grid position, and are linked to their
 * neighbours in a second pass, because a link needs both ends to exist. The controller receives
 * the finished boards last and derives its own state from them. Sizes are fractions of the cell
 * size, so a level with larger cells scales as a whole.
 */
#include "_Game/Scripts/Data/LevelBoards.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "_Game/Scripts/Component/CheckPoint.h"
#include "_Game/Scripts/Component/CountBlock.h"
#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Data/LevelDef.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/GamePlay/CharacterNormal.h"
#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/BigCellPortal.h"
#include "_Game/Scripts/Grid/BigPortalTrain.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/Grid/WoodenBox.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shape.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"

namespace Game::Scripts::Data {

using namespace Grid;
using platform::Color;
using platform::GameObject;
using platform::Int2;
using platform::Transform;
using platform::Vec3;

namespace {

// The name alone is the key: the colour counts the first time a name is asked for, and a later
// call with the same name and another colour gets the first material back. Two looks that differ
// in colour therefore need two names.
std::shared_ptr<platform::Material> Look(const std::string& name, Color color) {
    // Shared assets: one material per look for the whole run.
    static std::map<std::string, std::shared_ptr<platform::Material>> looks;
    // The lookup inserts a null pointer for a new name, and the reference lets the next line fill
    // that slot in place.
    auto& m = looks[name];
    if (!m) m = platform::Material::Create(name, color);
    return m;
}

/// A drawn part: its box (what it takes up, and what is drawn without art), look and art.
GameObject* Part(const std::string& name, Transform& parent, Vec3 local, Vec3 size, const std::string& look, Color color,
                 std::string art = {}) {
    GameObject* o = GameObject::Create(name, &parent);
    o->transform().setLocalPosition(local);
    auto* r = o->AddComponent<platform::MeshRenderer>();
    // The box is centred on the object's position, so callers pass half the height as the local y
    // of a part that should stand on its parent: the ice block is 0.4 cell tall and sits at 0.2.
    platform::Shape shape = platform::Shape::Box(size);
    shape.color = color;
    r->setShape(shape);
    r->setMaterial(Look(look, color));
    r->setArt(std::move(art));
    return o;
}

Component::CountBlock* Counter(Transform& parent, float cs) {
    GameObject* o = GameObject::Create("Count", &parent);
    // Half a cell above the parent's origin is the starting height; MakePortalTrain moves its
    // counter afterwards because its badge already sits high.
    o->transform().setLocalPosition({0, 0.5f * cs, 0});
    // The counter turns itself, and its text with it, to the camera.
    auto* text = o->AddComponent<platform::WorldText>();
    text->setCharacterSize(0.012f * cs);  // 36 pt: about 0.43 cell tall
    auto* counter = o->AddComponent<Component::CountBlock>();
    counter->txtCountBlock = text;
    return counter;
}

/// The cell's object, placed at the cell's centre and registered as the cell's placed tile.
template <class T>
T* MakeCell(RuleController::GridGlobal& level, Int2 cell) {
    // The object is put in place and registered before its cell component is added, so the
    // component begins on an object that already stands at its final position. The object belongs
    // to the level's container, and the returned pointer is for wiring it up.
    GameObject* o = GameObject::Create("Cell " + cell.ToString(), &level.Container());
    o->transform().setPosition(level.GetWorldCenterOfCell(cell));
    o->transform().setRotation(platform::Quat::identity());
    level.placedTileList().push_back({cell, platform::Ref<GameObject>(o)});
    return o->AddComponent<T>();
}

/// A passenger's parts on its object: the body it is drawn with and the animator of its walk.
GamePlay::Character* FillPassenger(GameObject& o, ColorType color, bool hidden, float size) {
    // A hidden passenger differs in its component class and its art; body size, animator states
    // and the calls below are the same for both kinds.
    GamePlay::Character* character = hidden ? static_cast<GamePlay::Character*>(o.AddComponent<GamePlay::CharacterMystic>())
                                            : o.AddComponent<GamePlay::CharacterNormal>();
    GameObject* body = GameObject::Create("Body", &o.transform());
    // The body is 0.7 of the size tall and centred at 0.35, so its feet are at the passenger's own
    // origin.
    body->transform().setLocalPosition({0, 0.35f * size, 0});
    auto* renderer = body->AddComponent<platform::SkinnedMeshRenderer>();
    renderer->setShape(platform::Shape::Box({0.5f * size, 0.7f * size, 0.5f * size}));
    renderer->setArt(hidden ? "figure-hidden" : "figure");
    auto* animator = body->AddComponent<platform::Animator>();
    animator->AddState("Idle", 1, true);
    animator->AddState("Walk", 0.5f, true);
    animator->AddBool("IsMoving");
    // Colour, renderer and animator are handed over before the material is loaded, since the
    // material is chosen for a colour and shown by a renderer.
    character->Author(color, renderer, animator);
    character->LoadMaterial();
    return character;
}

GamePlay::Character* MakePassenger(SmallCell& cell, const BoardDef::Passenger& def, float size) {
    GameObject* o = GameObject::Create("Passenger", &cell.transform());
    return FillPassenger(*o, def.color, def.hidden, size);
}

/// The template a portal releases its passengers from; the portal gives each its colour.
platform::Prefab PortalPassenger(float size) {
    // The lambda keeps its own copy of the size, because it runs when the portal makes a
    // passenger, long after this call has returned. ColorType::None is a placeholder until the
    // portal sets a colour.
    return platform::Prefab("Passenger", [size](GameObject& root) { FillPassenger(root, ColorType::None, false, size); });
}

/// A portal train on its rail cell: a shaded pad under a frame that stands above the cars, open
/// on the side its trains leave by, with its counter on a badge in a back corner (the model looks
/// along its +X).
BigCell* MakePortalTrain(RuleController::GridGlobal& level, const LevelDef::PortalTrain& def, float cs) {
    auto* portal = MakeCell<BigPortalTrain>(level, def.cell);
    portal->SetRail(true);
    const Color frame = Color::FromBytes(40, 110, 120);
    GameObject* model = Part("Portal", portal->transform(), {0, 0.015f * cs, 0}, {0.96f * cs, 0.03f * cs, 0.96f * cs},
                             "Portal train", frame, "portal-train");
    // Heights are measured from the model's origin: the frame is centred at 0.62 cell and 0.06
    // thick, so its top is at 0.65. The badge at 0.64 plus the counter's 0.05 puts the number at
    // 0.69, just above the frame.
    const float top = 0.62f * cs;
    Part("Frame", model->transform(), {0, top, 0}, {0.96f * cs, 0.06f * cs, 0.96f * cs}, "Portal train", frame,
         "portal-train-frame");
    GameObject* badge = GameObject::Create("Badge", &model->transform());
    badge->transform().setLocalPosition({-0.27f * cs, top + 0.02f * cs, 0.27f * cs});
    Component::CountBlock* counter = Counter(badge->transform(), cs);
    // Replaces the half-cell height that Counter gave it.
    counter->transform().setLocalPosition({0, 0.05f * cs, 0});
    portal->SetParts(&model->transform(), counter);
    portal->Author(def.facing, def.colors);
    return portal;
}

// Makes one board cell of the kind the map drew, then adds the floor and border that all kinds
// share. The small cells are added later by Build; the number of them per side is needed here just
// to size a portal's passengers.
BigCell* MakeBoardCell(RuleController::GridGlobal& level, const BoardDef::Cell& def, float cs, int smallCells) {
    BigCell* cell = nullptr;
    switch (def.kind) {
        case BoardDef::Kind::Plain: cell = MakeCell<BigCell>(level, def.cell); break;
        case BoardDef::Kind::Exit: {
            auto* exit = MakeCell<BigCellExit>(level, def.cell);
            GameObject* gate = Part("Gate", exit->transform(), {0, 0.1f * cs, 0}, {0.9f * cs, 0.2f * cs, 0.3f * cs},
                                    "Gate", Color::FromBytes(120, 110, 100), "gate");
            auto* renderer = gate->GetComponent<platform::MeshRenderer>();
            auto off = Look("Gate off", Color::FromBytes(90, 90, 90));
            // The renderer gets both materials in a list, its own look first and the unlit one
            // second, and the exit is given the lit and unlit looks to switch between.
            renderer->setSharedMaterials({renderer->material(), off});
            exit->SetParts(&gate->transform(), {renderer}, Look("Gate on", Color::FromBytes(250, 220, 90)), off);
            exit->SetMoveDirection(def.facing);
            // The gate's trigger straddles the edge it opens onto, reaching a quarter cell into the
            // rail cell: a car standing or passing there lights it, a car on the next rail cell not.
            const bool alongX = def.facing == MoveDirection::Left || def.facing == MoveDirection::Right;
            const Int2 out = ToVec(def.facing);
            auto* trigger = exit->gameObject().AddComponent<platform::BoxCollider>();
            trigger->setIsTrigger(true);
            // With a cell size of 1 and an outward step of (1, 0), the centre is at x 0.5, which
            // is the cell's edge, and the depth of 0.5 covers x 0.25 to 0.75. The grid's y becomes
            // the world's z.
            trigger->setCenter({0.5f * cs * static_cast<float>(out.x), 0.1f * cs, 0.5f * cs * static_cast<float>(out.y)});
            trigger->setSize(alongX ? Vec3{0.5f * cs, 0.2f * cs, 0.9f * cs} : Vec3{0.9f * cs, 0.2f * cs, 0.5f * cs});
            cell = exit;
            break;
        }
        case BoardDef::Kind::Ice: {
            auto* ice = MakeCell<BigCellIce>(level, def.cell);
            GameObject* block = Part("Ice", ice->transform(), {0, 0.2f * cs, 0}, {0.96f * cs, 0.4f * cs, 0.96f * cs},
                                     "Board ice", Color(0.7f, 0.9f, 1.0f, 0.6f), "ice");
            // The counter hangs on the block, not on the cell, so it goes wherever the block goes.
            ice->SetParts(block, Counter(block->transform(), cs));
            ice->AuthorCount(def.count);
            cell = ice;
            break;
        }
        case BoardDef::Kind::Portal: {
            auto* portal = MakeCell<BigCellPortal>(level, def.cell);
            // The model looks along its +X, the side its groups slide out by.
            GameObject* model = Part("Portal", portal->transform(), {0, 0.02f * cs, 0}, {0.94f * cs, 0.04f * cs, 0.94f * cs},
                                     "Portal", Color::FromBytes(120, 70, 160), "portal");
            portal->SetParts(&model->transform(), Counter(model->transform(), cs));
            portal->Author(def.facing, def.colors);
            // A released passenger is as large as one small cell of this board, the same size
            // Build gives to the passengers drawn on it: a cell of 1 with 3 small cells a side
            // gives one third.
            portal->SetCharacter(PortalPassenger(cs / static_cast<float>(smallCells)));
            cell = portal;
            break;
        }
    }
    // The floor spans heights -0.04 to 0, so its top is level with the cell's origin. The border
    // lies directly under it, from -0.06 to -0.04, and is slightly wider, which leaves a rim of
    // 0.01 cell showing on each side.
    Part("Floor", cell->transform(), {0, -0.02f * cs, 0}, {0.98f * cs, 0.04f * cs, 0.98f * cs}, "Board",
         Color::FromBytes(228, 222, 205));
    GameObject* border = Part("Border", cell->transform(), {0, -0.05f * cs, 0}, {1.0f * cs, 0.02f * cs, 1.0f * cs},
                              "Board border", Color::FromBytes(150, 140, 120));
    cell->SetObjVisual(border);
    return cell;
}

}  // namespace

// Works in two passes, creation and then linking. The def is taken as already checked, as
// LevelFile::Parse leaves it; here a passenger, box or border rail whose cell is not found is
// passed over without a message.
void LevelBoards::Build(RuleController::GridGlobal& level, const LevelDef& def) {
    // A level with rails alone gets no big cells and no BoardController, so code that looks for
    // either must allow for their absence.
    if (def.boards.empty() && def.portalTrains.empty()) return;
    const float cs = level.CellSize();
    auto* controller = level.gameObject().AddComponent<BoardController>();
    Transform& boardsParent = GameObject::Create("Boards", &level.transform())->transform();
    level.AuthorBoards(controller, &boardsParent);

    // Every rail and board cell is a big cell of the level grid.
    std::unordered_map<Int2, BigCell*> big;
    // Portal trains go in first. Each one is itself the big cell of its rail, and the rail loop
    // below skips cells that are already taken, so no cell gets two objects.
    for (const auto& p : def.portalTrains) big[p.cell] = MakePortalTrain(level, p, cs);
    for (Int2 r : def.rails) {
        if (big.count(r)) continue;
        BigCell* rail = MakeCell<BigCell>(level, r);
        rail->SetRail(true);
        big[r] = rail;
    }
    struct Built {
        Board* board;
        std::unordered_map<Int2, SmallCell*> fine;
        std::vector<SmallCell*> order;  // reading order
    };
    std::vector<Built> built;
    std::unordered_map<Int2, std::vector<SmallCell*>> children;
    for (size_t b = 0; b < def.boards.size(); ++b) {
        const BoardDef& bd = def.boards[b];
        GameObject* o = GameObject::Create("Board " + std::to_string(b), &boardsParent);
        Built entry{o->AddComponent<Board>(), {}, {}};
        // Must be at least 1: it divides the cell size here and is the modulus in the linking
        // pass.
        const int n = bd.smallCells;
        const float step = cs / static_cast<float>(n);
        // The origin is the lower-left corner of the bounding box, taken separately for x and y,
        // so it need not be a cell of the board: cells (0, 3) and (1, 2) give (0, 2).
        Int2 lo = bd.cells.empty() ? Int2{} : bd.cells.front().cell;
        for (const auto& c : bd.cells) {
            lo = {std::min(lo.x, c.cell.x), std::min(lo.y, c.cell.y)};
            BigCell* cell = MakeBoardCell(level, c, cs, n);
            // A map cell is either a rail or a board cell. If a def named one cell as both, this
            // would replace the rail's entry and the rail object would be left without links.
            big[c.cell] = cell;
            entry.board->AddParentBigCell(c.cell, cell);
            // Children in reading order: top row of the block first.
            auto& kids = children[c.cell];
            for (int ly = n - 1; ly >= 0; --ly)
                for (int lx = 0; lx < n; ++lx) {
                    GameObject* so = GameObject::Create("Small " + Int2{lx, ly}.ToString(), &cell->transform());
                    // Small cells are centred within their share of the big cell: with a cell size
                    // of 1 and 2 a side, the step is 0.5 and the offsets are -0.25 and 0.25.
                    so->transform().setLocalPosition({(static_cast<float>(lx) + 0.5f) * step - 0.5f * cs, 0,
                                                      (static_cast<float>(ly) + 0.5f) * step - 0.5f * cs});
                    auto* small = so->AddComponent<SmallCell>();
                    small->SetParentCell(cell);
                    kids.push_back(small);
                    // Small cells are keyed by their position on the fine grid of the whole level,
                    // the same coordinates that passengers and boxes are given in.
                    entry.fine[bd.Fine(c.cell, {lx, ly})] = small;
                }
        }
        entry.board->SetOrigin(lo);
        // The board's small cells in reading order over the whole board.
        std::vector<Int2> keys;
        for (const auto& [p, cell] : entry.fine) keys.push_back(p);
        // The hash map yields its keys in no set order, so they are sorted to make the order of
        // AddCellBoard calls the same on each run: higher y first, then lower x.
        std::sort(keys.begin(), keys.end(), [](Int2 a, Int2 b) { return a.y != b.y ? a.y > b.y : a.x < b.x; });
        for (Int2 p : keys) {
            entry.board->AddCellBoard(p, entry.fine[p]);
            entry.order.push_back(entry.fine[p]);
        }
        for (const auto& p : bd.passengers)
            if (auto it = entry.fine.find(p.fine); it != entry.fine.end()) MakePassenger(*it->second, p, step);
        for (Int2 p : bd.boxes)
            if (auto it = entry.fine.find(p); it != entry.fine.end()) {
                GameObject* box = Part("Box", it->second->transform(), {0, 0.3f * step, 0}, {0.7f * step, 0.6f * step, 0.7f * step},
                                       "Wooden box", Color::FromBytes(150, 100, 55), "crate");
                box->AddComponent<WoodenBox>();
            }
        for (Int2 c : bd.checkpoints) {
            GameObject* point = GameObject::Create("CheckPoint", &o->transform());
            // Checkpoints are given in level-grid cells, so the world position is set although the
            // object hangs under the board.
            point->transform().setPosition(level.GetWorldCenterOfCell(c) + Vec3(0, 0.05f * cs, 0));
            auto* marker = point->AddComponent<Component::CheckPoint>();
            GameObject* look = Part("Visual", point->transform(), {}, {0.6f * cs, 0.02f * cs, 0.6f * cs}, "Checkpoint",
                                    Color::FromBytes(255, 255, 255), "checkpoint");
            marker->SetVisual(&look->transform());
            entry.board->AddCheckPoint(marker);
        }
        built.push_back(std::move(entry));
    }

    // Links as the editor sets them: neighbours first, so SetNote sees the final ones.
    auto at = [&big](Int2 p) -> CellBase* {
        auto it = big.find(p);
        return it == big.end() ? nullptr : it->second;
    };
    // The hash map's order does not matter here, because each step reads finished maps. A
    // neighbour may be a rail, another board's cell or null at the edge. Rail cells have no
    // children and pass null to SetNote.
    for (const auto& [p, cell] : big) {
        cell->SetNeighbor(at(p + Int2::up()), at(p + Int2::down()), at(p + Int2::right()), at(p + Int2::left()));
        auto kids = children.find(p);
        cell->SetNote(p, kids == children.end() ? nullptr : &kids->second);
        cell->SetActivateVisual();
        // Directions are set after the same cell has its neighbours and note.
        if (auto* exit = dynamic_cast<BigCellExit*>(cell)) exit->SetDirection();
        if (auto* portal = dynamic_cast<BigCellPortal*>(cell)) portal->SetDirection();
        if (auto* portal = dynamic_cast<BigPortalTrain*>(cell)) portal->SetDirection();
    }
    for (size_t b = 0; b < built.size(); ++b) {
        // built was filled one entry per board in the same order, so one index serves both lists.
        const BoardDef& bd = def.boards[b];
        Built& entry = built[b];
        auto fine = [&entry](Int2 p) -> CellBase* {
            auto it = entry.fine.find(p);
            return it == entry.fine.end() ? nullptr : it->second;
        };
        const int n = bd.smallCells;
        // Small cells look for neighbours in their own board's map alone, so one at the rim gets
        // null even when a rail or another board lies beside it.
        for (const auto& [p, small] : entry.fine) {
            small->SetNeighbor(fine(p + Int2::up()), fine(p + Int2::down()), fine(p + Int2::right()),
                               fine(p + Int2::left()));
            // The position within the big cell. Adding n before the second remainder keeps it from
            // going negative, since the remainder of a negative number is negative or zero: with n
            // = 3, 5 gives 2 and -1 also gives 2.
            small->SetNote({((p.x % n) + n) % n, ((p.y % n) + n) % n}, nullptr);
        }
        for (Int2 r : bd.borderRails)
            if (auto it = big.find(r); it != big.end()) entry.board->AddBorderRail(r, it->second);
        controller->AddBoard(entry.board);
    }
    // Called once, after each board has its cells, checkpoints, border rails and links, because
    // the boards' derived state is worked out from these.
    controller->LoadBoards();
}

}  // namespace Game::Scripts::Data
