#include "_Game/Scripts/Train.h"

#include <cmath>

#include "_Game/Scripts/Controller/GamePlayController.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/TrainBody.h"
#include "_Game/Scripts/TrainDef.h"
#include "_Game/Scripts/TrainHead.h"
#include "_Game/Scripts/TrainInputController.h"
#include "_Game/Scripts/TrainSegment.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Game::Scripts {

using platform::Int2;
using platform::Vec3;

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

void Train::Start() {
    _global = RuleController::GridGlobal::Instance();
    TrainHead* head = Head();
    if (!head) return;
    trainSegments.emplace_back(head);
    LinkSegments();
    platform::Ref<Train> self(this);
    for (const auto& car : trainSegments)
        car->OnStepReached.AddListener([self](TrainSegment* segment, Int2 cell) {
            if (Train* t = self.get()) t->OnSegmentStepReached(segment, cell);
        });
    head->Init(countUnlock > 0, countUnlock);
    SetTotalUser(_seatsPerBody * configCountBody);
    head->SnapToCell(pos);
    SpawnBody();
}

void Train::Update() {
    if (TrainHead* head = Head()) head->ShowArrowDirection();
    if (TrainBody* tail = Tail()) tail->ShowArrowDirection();

    if (ísUpdate) {
        if (isReloadCheckBoard) _loadBoard = false;
        CheckBoard();
    }

    // Boarding starts once per stop, when nothing moves the train and none of its cars moves.
    if (IsClear || IsMoving || _loadCharacter) return;
    for (const auto& car : trainSegments)
        if (car && car->IsMoving()) return;
    _loadBoard = false;
    _loadCharacter = true;
    CheckBoard();
}

void Train::SetCountUnlock(int value) {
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
    if (!_leader || _isResetLead || std::fabs(dH - dT) > (n - 1) * 0.125f + 0.5f)
        _leader = dH < dT ? static_cast<TrainSegment*>(head) : static_cast<TrainSegment*>(tail);
    currentMode = _leader.get() == head ? MovementMode::Forward : MovementMode::Reverse;
}

void Train::HandleInput(Int2 dir, Int2 cellTarget) {
    if (IsClear) return;
    // A move ends boarding for this stop; passengers already walking go on to their seats.
    _loadBoard = false;
    _loadCharacter = false;
    _loadMove = false;
    StopCoroutine(_moveCoroutine);
    TrainSegment* leader = Leader();
    if (leader && !leader->IsMoving() && leader->GridPos() != cellTarget) leader->ProcessInputCommand(dir, cellTarget);
}

void Train::AutoMove() {
    if (TrainInputController* input = InputController()) input->AutoMove();
}

void Train::OnSegmentStepReached(TrainSegment* segment, Int2 cell) {
    if (!segment) return;
    TrainSegment* follower =
        currentMode == MovementMode::Forward ? segment->NextSegment() : segment->PrevSegment();
    if (!follower) return;
    follower->EnqueueTrail(cell);
    follower->TryFollowNext();
}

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

std::pair<bool, Int2> Train::IsCheckSpawnBody() const {
    const auto* level = _global.get();
    const TrainHead* head = Head();
    if (!trainBodyPrefab.valid() || !level || !head) return {false, {}};
    auto free = [level](Int2 cell) { return level->HasRail(cell) && !level->HasTrain(cell); };
    const TrainBody* tail = Tail();
    if (!tail) {
        // Behind the head where it stands now (its start cell at set-up): a train that started
        // without a tail may have moved since.
        const Int2 behind = head->GridPos() - head->GetGridDirection();
        return {free(behind), behind};
    }
    const Int2 t = tail->GridPos();
    const TrainSegment* front = tail->PrevSegment();
    const Int2 c = front ? front->GridPos() - t : tail->GetGridDirection();
    for (Int2 offset : {-c, Int2{-c.y, c.x}, Int2{c.y, -c.x}}) {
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
    if (TrainBody* previousTail = Tail()) {
        // Cars added in a burst become visible 0.15 s apart.
        const float now = platform::Time::time();
        const float showTime = (now - _lastSpawnTime > 0.15f ? now : _lastSpawnTime) + 0.15f;
        _lastSpawnTime = showTime;
        body->Fx(showTime, nullptr);
        previousTail->DisableArrowDirection();
    }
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

void Train::CheckBoard() {
    if (IsClear || countUnlock > 0) return;
    // Choosing and seating passengers comes with the boards.
}

}  // namespace Game::Scripts
