/*
 * Runs a body car's visible life: roofs hidden at Init, an optional delayed appearance through Fx,
 * and the closing once its passengers are in. HandleHasCharacter starts HandleBodyFull when IsFull
 * and IsCharacterDone both hold. That routine raises _isHandleClose, plays the roof, raises
 * _isDone and then asks the train to HandleClear. Neither flag is lowered again, so a car closes
 * once.
 */
#include "_Game/Scripts/TrainBody.h"

#include "_Game/Scripts/Component/RailVisual.h"
#include "_Game/Scripts/PosCharacter.h"
#include "_Game/Scripts/Train.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/Tweens.h"
#include "platform/tween/WaitForTween.h"

namespace Game::Scripts {

void TrainBody::Init(bool isIce, int countBlock) {
    TrainSegment::Init(isIce, countBlock);
    if (auto* top = objTop.get()) top->SetActive(false);
    if (auto* fake = objTopFake.get()) fake->SetActive(false);
}

void TrainBody::ShowArrowDirection() {
    auto* arrows = RailVisual();
    if (!arrows) return;
    const Train* train = ParentTrain();
    const bool isActive = train && !train->IsMoving && !IsLock();
    arrows->ShowArrowDirection(this, Direction(), isActive, false);
}

void TrainBody::DisableArrowDirection() {
    if (auto* arrows = RailVisual()) arrows->ShowArrowDirection(nullptr, {}, false, false);
}

void TrainBody::ShowSeats(bool shown) {
    for (const auto& seat : _posCharacter)
        if (seat)
            if (auto* renderer = seat->gameObject().GetComponent<platform::MeshRenderer>()) renderer->SetEnabled(shown);
}

void TrainBody::Fx(float showTime, std::function<void()> onComplete) {
    // Until it appears the car shows nothing, its seats neither (they are not under its model).
    if (auto* model = Visual()) model->gameObject().SetActive(false);
    ShowSeats(false);
    // A second call replaces the pending appearance; if that one was still waiting, its onComplete
    // never runs.
    StopCoroutine(_delaySpawn);
    _delaySpawn = StartCoroutine(DelaySpawn(showTime, std::move(onComplete)));
}

platform::Routine TrainBody::DelaySpawn(float showTime, std::function<void()> onComplete) {
    // showTime is a point in game time, not a length: 12.5 at time 12.0 waits 0.5 s.
    _duration = showTime - platform::Time::time();
    co_await platform::WaitForSeconds(_duration);
    if (onComplete) onComplete();
    if (auto* model = Visual()) model->gameObject().SetActive(true);
    ShowSeats(true);
    // Set in the same step that shows the model, with no wait between, so the car is not drawn at
    // full size before it scales in.
    transform().setLocalScale(platform::Vec3::zero());
    platform::TweenHandle scaleIn =
        platform::Tweens::Scale(transform(), 1.0f, 0.2f).SetEase(platform::Ease::OutBack);
    co_await platform::WaitForTween(scaleIn);
}

bool TrainBody::IsFull() const {
    // Empty references are skipped here and in the other seat queries. A seat counts as soon as it
    // is reserved, so this can be true while passengers are still on their way.
    for (const auto& seat : _posCharacter)
        if (seat && !seat->IsHasCharacter) return false;
    return true;
}

bool TrainBody::IsCharacterDone() const {
    for (const auto& seat : _posCharacter)
        if (seat && !seat->IsCharacterDone) return false;
    return true;
}

int TrainBody::AvailableSlots() const {
    int n = 0;
    for (const auto& seat : _posCharacter)
        if (seat && !seat->IsHasCharacter) ++n;
    return n;
}

// Does not reserve the seat: until IsHasCharacter is set on it, further calls return the same one.
PosCharacter* TrainBody::GetAvailablePosCharacter() const {
    for (const auto& seat : _posCharacter)
        if (seat && !seat->IsHasCharacter) return seat.get();
    return nullptr;
}

void TrainBody::HandleHasCharacter() {
    // Once closing has begun or ended, later landings return here and cannot restart the roof
    // animation.
    if (_isDone || _isHandleClose || !IsFull() || !IsCharacterDone()) return;
    StopCoroutine(_coroutine);
    _coroutine = StartCoroutine(HandleBodyFull());
}

platform::Routine TrainBody::HandleBodyFull() {
    _isHandleClose = true;
    co_await platform::WaitForSeconds(0.15f);
    if (platform::GameObject* fake = objTopFake.get()) {
        platform::Transform& t = fake->transform();
        // Read before the roof is lifted, as it is the tween's end point: a roof resting at y = 2
        // starts at 3 and drops back to 2.
        const float restY = t.localPosition().y;
        t.setLocalPosition(t.localPosition() + platform::Vec3(0, 1, 0));
        t.setLocalScale(platform::Vec3::zero());
        fake->SetActive(true);
        _seq.Kill();
        _seq = platform::Tweens::NewSequence();
        // Join runs the drop alongside the scaling, so both take 0.2 s together rather than 0.4 s
        // in a row.
        _seq.Append(platform::Tweens::Scale(t, 1.0f, 0.2f).SetEase(platform::Ease::OutBack))
            .Join(platform::Tweens::LocalMoveY(t, restY, 0.2f).SetEase(platform::Ease::OutQuad));
        co_await platform::WaitForTween(_seq);
    }
    // The real roof replaces the animated one without a wait between, so no frame lacks a roof. A
    // car without an animated roof comes straight here after the 0.15 s.
    if (auto* top = objTop.get()) top->SetActive(true);
    if (auto* fake = objTopFake.get()) fake->SetActive(false);
    if (auto* seats = objPosCharacter.get()) seats->SetActive(false);
    // Raised before the train is asked to clear, so this car already reports IsDone by then.
    _isDone = true;
    co_await platform::NextFrame{};
    if (Train* train = ParentTrain()) train->HandleClear();
}

// Replaces the whole seat list. The order given is the order in which GetAvailablePosCharacter
// offers the seats.
void TrainBody::SetBodyParts(platform::GameObject* top, platform::GameObject* topFake,
                             platform::GameObject* seatHolder, std::vector<PosCharacter*> seats) {
    objTop = top;
    objTopFake = topFake;
    objPosCharacter = seatHolder;
    _posCharacter.clear();
    for (PosCharacter* seat : seats) _posCharacter.emplace_back(seat);
}

platform::GameObject* TrainBody::ObjTop() const { return objTop.get(); }
platform::GameObject* TrainBody::ObjTopFake() const { return objTopFake.get(); }
platform::GameObject* TrainBody::ObjPosCharacter() const { return objPosCharacter.get(); }

}  // namespace Game::Scripts
