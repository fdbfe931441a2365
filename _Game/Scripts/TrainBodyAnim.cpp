/*
 * Maps the side found by ChooseContact to one bump state, keeping nothing between bumps.
 */
#include "_Game/Scripts/TrainBodyAnim.h"

#include "_Varno/Utilities/VString.h"

namespace Game::Scripts {

using Varno::Utilities::VString;

void TrainBodyAnim::SetAnimCollision() {
    Contact contact;
    // contact holds no value until ChooseContact succeeds, so this return has to stay ahead of the
    // switch.
    if (!ChooseContact(contact)) return;
    switch (contact) {
        case Contact::Right:
            PlayAnim(VString::ANIM_HEAD_STABBED_R);
            break;
        case Contact::Left:
            PlayAnim(VString::ANIM_HEAD_STABBED_L);
            break;
        case Contact::Front:
            PlayAnim(VString::ANIM_HEAD_STABBED_FONT);
            break;
        case Contact::Back:
            PlayAnim(VString::ANIM_HEAD_STABBED_BACK);
            break;
    }
}

}  // namespace Game::Scripts
