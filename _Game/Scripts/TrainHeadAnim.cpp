/*
 * Adds a remembered front pose to the shared bump logic. _isFont is raised by a front bump,
 * switches side bumps to their front variants, and is dropped by a back bump or when another
 * train's car leaves.
 */
#include "_Game/Scripts/TrainHeadAnim.h"

#include "_Game/Scripts/TrainSegment.h"
#include "_Varno/Utilities/VString.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

namespace Game::Scripts {

using Varno::Utilities::VString;

void TrainHeadAnim::OnTriggerExit(platform::Collider& other) {
    // Runs first so that gates go dark even when the checks below return early.
    TrainAnimBase::OnTriggerExit(other);
    const auto* car = other.gameObject().GetComponent<TrainSegment>();
    // Without the front pose there is nothing to come back from.
    if (!car || IsOwnSegment(car) || !_isFont) return;
    PlayAnim(VString::ANIM_HEAD_COME_BACK);
    _isFont = false;
}

void TrainHeadAnim::SetAnimCollision() {
    Contact contact;
    if (!ChooseContact(contact)) return;
    switch (contact) {
        case Contact::Right:
            PlayAnim(_isFont ? VString::ANIM_HEAD_STABBED_FONT_R : VString::ANIM_HEAD_STABBED_R);
            break;
        case Contact::Left:
            PlayAnim(_isFont ? VString::ANIM_HEAD_STABBED_FONT_L : VString::ANIM_HEAD_STABBED_L);
            break;
        case Contact::Front:
            _isFont = true;
            PlayAnim(VString::ANIM_HEAD_STABBED_FONT);
            break;
        case Contact::Back:
            _isFont = false;
            PlayAnim(VString::ANIM_HEAD_STABBED_BACK);
            break;
    }
}

}  // namespace Game::Scripts
