/*
 * Drives one car's animator from two sources. Each LateUpdate copies the train's moving flag into
 * it, and trigger callbacks pick a bump: entering another train's car stores that car, then calls
 * the subclass's SetAnimCollision, which asks ChooseContact for the side and passes a state name
 * to PlayAnim. Gates lit on entry are kept in litGates, so that either a trigger exit or OnDisable
 * can turn them off.
 */
#include "_Game/Scripts/TrainAnimBase.h"

#include <algorithm>
#include <cmath>

#include "_Game/Scripts/Grid/BigCellExit.h"
#include "_Game/Scripts/Train.h"
#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/Utilities/VString.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec2.h"
#include "platform/physics/Collider.h"
#include "platform/render/Animator.h"
#include "platform/services/Haptics.h"

namespace Game::Scripts {

using platform::Vec2;
using platform::Vec3;
using Varno::Utilities::VString;

void TrainAnimBase::SetParts(TrainSegment* car, platform::Animator* animator) {
    train = car;
    animatorBody = animator;
}

TrainSegment* TrainAnimBase::Car() const { return train.get(); }
platform::Animator* TrainAnimBase::AnimatorBody() const { return animatorBody.get(); }
TrainSegment* TrainAnimBase::TrainSegmentCollision() const { return trainSegmentCollision.get(); }

void TrainAnimBase::LateUpdate() { AnimMove(); }

void TrainAnimBase::AnimMove() {
    platform::Animator* animator = animatorBody.get();
    if (!animator) return;
    const TrainSegment* car = train.get();
    const Scripts::Train* owner = car ? car->ParentTrain() : nullptr;
    animator->SetBool(VString::ANIM_HEAD_MOVING, owner && owner->IsMoving);
}

// Compares pointers over all cars of the owning train. A car that has no train gets false, even
// when asked about itself.
bool TrainAnimBase::IsOwnSegment(const TrainSegment* other) const {
    const TrainSegment* car = train.get();
    const Scripts::Train* owner = car ? car->ParentTrain() : nullptr;
    if (!owner) return false;
    const auto& all = owner->All();
    return std::any_of(all.begin(), all.end(), [other](const auto& ref) { return ref.get() == other; });
}

void TrainAnimBase::OnTriggerEnter(platform::Collider& other) {
    platform::GameObject& object = other.gameObject();
    if (auto* exit = object.GetComponent<Grid::BigCellExit>()) {
        exit->SetActivate(true);
        // Entering a gate that is already listed lights it again but adds no second entry.
        if (std::none_of(litGates.begin(), litGates.end(), [exit](const auto& g) { return g.get() == exit; }))
            litGates.emplace_back(exit);
    }
    const auto* anim = object.GetComponent<TrainAnimBase>();
    TrainSegment* car = anim ? anim->Car() : nullptr;
    // Cars of the same train can touch as well, so they are filtered out before the haptic tap and
    // the bump.
    if (!car || !car->ParentTrain() || IsOwnSegment(car)) return;
    // Has to be stored before SetAnimCollision, because ChooseContact reads it. Leaving the
    // contact does not clear it.
    trainSegmentCollision = car;
    platform::Haptics::Play(platform::HapticPreset::LightImpact);
    SetAnimCollision();
}

void TrainAnimBase::OnTriggerExit(platform::Collider& other) {
    if (auto* exit = other.gameObject().GetComponent<Grid::BigCellExit>()) {
        exit->SetActivate(false);
        // Also drops references whose gate no longer exists, so they do not pile up.
        std::erase_if(litGates, [exit](const auto& g) { return !g || g.get() == exit; });
    }
}

void TrainAnimBase::OnDisable() {
    // Takes the list before the loop, so a trigger exit raised by SetActive cannot change what is
    // being iterated.
    const auto gates = std::move(litGates);
    litGates.clear();
    for (const auto& g : gates)
        if (Grid::BigCellExit* exit = g.get()) exit->SetActivate(false);
}

void TrainAnimBase::PlayAnim(std::string_view animName) {
    // The same name restarts only after it has run to its end; a different name interrupts at
    // once.
    if (currentAnimKey == animName && IsAnimPlaying(animName)) return;
    currentAnimKey = std::string(animName);
    platform::Animator* animator = animatorBody.get();
    if (!animator || !animator->HasState(0, animName)) return;
    animator->Play(animName, 0, 0);
    // A zero-length update applies the new state now, so IsAnimPlaying sees it within the same
    // frame.
    animator->Update(0);
}

bool TrainAnimBase::IsAnimPlaying(std::string_view stateName) const {
    const platform::Animator* animator = animatorBody.get();
    if (!animator) return false;
    const platform::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
    return info.IsName(stateName) && info.normalizedTime < 1;
}

// Leaves contact unwritten when it returns false, so callers must check the result first.
bool TrainAnimBase::ChooseContact(Contact& contact) const {
    const TrainSegment* self = train.get();
    const TrainSegment* touched = trainSegmentCollision.get();
    if (!animatorBody.get() || !self || !touched) return false;
    const platform::Transform& t = self->transform();
    const Vec3 d = (touched->transform().position() - t.position()).normalized();
    const Vec3 local = t.InverseTransformDirection(d);
    Vec2 w{d.x, d.z};
    // Cars with almost no flat distance between them get a zero vector instead of a division by
    // near zero; f and g are then 0.
    w = w.magnitude() > 1e-5f ? w.normalized() : Vec2{};
    const platform::Int2 ownDir = self->Direction(), otherDir = touched->Direction();
    const float f = Vec2::Dot(w, Vec2{static_cast<float>(ownDir.x), static_cast<float>(ownDir.y)});
    const float g = Vec2::Dot(w, Vec2{static_cast<float>(otherDir.x), static_cast<float>(otherDir.y)});
    // Equal sideways and lengthways parts go to the front/back branch. There, with ownDir (1, 0)
    // and the touched car towards +x, f is 1: otherDir (-1, 0) gives g = -1 and Front, while (1,
    // 0) gives Back.
    if (std::fabs(local.x) > std::fabs(local.z))
        contact = local.x >= 0 ? Contact::Right : Contact::Left;
    else
        // Ahead of a car that is heading back towards this one counts as a front bump too.
        contact = f < 0 || (f > 0 && g < 0) ? Contact::Front : Contact::Back;
    return true;
}

}  // namespace Game::Scripts
