/*
 * Applies one flag to a target and its icon together and refreshes the score label. Each reference
 * may be missing, and the score is written even when the marker is being hidden.
 */
#include "_Game/Scripts/Component/TargetInfo.h"

#include <string>

namespace Game::Scripts::Component {

void TargetInfo::SetActive(bool active, int score) {
    isActive = active;
    platform::GameObject* target = objTarget.get();
    if (target) target->SetActive(active);
    if (platform::Transform* icon = posIcon.get()) {
        icon->gameObject().SetActive(active);
        if (target) icon->setPosition(target->transform().position());
    }
    if (platform::TextBase* t = txtTarget.get()) t->setText(std::to_string(score));
}

}  // namespace Game::Scripts::Component
