/*
 * Runs one train on a rail grid: its chained movement, its boarding at a stop, its growth and its
 * departure. Update starts one boarding check per stop, and HandleInput clears the flags that hold
 * this back, so the next rest starts another. In a check, CheckBoard lists the candidates, Choose
 * moves them with a path into characterMove, and MoveCharacter matches them with seats, adding
 * body cars when seats run out. Passengers left without a seat set _loadMove, and a coroutine
 * waits for a free cell before it checks again. Each seated passenger lowers _totalUser, which has
 * to reach 0 before HandleClear acts.
 */
#include "_Game/Scripts/Train.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/GamePlay/Character.h"
#include "_Game/Scripts/GamePlay/CharacterMystic.h"
#include "_Game/Scripts/Grid/Board.h"
#include "_Game/Scripts/Grid/BoardController.h"
#include "_Game/Scripts/Grid/SmallCell.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainInputController.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/services/Haptics.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"

namespace Game::Scripts {

using platform::Int2;
using platform::Vec3;

// Only stores values. Awake reads the head and its cell, Start the ice counter and the seat
// numbers, so a call after those have run does not repeat the set-up.
void Train::Author(const TrainDef& def, TrainHead* head, platform::Prefab bodyPrefab, TrainInputController* input) {
    pos = def.head;
    configCountBody = def.configCountBody;
    countUnlock = def.countUnlock;
    colorType = def.color;
    ísUpdate = def.checkEveryFrame;
    isReloadCheckBoard = def.reloadCheckBoard;
    trainHead = head;
    trainBodyPrefab = std::move(bodyPrefab);
    _seatsPerBody = def.seatsPerBody;
    trainInputController = input;
}

TrainInputController* Train::InputController() const { return trainInputController.get(); }
TrainHead* Train::Head() const { return trainHead.get(); }
TrainBody* Train::Tail() const { return trainBodies.empty() ? nullptr : trainBodies.back().get(); }
TrainSegment* Train::Leader() const { return _leader.get(); }
void Train::SetLeader(TrainSegment* segment) { _leader = segment; }

void Train::Awake() {
    // The head holds its start cell from the moment the train exists: a train a portal has just
    // released keeps the others off its cell until its first frame.
    TrainHead* head = Head();
    if (!head) return;
    // The head goes in first: LinkSegments builds the chain from the order of this list.
    trainSegments.emplace_back(head);
    head->SnapToCell(pos);
}

void Train::Start() {
    _global = RuleController::GridGlobal::Instance();
    TrainHead* head = Head();
    if (!head) return;
    LinkSegments();
    // The listener holds a Ref instead of this, because a car could report a step after the train
    // is gone. SpawnBody gives each new body car the same listener.
    platform::Ref<Train> self(this);
    for (const auto& car : trainSegments)
        car->OnStepReached.AddListener([self](TrainSegment* segment, Int2 cell) {
            if (Train* t = self.get()) t->OnSegmentStepReached(segment, cell);
        });
    head->Init(countUnlock > 0, countUnlock);
    // Counts the train at its full length although only one body car is spawned below: 3 cars of 4
    // seats make 12 passengers to collect.
    SetTotalUser(_seatsPerBody * configCountBody);
    head->SnapToCell(pos);
    // Comes last because the search for a free cell needs _global and the head's place and facing.
    SpawnBody();
}

void Train::Update() {
    if (TrainHead* head = Head()) head->ShowArrowDirection();
    if (TrainBody* tail = Tail()) tail->ShowArrowDirection();

    if (ísUpdate) {
        // Without this, a check on every frame would go on with the candidates of the last
        // snapshot and miss passengers who appeared since.
        if (isReloadCheckBoard) _loadBoard = false;
        CheckBoard();
    }

    // Boarding starts once per stop, when nothing moves the train and none of its cars moves.
    if (IsClear || IsMoving || _loadCharacter) return;
    for (const auto& car : trainSegments)
        if (car && car->IsMoving()) return;
    _loadBoard = false;
    // Stays set until HandleInput clears it, which is what limits this to one start per stop.
    _loadCharacter = true;
    CheckBoard();
}

void Train::SetCountUnlock(int value) {
    // Stored before the branch because SetUnlock only tells the cars; IsLock and CheckBoard go by
    // this number.
    countUnlock = value;
    if (value <= 0) {
        SetUnlock();
        return;
    }
    for (const auto& car : trainSegments)
        if (car) car->UpdateCountIce(value);
}

void Train::SetUnlock() {
    for (const auto& car : trainSegments)
        if (car) car->SetUnlock();
}

void Train::SetTotalUser(int value) {
    _totalUser = value < 0 ? 0 : value;
    if (TrainHead* head = Head()) head->UpdateUser(_totalUser);
}

Int2 Train::TravelDirection() const {
    if (currentMode == MovementMode::Forward) {
        if (const TrainHead* head = Head()) return head->GetGridDirection();
    } else if (const TrainBody* tail = Tail()) {
        return -tail->GetGridDirection();
    }
    // Reached when the end that the mode asks for is missing: no head in Forward mode or no tail
    // in Reverse mode.
    return _travelDir;
}

void Train::SetLead(Vec3 point) {
    TrainHead* head = Head();
    if (!head) return;
    TrainBody* tail = Tail();
    if (!tail) {
        // Without body cars the head always leads.
        _leader = head;
        currentMode = MovementMode::Forward;
        return;
    }
    const float n = static_cast<float>(trainBodies.size());
    const float dH = Vec3::Distance(point, head->transform().position());
    const float dT = Vec3::Distance(point, tail->transform().position());
    // The leader changes only when one end is clearly nearer, and the margin grows with length:
    // 0.5 for one body car, 1.0 for five. With distances 2.0 to the head and 1.4 to the tail, a
    // one-car train switches to the tail while a five-car train keeps its leader. _isResetLead
    // forces a new choice on each call until the caller clears it. On a tie the tail is taken.
    if (!_leader || _isResetLead || std::fabs(dH - dT) > (n - 1) * 0.125f + 0.5f)
        _leader = dH < dT ? static_cast<TrainSegment*>(head) : static_cast<TrainSegment*>(tail);
    // Derived anew even when the leader was kept, since SetLeader changes the leader without
    // touching the mode.
    currentMode = _leader.get() == head ? MovementMode::Forward : MovementMode::Reverse;
}

void Train::HandleInput(Int2 dir, Int2 cellTarget) {
    if (IsClear) return;
    // A move ends boarding for this stop; passengers already walking go on to their seats.
    _loadBoard = false;
    _loadCharacter = false;
    _loadMove = false;
    // A retry still waiting for room would otherwise start boarding in the middle of the move.
    StopCoroutine(_moveCoroutine);
    dictBoard.clear();
    characters.clear();
    TrainSegment* leader = Leader();
    // The boarding state is already dropped at this point, even if the leader is still moving or
    // stands on the target and no step is sent.
    if (leader && !leader->IsMoving() && leader->GridPos() != cellTarget) leader->ProcessInputCommand(dir, cellTarget);
}

void Train::AutoMove() {
    if (TrainInputController* input = InputController()) input->AutoMove();
}

// Passes a cell one car down the chain, towards the tail in Forward mode and towards the head in
// Reverse mode. The follower reports its own step through the same listener, so the cells travel
// on car by car until one has no follower.
void Train::OnSegmentStepReached(TrainSegment* segment, Int2 cell) {
    if (!segment) return;
    TrainSegment* follower =
        currentMode == MovementMode::Forward ? segment->NextSegment() : segment->PrevSegment();
    if (!follower) return;
    // Queued before the nudge, so the follower finds this cell in its trail when it tries to move.
    follower->EnqueueTrail(cell);
    follower->TryFollowNext();
}

// Rebuilds every link from the list order, so it can be repeated after each added car. The first
// car gets no predecessor and the last no successor.
void Train::LinkSegments() {
    const size_t n = trainSegments.size();
    for (size_t i = 0; i < n; ++i) {
        TrainSegment* car = trainSegments[i].get();
        if (!car) continue;
        car->SetPrevSegment(i > 0 ? trainSegments[i - 1].get() : nullptr);
        car->SetNextSegment(i + 1 < n ? trainSegments[i + 1].get() : nullptr);
        car->SetParentTrain(this);
    }
}

// Looks only for room on the grid and changes nothing, so CapAllows and the waiting retry can ask
// it freely. The limits on the number of cars are tested in SpawnBody.
std::pair<bool, Int2> Train::IsCheckSpawnBody() const {
    const auto* level = _global.get();
    const TrainHead* head = Head();
    if (!trainBodyPrefab.valid() || !level || !head) return {false, {}};
    auto free = [level](Int2 cell) { return level->HasRail(cell) && !level->IsHeld(cell, nullptr); };
    const TrainBody* tail = Tail();
    if (!tail) {
        // Behind the head where it stands now (its start cell at set-up): a train that started
        // without a tail may have moved since.
        const Int2 behind = head->GridPos() - head->GetGridDirection();
        return {free(behind), behind};
    }
    const Int2 t = tail->GridPos();
    const TrainSegment* front = tail->PrevSegment();
    // Points from the tail to the car in front of it, or along the tail's facing if there is none.
    const Int2 c = front ? front->GridPos() - t : tail->GetGridDirection();
    // Straight behind first, then the two sides. With the tail at (3,2) and the car in front at
    // (4,2), c is (1,0) and the cells tried are (2,2), (3,3) and (3,1).
    for (Int2 offset : {-c, Int2{-c.y, c.x}, Int2{c.y, -c.x}}) {
        // All three offsets are zero if the tail shares a cell with the car in front; then no
        // place is found.
        if (offset == Int2::zero()) continue;
        if (free(t + offset)) return {true, t + offset};
    }
    return {false, {}};
}

void Train::SpawnBody() {
    using Controller::GamePlayController;
    if (const GamePlayController* play = GamePlayController::Instance();
        play && play->CurrentCountBody() >= play->CountBodyMax())
        return;  // the level's limit of body cars is reached
    if (static_cast<int>(trainBodies.size()) >= configCountBody) return;
    const auto [found, cell] = IsCheckSpawnBody();
    if (!found) return;
    platform::GameObject* obj = trainBodyPrefab.Instantiate(&transform());
    TrainBody* body = obj ? obj->GetComponent<TrainBody>() : nullptr;
    if (!body) return;
    body->Init(countUnlock > 0, countUnlock);
    body->SetParentTrain(this);
    body->ClearTrail();
    // Asked before the new car joins trainBodies, since afterwards Tail would return the new car
    // itself. The first body car skips this block and leaves _lastSpawnTime alone.
    if (TrainBody* previousTail = Tail()) {
        // Cars added in a burst become visible 0.15 s apart.
        const float now = platform::Time::time();
        // Three cars added at time 10.00 after a pause show at 10.15, 10.30 and 10.45: the first
        // counts from now, the others from the time set for the car before. The initial minus
        // infinity always counts as a pause.
        const float showTime = (now - _lastSpawnTime > 0.15f ? now : _lastSpawnTime) + 0.15f;
        _lastSpawnTime = showTime;
        body->Fx(showTime, nullptr);
        previousTail->DisableArrowDirection();
    }
    // Both lists grow together, so trainSegments stays the head followed by trainBodies in the
    // same order.
    trainBodies.emplace_back(body);
    trainSegments.emplace_back(body);
    LinkSegments();
    body->SnapToCell(cell);
    platform::Ref<Train> self(this);
    body->OnStepReached.AddListener([self](TrainSegment* segment, Int2 c) {
        if (Train* t = self.get()) t->OnSegmentStepReached(segment, c);
    });

    // Every body car counts against the level's limit; the car that reaches it loses the level
    // unless some train has all its body cars.
    if (GamePlayController* play = GamePlayController::Instance()) {
        play->SetCurrentCountBody(play->CurrentCountBody() + 1);
        play = GamePlayController::Instance();  // the counter's listeners may have ended the play scene
        const auto* level = _global.get();
        if (play && play->CurrentCountBody() >= play->CountBodyMax() && !(level && level->IsCheckTrainFull()))
            play->OnLoseTrainFull();
    }
}

void Train::ReloadBoard() {
    _loadBoard = false;
    CheckBoard();
}

using GamePlay::Character;
using platform::Ref;

void Train::CheckBoard() {
    if (IsClear || countUnlock > 0) return;
    RuleController::GridGlobal* level = _global.get();
    Grid::BoardController* boards = level ? level->Board() : nullptr;
    // With the flag still set, the earlier snapshot is used again: candidates not yet chosen stay
    // in characters, and those chosen but not seated stay in characterMove for another try at a
    // seat.
    if (!_loadBoard) {
        _loadBoard = true;
        dictBoard = boards ? boards->GetPosEnd(this) : RefMap<Grid::Board, Grid::PosEnd>{};
        characterMove.clear();
        characters.clear();
        for (const auto& [board, pe] : dictBoard)
            if (board)
                for (const auto& c : board->GetCharactersByColor(colorType)) characters.push_back(c);
    }
    boardUpdate.clear();
    isReload = false;
    if (characters.empty()) return;
    if (Varno::DataScripts::GameConfig::Instance().OptionCheckCharacter) CheckCharacter_2();
    else CheckCharacter();
    MoveCharacter();
    // Only Choose fills boardUpdate, so a check that chose nobody stops here. This also ends the
    // calls from train to train below, as each further round needs a new choice.
    if (boardUpdate.empty()) return;

    int revealed = 0;
    std::vector<Ref<Train>> others;
    // A copy, because any CheckBoard on this train clears boardUpdate. The trains are gathered
    // over all served boards before any is asked, so one that touches two boards is asked once.
    const std::vector<Ref<Grid::Board>> served = boardUpdate;
    for (const auto& ref : served) {
        Grid::Board* board = ref.get();
        if (!board) continue;
        if (const Grid::PosEnd* pe = dictBoard.find(ref)) board->UnlockCharacterMystic(pe->posEnds, this, revealed);
        board->CheckCellPortal();
        if (boards)
            for (Train* t : boards->GetListTrain(board))
                if (std::find(others.begin(), others.end(), Ref<Train>(t)) == others.end()) others.emplace_back(t);
    }
    // Passengers who left may have freed the way for other trains' passengers; revealed ones of
    // this train's colour send it through the check again.
    for (const auto& ref : others) {
        Train* t = ref.get();
        if (!t || (t == this && revealed == 0)) continue;
        t->CheckBoard();
    }
}

// Runs the cheap tests first and the path search last. A passenger is refused if its board is not
// in the snapshot, if it was already chosen, or if no way leads to the train.
bool Train::IsEligible(Character* c, Path& path) {
    if (!c || c->HasTrain || c->IsInPortal) return false;
    if (auto* mystic = dynamic_cast<const GamePlay::CharacterMystic*>(c); mystic && !mystic->IsUnlock()) return false;
    const Grid::SmallCell* cell = c->CellCharacter();
    if (!cell || !cell->IsCheckNull()) return false;
    Grid::Board* board = c->BoardCharacter();
    const Grid::PosEnd* pe = dictBoard.find(Ref<Grid::Board>(board));
    if (!pe || characterMove.contains(Ref<Character>(c))) return false;
    // The routes of a board are set up at the first question about it and shared by later
    // candidates of the same check.
    auto routes = std::find_if(_routes.begin(), _routes.end(), [board](const auto& r) { return r.board() == board; });
    if (routes == _routes.end()) routes = _routes.emplace(_routes.end(), board, *pe);
    path = c->GetPath(*routes);
    return !path.empty();
}

void Train::Choose(Character* c, Path path, std::vector<Ref<Character>>& chosen) {
    isReload = true;
    c->PrepareMove();
    // The cell just given up becomes walkable in the stored routes, so later candidates of this
    // check can pass through it.
    for (auto& routes : _routes)
        if (routes.board() == c->BoardCharacter()) routes.Free(c->CellCharacter());
    characterMove.set(Ref<Character>(c), std::move(path));
    chosen.emplace_back(c);
    Ref<Grid::Board> board(c->BoardCharacter());
    if (std::find(boardUpdate.begin(), boardUpdate.end(), board) == boardUpdate.end()) boardUpdate.push_back(board);
}

// Asked after each choice. With 10 passengers to collect and 3 free seats, it allows more after 2
// choices; from 3 on it depends on room for another body car, and at 10 it stops.
bool Train::CapAllows(size_t chosen) const {
    if (static_cast<int>(chosen) >= _totalUser) return false;
    if (static_cast<int>(chosen) < AvailableSlots()) return true;
    return IsCheckSpawnBody().first;
}

void Train::ReorderCandidates() {
    std::stable_partition(characters.begin(), characters.end(), [](const Ref<Character>& r) {
        const Character* c = r.get();
        const Grid::SmallCell* cell = c ? c->CellCharacter() : nullptr;
        return cell && cell->IsCheckNull();
    });
}

void Train::RemoveChosen(const std::vector<Ref<Character>>& chosen) {
    std::unordered_set<const Character*> gone;
    for (const auto& r : chosen) gone.insert(r.get());
    characters.erase(std::remove_if(characters.begin(), characters.end(),
                                    [&gone](const Ref<Character>& r) { return gone.count(r.get()) != 0; }),
                     characters.end());
}

void Train::CheckCharacter() {
    // Walks are searched afresh for the board as it stands, once for the whole check.
    _routes.clear();
    // A choice can open the way for somebody refused earlier in the same pass. If B is walked
    // before A but A blocks it, the first pass takes A and the second takes B.
    for (;;) {
        std::vector<Ref<Character>> chosen;
        ReorderCandidates();
        // A passenger boxed in at the reordering may be freed by one chosen before its turn.
        const std::vector<Ref<Character>> walk = characters;
        for (const auto& ref : walk) {
            Path path;
            if (!IsEligible(ref.get(), path)) continue;
            Choose(ref.get(), std::move(path), chosen);
            if (!CapAllows(chosen.size())) break;
        }
        RemoveChosen(chosen);
        // Choose sets this flag. It may still be set on arrival from CheckCharacter_2, which costs
        // at most one extra pass.
        if (!isReload) return;
        isReload = false;
    }
}

void Train::CheckCharacter_2() {
    _routes.clear();
    std::vector<Ref<Character>> chosen, first;
    ReorderCandidates();
    bool capped = false;
    const std::vector<Ref<Character>> walk = characters;
    for (const auto& ref : walk) {
        Path path;
        if (!IsEligible(ref.get(), path)) continue;
        Choose(ref.get(), std::move(path), chosen);
        // Holds only passengers with a way of their own; neighbours brought along later are not
        // added, so they bring nobody themselves.
        first.push_back(ref);
        if (!CapAllows(chosen.size())) {
            capped = true;
            break;
        }
    }
    if (capped || first.empty()) {
        RemoveChosen(chosen);
        return;
    }
    bool again = true;
    for (const auto& pRef : first) {
        Character* p = pRef.get();
        const Path* found = p ? characterMove.find(pRef) : nullptr;
        if (!found) continue;
        // A copy: choosing a neighbour appends to characterMove, which may move its entries.
        const Path pPath = *found;
        const std::vector<Ref<Character>> neighbours = p->CharactersNeighbors();
        for (const auto& qRef : neighbours) {
            Character* q = qRef.get();
            if (!q || q->HasTrain || q->IsInPortal) continue;
            if (auto* mystic = dynamic_cast<GamePlay::CharacterMystic*>(q); mystic && !mystic->IsUnlock()) continue;
            if (!dictBoard.contains(Ref<Grid::Board>(q->BoardCharacter())) || characterMove.contains(qRef)) continue;
            // In line behind p: onto p's cell, then along p's way.
            Path path{Ref<Grid::SmallCell>(p->CellCharacter())};
            path.insert(path.end(), pPath.begin(), pPath.end());
            Choose(q, std::move(path), chosen);
            if (!CapAllows(chosen.size())) {
                again = false;
                break;
            }
            again = true;
        }
    }
    RemoveChosen(chosen);
    if (again) CheckCharacter();
}

namespace {
/// The map's entries, moved out of it in order; the map is left empty.
std::vector<std::pair<Ref<Character>, Train::Path>> TakeEntries(RefMap<Character, Train::Path>& map) {
    std::vector<std::pair<Ref<Character>, Train::Path>> out;
    out.reserve(map.size());
    for (auto& entry : map) out.push_back(std::move(entry));
    map.clear();
    return out;
}
}  // namespace

// Seats are handed out in this order, so when they run short the longest walks are the ones that
// wait.
void Train::SortCharacterMove() {
    std::vector<std::pair<Ref<Character>, Path>> entries = TakeEntries(characterMove);
    std::stable_sort(entries.begin(), entries.end(),
                     [](const auto& a, const auto& b) { return a.second.size() < b.second.size(); });
    for (auto& [c, path] : entries) characterMove.set(c, std::move(path));
}

void Train::MoveCharacter() {
    SortCharacterMove();
    if (characterMove.empty()) return;
    // The map is empty while seats are handed out; those who got none are put back at the end.
    std::vector<std::pair<Ref<Character>, Path>> entries = TakeEntries(characterMove);
    std::vector<bool> seated(entries.size(), false);
    Ref<Train> self(this);
    for (size_t k = 0; k < entries.size(); ++k) {
        const auto& [ref, path] = entries[k];
        Character* c = ref.get();
        if (!c || c->HasTrain) continue;
        TrainBody* body = GetTrainSegment();
        PosCharacter* seat = body ? body->GetAvailablePosCharacter() : nullptr;
        if (!seat) {
            // The loop goes on after a missing seat, so every passenger left over is sent back to
            // its cell.
            _loadMove = true;
            c->SetBackCell();
            continue;
        }
        // One sent back by an earlier pass stands on its cell again: the cell is freed as it leaves.
        if (const Grid::SmallCell* cell = c->CellCharacter(); cell && c->transform().parent() == &cell->transform())
            c->PrepareMove();
        // Both marks are set before the walk starts: HasTrain keeps later checks from choosing
        // this passenger again, and the seat stays reserved until it arrives.
        c->HasTrain = true;
        seat->IsHasCharacter = true;
        c->MovePath(path, seat, body, [self] {
            if (Train* t = self.get()) t->OnCharacterSeated();
        });
        seated[k] = true;
    }
    // The seated leave the list; the rest keep their order.
    for (size_t k = 0; k < entries.size(); ++k)
        if (!seated[k]) characterMove.set(entries[k].first, std::move(entries[k].second));
    if (!_loadMove) return;
    // Replaces an earlier wait, so that one retry at most is pending.
    StopCoroutine(_moveCoroutine);
    _moveCoroutine = StartCoroutine(MoveCharacterCoroutine());
}

platform::Routine Train::MoveCharacterCoroutine() {
    // At least one frame first: a cell free at once would otherwise retry inside this very check.
    co_await platform::NextFrame{};
    co_await platform::WaitUntil([this] { return IsCheckSpawnBody().first; });
    if (!_loadMove) co_return;
    // Cleared before the check, since MoveCharacter may set it again if seats run short once more.
    _loadMove = false;
    _loadBoard = false;
    CheckBoard();
}

int Train::AvailableSlots() const {
    int n = 0;
    for (const auto& body : trainBodies)
        if (body) n += body->AvailableSlots();
    return n;
}

TrainBody* Train::GetTrainSegment() {
    for (const auto& body : trainBodies)
        if (body && !body->IsFull()) return body.get();
    // May add nothing, in which case the tail returned is full or null; MoveCharacter therefore
    // tests for a seat as well as for a car.
    SpawnBody();
    return Tail();
}

void Train::OnCharacterSeated() {
    // The count falls on landing, not on choosing, so passengers still walking are included in
    // _totalUser.
    SetTotalUser(_totalUser - 1);
    if (auto* level = _global.get())
        if (Grid::BoardController* boards = level->Board()) boards->SetUnlockBigCellIce(1);
    // Walks a copy, so the loop stays valid should one of these calls add a body car.
    const std::vector<Ref<TrainBody>> bodies = trainBodies;
    for (const auto& body : bodies)
        if (body) body->HandleHasCharacter();
}

bool Train::IsCheckClear() const {
    for (const auto& body : trainBodies)
        if (body && !body->IsDone()) return false;
    // Also true for a train without body cars; HandleClear then depends on _totalUser alone.
    return true;
}

void Train::HandleClear() {
    if (_totalUser > 0 || !IsCheckClear() || IsClear) return;
    // Set before the hop begins: it turns away a second call and stops input and boarding while
    // the animation plays.
    IsClear = true;
    _clearSeq.Kill();
    _clearSeq = platform::Tweens::NewSequence();
    // Gives this train's cars back to the level's limit: 14 counted cars less 5 leave 9.
    if (auto* gp = Controller::GamePlayController::Instance())
        gp->SetCurrentCountBody(gp->CurrentCountBody() - static_cast<float>(trainBodies.size()));
    platform::Haptics::Play(platform::HapticPreset::LightImpact);
    float t = 0;
    for (const auto& ref : trainSegments) {
        TrainSegment* car = ref.get();
        if (!car) continue;
        platform::Tweens::Kill(car);
        platform::Transform& tr = car->transform();
        // Each car hops on the spot, 0.05 s after the one before. With four cars the last starts
        // at 0.15 s and lands at 0.35 s, so the hops overlap.
        _clearSeq.Insert(t, platform::Tweens::LocalJump(tr, tr.localPosition(), 0.5f, 1, 0.2f).SetEase(platform::Ease::OutQuad));
        t += 0.05f;
    }
    Ref<Train> self(this);
    _clearSeq.SetDelay(0.25f).OnComplete([self] {
        Train* train = self.get();
        if (!train) return;
        train->gameObject().SetActive(false);
        if (auto* level = train->_global.get()) {
            // Removed before the win check, so that this train is no longer in the level when it
            // runs.
            level->RemoveTrain(train);
            level->CheckWin();
        }
    });
}

}  // namespace Game::Scripts
