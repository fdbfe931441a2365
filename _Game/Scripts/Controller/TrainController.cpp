/*
 * Refreshes the cached TrainMovement from its own object once the base class has validated.
 */
#include "_Game/Scripts/Controller/TrainController.h"

#include "platform/core/GameObject.h"

namespace Game::Scripts::Controller {

void TrainController::OnValidate() {
    VBehaviour::OnValidate();
    trainMovement = gameObject().GetComponent<TrainMovement>();
}

}  // namespace Game::Scripts::Controller
