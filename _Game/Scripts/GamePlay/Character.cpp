/*
 * Takes a passenger from its board cell to a train seat. Both GetPath overloads end in Route,
 * which orders and filters the end cells and then runs the search it was handed; they differ in
 * where that search looks. MovePath turns the resulting cells into a tweened walk, and JumpToSeat
 * adds the last hop and calls onSeated. PrepareMove frees the cell before a walk, and SetBackCell
 * takes it again. Other objects are held through Ref and tested for null before use, because they
 * may be gone when a tween callback runs in a later frame.
 */
#include "_Game/Scripts/GamePlay/Character.h"

#include <algorithm>
#include <limits>

#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Grid/BigCellIce.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/ExitRoutes.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/render/Animator.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::GamePlay {

using platform::Int2;
using platform::Ref;
using platform::Vec3;

void Character::Awake() { _transform = &transform(); }

Grid::SmallCell* Character::CellCharacter() const { return cellCharacter.get(); }
Grid::Board* Character::BoardCharacter() const { return boardCharacter.get(); }
platform::SkinnedMeshRenderer* Character::MeshRenderer() const { return meshRenderer.get(); }
platform::Animator* Character::GetAnimator() const { return animator.get(); }

void Character::Author(Scripts::ColorType color, platform::SkinnedMeshRenderer* renderer, platform::Animator* anim) {
    colorType = color;
    meshRenderer = renderer;
    animator = anim;
}

void Character::SetCellCharacter(Grid::SmallCell* cell, Int2 pos, Grid::Board* board) {
    cellCharacter = cell;
    position = pos;
    boardCharacter = board;
}

// The qualified call bypasses virtual dispatch, so an override of the three-argument form does not
// run here. LoadMaterial is still virtual and reads colorType, so it has to follow the assignment.
void Character::SetCellCharacter(Grid::SmallCell* cell, Int2 pos, Grid::Board* board, Scripts::ColorType color) {
    Character::SetCellCharacter(cell, pos, board);
    colorType = color;
    LoadMaterial();
}

void Character::LoadMaterial() {
    if (auto* renderer = meshRenderer.get()) renderer->setMaterial(Data::DataColor::Instance().GetMaterial(colorType));
}

void Character::UpdateCharacterNeighbors(const std::vector<Character*>& characters) {
    charactersNeighbors.assign(characters.begin(), characters.end());
}

Character::Path Character::GetPath(const std::vector<Int2>& posEnd, const std::vector<Int2>& posExit) const {
    const Grid::Board* board = boardCharacter.get();
    if (!board) return {};
    return Route(posEnd, posExit, [board](Int2 start, const std::vector<Int2>& ends) { return board->GetPathToFirst(start, ends); });
}

// The routes must belong to the passenger's own board, since positions mean nothing on another
// one. Asking Reaches first spares an unreachable passenger the sorting and filtering in Route.
Character::Path Character::GetPath(Grid::ExitRoutes& routes) const {
    if (!boardCharacter.get() || routes.board() != boardCharacter.get() || !routes.Reaches(position)) return {};
    return Route(routes.Ends().posEnds, routes.Ends().posExit,
                 [&routes](Int2 start, const std::vector<Int2>& ends) { return routes.GetPathToFirst(start, ends); });
}

// Both callers have checked that the board exists, so it is dereferenced here without another
// test.
Character::Path Character::Route(const std::vector<Int2>& posEnd, const std::vector<Int2>& posExit,
                                 const FirstWalk& firstWalk) const {
    const Grid::Board* board = boardCharacter.get();
    // The lock belongs to the big cell around the passenger's small cell. For other kinds of
    // parent the cast gives null and the route goes on.
    if (const Grid::SmallCell* cell = cellCharacter.get())
        if (const auto* ice = dynamic_cast<const Grid::BigCellIce*>(cell->ParentCell()); ice && ice->IsLock()) return {};
    // The sorted order survives the filter below and sets the preference of the search. It is
    // straight-line distance, so a near end with a long way round beats a farther end with a short
    // walk.
    const std::vector<Int2> ends = SortPosEnd(posEnd);
    const std::vector<Int2> exits = SortPosEnd(posExit);
    auto [found, candidates] = GetValidEndPositions(ends);
    if (!found) return {};
    // The first end with a route wins; one search answers them all.
    auto [k, route] = firstWalk(position, candidates);
    // A negative k means that no end could be reached. Otherwise k indexes candidates, not ends,
    // because the filter may have dropped entries.
    if (k < 0) return {};
    const Int2 end = candidates[static_cast<size_t>(k)];
    // Exits come nearest first, and the first one in the same column or row as the end closes the
    // route. For end (3,0), exit (4,1) is skipped because both coordinates differ, while (3,-1)
    // shares x = 3 and is taken.
    for (Int2 exit : exits) {
        if (exit.x != end.x && exit.y != end.y) continue;
        if (Grid::SmallCell* cell = board->GetSmallCell(exit)) route.emplace_back(cell);
        break;
    }
    return route;
}

std::vector<Int2> Character::SortPosEnd(const std::vector<Int2>& cells) const {
    const Grid::Board* board = boardCharacter.get();
    const Vec3 from = transform().position();
    std::vector<std::pair<float, Int2>> keyed;
    keyed.reserve(cells.size());
    for (Int2 p : cells) {
        const Grid::SmallCell* cell = board ? board->GetSmallCell(p) : nullptr;
        // Infinity sorts behind every real distance, so a position without a cell stays in the
        // list. Without a board all keys are infinite and the stable sort returns the input order.
        keyed.emplace_back(cell ? Vec3::Distance(from, cell->transform().position()) : std::numeric_limits<float>::infinity(), p);
    }
    // Stable: equal distances keep their list order, so runs repeat exactly.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Int2> out;
    out.reserve(keyed.size());
    for (const auto& [d, p] : keyed) out.push_back(p);
    return out;
}

// The passenger's own cell is accepted alone and without the obstacle test, so no walk to another
// end is considered. Otherwise the input order is kept and the first of equal positions stays:
// ends A, B, B with A blocked give just B.
std::pair<bool, std::vector<Int2>> Character::GetValidEndPositions(const std::vector<Int2>& possibleEnds) const {
    if (std::find(possibleEnds.begin(), possibleEnds.end(), position) != possibleEnds.end()) return {true, {position}};
    const Grid::Board* board = boardCharacter.get();
    std::vector<Int2> out;
    for (Int2 p : possibleEnds) {
        const Grid::SmallCell* cell = board ? board->GetSmallCell(p) : nullptr;
        if (cell && !cell->IsObstacle() && std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
    }
    if (out.empty()) return {false, {}};
    return {true, std::move(out)};
}

// cellCharacter is kept on purpose: SetBackCell needs it to return the passenger. The scale is set
// after detaching, so it no longer depends on a parent.
void Character::PrepareMove() {
    if (Grid::SmallCell* cell = cellCharacter.get()) cell->IsCharacter = false;
    transform().SetParent(nullptr);
    transform().setLocalScale(Vec3::one());
}

// Undoes PrepareMove through the cell reference kept there; without a cell nothing changes.
void Character::SetBackCell() {
    Grid::SmallCell* cell = cellCharacter.get();
    if (!cell) return;
    cell->IsCharacter = true;
    transform().SetParent(&cell->transform());
    transform().setLocalScale(Vec3::one());
}

// From (0,0,0) through (3,0,0) and (3,0,4) the result is 3 + 4 = 7. The first leg starts at the
// passenger, so one waypoint already has a length, and an empty list gives 0.
float Character::CalculateTotalDistance(const std::vector<Vec3>& waypoints) const {
    float total = 0;
    Vec3 last = transform().position();
    for (const Vec3& p : waypoints) {
        total += Vec3::Distance(last, p);
        last = p;
    }
    return total;
}

void Character::MovePath(const Path& path, PosCharacter* seat, TrainBody* trainBody, std::function<void()> onSeated) {
    auto* level = RuleController::GridGlobal::Instance();
    if (level) level->RemoveCharacter(this);
    // Earlier tweens of this passenger are stopped before new ones start, so two of them cannot
    // pull it different ways.
    platform::Tweens::Kill(this);
    Ref<PosCharacter> seatRef(seat);
    // With one cell or none there is nothing to walk. The seat becomes the parent before the jump,
    // as on the long way, because the landing sets a local position.
    if (path.size() <= 1) {
        if (seat) transform().SetParent(&seat->transform());
        JumpToSeat(seat, std::move(onSeated));
        return;
    }
    transform().SetParent(nullptr);
    std::vector<Vec3> waypoints;
    std::vector<Ref<Grid::SmallCell>> cells;
    for (const auto& ref : path) {
        // A cell gone since the route was found leaves a gap in the walk, not a hole in the list.
        if (const Grid::SmallCell* c = ref.get()) waypoints.push_back(c->transform().position());
        cells.push_back(ref);
    }
    const float speed = Varno::DataScripts::GameConfig::Instance().MoveSpeedCharacter;
    // The division needs a positive speed; otherwise a very short fixed time stands in. The train
    // body's duration stretches the walk instead of delaying it: 6 units at speed 3 take 2 s, and
    // a body duration of 0.5 makes that 2.5 s at a slower pace.
    float duration = speed > 0 ? CalculateTotalDistance(waypoints) / speed : 0.01f;
    if (trainBody) duration += trainBody->Duration();

    // The callbacks outlive this call, so they capture Refs and not this. lastPos is shared
    // because the update callback is not mutable yet has to carry the position from one frame to
    // the next.
    Ref<Character> self(this);
    auto lastPos = std::make_shared<Vec3>(transform().position());
    platform::Tweens::Path(transform(), waypoints, duration)
        .SetEase(platform::Ease::Linear)
        .OnUpdate([self, lastPos] {
            Character* c = self.get();
            if (!c) return;
            const Vec3 now = c->transform().position();
            Vec3 d = now - *lastPos;
            // Height is dropped so that the figure turns about the vertical axis and does not tilt
            // on uneven cells.
            d.y = 0;
            platform::Animator* anim = c->animator.get();
            // The limit is on the squared length, so the step must exceed 0.1 units: a step of
            // 0.05 gives 0.0025 and keeps the heading. This also keeps a zero vector away from
            // LookRotation.
            if (d.sqrMagnitude() > 0.01f && anim) {
                platform::Transform& t = anim->transform();
                // Turns part of the remaining angle in each such frame: at a frame time of 0.02 s
                // the factor is 0.4, so the figure eases into a corner.
                t.setRotation(platform::Quat::Slerp(t.rotation(), platform::Quat::LookRotation(d, Vec3::up()),
                                                    platform::Time::deltaTime() * 20));
            }
            *lastPos = now;
            if (anim) anim->SetBool("IsMoving", true);
        })
        .OnWaypoint([cells](int k) {
            if (k >= 0 && static_cast<size_t>(k) < cells.size())
                if (Grid::SmallCell* cell = cells[static_cast<size_t>(k)].get()) cell->TriggerSinkEffect();
        })
        .OnComplete([self, seatRef, onSeated = std::move(onSeated)]() mutable {
            // If the passenger is gone, the chain ends here and onSeated is not called.
            Character* c = self.get();
            if (!c) return;
            if (platform::Animator* anim = c->animator.get()) anim->SetBool("IsMoving", false);
            PosCharacter* s = seatRef.get();
            if (s) c->transform().SetParent(&s->transform());
            // Leftover tweens are killed before JumpToSeat starts the next one, so this call
            // cannot stop the jump itself.
            platform::Tweens::Kill(c);
            c->JumpToSeat(s, std::move(onSeated));
        });
}

void Character::JumpToSeat(PosCharacter* seat, std::function<void()> onSeated) {
    if (!seat) return;  // the seat's car is gone: nothing to land in
    Ref<Character> self(this);
    Ref<PosCharacter> seatRef(seat);
    // The target position is read once, at the start of the jump. A seat that moves meanwhile is
    // caught up with on landing.
    platform::Tweens::Jump(transform(), seat->transform().position(), 1, 1, 0.15f)
        .OnComplete([self, seatRef, onSeated = std::move(onSeated)] {
            Character* c = self.get();
            PosCharacter* s = seatRef.get();
            if (!c || !s) return;
            platform::Haptics::Play(platform::HapticPreset::LightImpact);
            s->IsCharacterDone = true;
            // Both callers have made the seat the parent, so local zero is the seat's origin
            // wherever the car stands now. IsCharacterDone is already set when onSeated runs, so
            // the callback can rely on it.
            c->transform().setLocalPosition(Vec3::zero());
            c->transform().setRotation(s->transform().rotation());
            if (onSeated) onSeated();
        });
}

}  // namespace Game::Scripts::GamePlay
