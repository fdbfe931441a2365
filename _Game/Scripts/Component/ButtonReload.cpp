/*
 * Subscribes to the button's own click signal in Start, and on a click asks the scene controller
 * for the play scene; without a controller nothing happens.
 */
#include "_Game/Scripts/Component/ButtonReload.h"

#include "_Varno/Controller/SceneController.h"
#include "_Varno/Utilities/VString.h"

namespace Game::Scripts::Component {

void ButtonReload::Start() {
    OnHandleClick.AddListener(*this, [this] { OnClick(); });
}

void ButtonReload::OnClick() {
    if (auto* scenes = Varno::Controller::SceneController::Instance())
        scenes->LoadScene(Varno::Utilities::VString::GAME_PLAY);
}

}  // namespace Game::Scripts::Component
