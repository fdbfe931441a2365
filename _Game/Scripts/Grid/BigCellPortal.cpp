/*
 * Feeds passengers from a queue of colours onto the board, one group at a time. SpawnCharacter
 * fills the portal's own small cells with the front colour, CheckMove slides that group into the
 * facing cell, and OnSlideDone spawns the next group and tells the trains. _isRun spans the slide,
 * so a second one cannot start before the first has finished. A blocked facing cell stops the
 * cycle until CheckMove is called again.
 */
#include "_Game/Scripts/Grid/BigCellPortal.h"

#include "_Game/Scripts/Component/CountBlock.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts::Grid {

using GamePlay::Character;
using platform::Ref;
using platform::Vec3;

void BigCellPortal::Author(MoveDirection direction, std::vector<ColorType> queue) {
    moveDirection = direction;
    colors = std::move(queue);
}

void BigCellPortal::SetParts(platform::Transform* model, Scripts::Component::CountBlock* counter) {
    visual = model;
    countBlock = counter;
}

platform::Transform* BigCellPortal::Visual() const { return visual.get(); }
Scripts::Component::CountBlock* BigCellPortal::CountBlock() const { return countBlock.get(); }
Board* BigCellPortal::BoardPortal() const { return board.get(); }

void BigCellPortal::Start() {
    BigCell::Start();
    auto* level = RuleController::GridGlobal::Instance();
    // The lookup uses currentNode, so SetNote must have run before Start.
    if (BoardController* boards = level ? level->Board() : nullptr) board = boards->GetBoard(currentNode);
    // Set before SpawnCharacter takes a colour, so the number includes the waiting group: a queue
    // of 3 shows 3 while 2 colours remain in the list, and after the first slide it shows 2.
    if (auto* counter = countBlock.get()) counter->_countBlock = static_cast<int>(colors.size());
    SpawnCharacter();
    CheckMove();
}

void BigCellPortal::SpawnCharacter() {
    // The old group has moved on by now. With an empty queue the list stays empty, which is what
    // makes CheckMove stop for good.
    charactersPortal.clear();
    if (colors.empty()) return;
    const ColorType color = colors.front();
    colors.erase(colors.begin());
    Board* b = board.get();
    if (!b || !character.valid()) return;
    for (const auto& ref : nodeChildren) {
        SmallCell* cell = ref.get();
        if (!cell) continue;
        const auto [found, pos] = b->GetCellPosition(cell);
        if (!found) continue;
        platform::GameObject* o = character.Instantiate(&cell->transform());
        Character* p = o ? o->GetComponent<Character>() : nullptr;
        if (!p) continue;
        // The four-argument form also sets the colour and its material, so the template's own
        // colour does not matter.
        p->SetCellCharacter(cell, pos, b, color);
        o->setName("Character_Portal_" + ToString(color));
        p->IsInPortal = true;
        b->AddCharacter(p);
        bool listed = false;
        for (const auto& c : charactersPortal) listed = listed || c.get() == p;
        if (!listed) charactersPortal.emplace_back(p);
    }
}

BigCell* BigCellPortal::GetBigCellNeighbours() const {
    CellBase* link = nullptr;
    switch (moveDirection) {
        case MoveDirection::Up:
            link = nodeUp.get();
            break;
        case MoveDirection::Down:
            link = nodeDown.get();
            break;
        case MoveDirection::Left:
            link = nodeLeft.get();
            break;
        case MoveDirection::Right:
            link = nodeRight.get();
            break;
    }
    return dynamic_cast<BigCell*>(link);
}

// A cell without small cells passes this test, so CheckMove checks for that case itself.
// Passengers still sliding in block it too, because their cells are marked when the slide starts.
BigCell* BigCellPortal::IsCheckSlot() const {
    BigCell* target = GetBigCellNeighbours();
    if (!target) return nullptr;
    for (const auto& cell : target->NodeChildren())
        if (cell && cell->IsObstacle()) return nullptr;
    return target;
}

void BigCellPortal::CheckMove() {
    BigCell* target = IsCheckSlot();
    if (!target || target->NodeChildren().empty() || charactersPortal.empty() || _isRun) return;
    _isRun = true;
    _sequence.Kill();
    _sequence = platform::Tweens::NewSequence();
    _sequence.SetTarget(this);  // dies with the portal: a level unloaded mid-slide completes nothing

    // A speed of 0 or less would give no duration at all: the group then arrives at once.
    const float speed = Varno::DataScripts::GameConfig::Instance().MoveSpeedCharacter;
    const auto& cells = target->NodeChildren();
    // Passenger i goes to small cell i, so the shorter list sets the number of pairs: 4 passengers
    // and 9 cells give 4 moves.
    const size_t n = std::min(charactersPortal.size(), cells.size());
    for (size_t i = 0; i < n; ++i) {
        Character* p = charactersPortal[i].get();
        SmallCell* cell = cells[i].get();
        if (!p || p->HasTrain || !cell) continue;
        // Parenting comes first, so local zero means the target cell and the local position is the
        // way still to go. An offset of (0,0,6) at speed 3 gives a slide of 2 s.
        p->transform().SetParent(&cell->transform());
        // Marked at the start of the slide, not on landing, so the place counts as taken while the
        // passenger is under way.
        cell->IsCharacter = true;
        p->transform().setLocalScale(Vec3::one());
        platform::Tweens::Kill(p);
        Board* b = board.get();
        const std::pair<bool, platform::Int2> known =
            b ? b->GetCellPosition(cell) : std::pair<bool, platform::Int2>{};
        if (!known.first) continue;
        const platform::Int2 pos = known.second;
        const float distance = p->transform().localPosition().magnitude();
        const float duration = speed > 0 ? distance / speed : 0;
        Ref<Character> passenger(p);
        Ref<SmallCell> to(cell);
        Ref<Board> on(b);
        // The passenger keeps its portal position and IsInPortal until it lands; the new cell is
        // recorded on completion. The Refs let a passenger that has vanished in the meantime be
        // skipped.
        auto move = platform::Tweens::LocalMove(p->transform(), Vec3::zero(), duration)
                        .SetEase(platform::Ease::Linear)
                        .OnComplete([passenger, to, on, pos] {
                            Character* c = passenger.get();
                            if (!c) return;
                            c->IsInPortal = false;
                            c->SetCellCharacter(to.get(), pos, on.get());
                        });
        // Inserted at time 0, the moves run side by side, so the sequence ends with the longest of
        // them.
        _sequence.Insert(0, move);
    }
    Ref<BigCellPortal> self(this);
    _sequence.OnComplete([self] {
        if (BigCellPortal* portal = self.get()) portal->OnSlideDone();
    });
}

void BigCellPortal::OnSlideDone() {
    // Cleared first, because CheckMove below returns while it is set. The counter is likewise
    // updated before SpawnCharacter shortens the queue.
    _isRun = false;
    if (auto* counter = countBlock.get()) counter->_countBlock = static_cast<int>(colors.size());
    SpawnCharacter();
    // Usually the group that has just arrived still fills the facing cell, so the new one waits
    // for a later CheckMove.
    if (IsCheckSlot()) CheckMove();
    // Trains already standing at the board may take the newcomers.
    auto* level = RuleController::GridGlobal::Instance();
    if (!level) return;
    // A copy of the list, so the loop stays valid even if ReloadBoard changes the level's trains.
    const std::vector<Ref<Train>> trains = level->Trains();
    for (const auto& ref : trains)
        if (Train* train = ref.get()) train->ReloadBoard();
}

void BigCellPortal::SetDirection() { TurnModelToFace(visual.get(), moveDirection); }

}  // namespace Game::Scripts::Grid
