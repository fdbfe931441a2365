/*
 * Writes the current level into a text found among the children, for example "Level 7".
 */
#include "_Varno/Components/LevelTextUI.h"

#include <string>

#include "_Varno/Data/DataManager.h"
#include "platform/core/GameObject.h"

namespace Varno::Components {

void LevelTextUI::OnValidate() {
    VBehaviour::OnValidate();
    txtLevel = gameObject().GetComponentInChildren<platform::TextBase>(true);
}

void LevelTextUI::Awake() {
    VBehaviour::Awake();
    if (!txtLevel) OnValidate();
}

void LevelTextUI::Start() {
    VBehaviour::Start();
    // Written once at start; a level change afterwards does not reach this label.
    if (platform::TextBase* t = txtLevel.get())
        t->setText("Level " + std::to_string(Data::DataManager::Instance().UserData().CurrentLevel()));
}

}  // namespace Varno::Components
