#pragma once
#include "_Game/Scripts/ConfigTrain.h"
#include "_Game/Scripts/TrainMovement.h"
#include "_Varno/Components/VBehaviour.h"
#include "platform/core/Ref.h"

namespace Game::Scripts::Controller {

/// Authored train settings of the play scene; nothing reads them in play.
class TrainController : public Varno::Components::VBehaviour {
public:
    ConfigTrain configTrain;

    TrainMovement* GetTrainMovement() const { return trainMovement.get(); }
    /// Takes the train-movement marker of its own object.
    void OnValidate() override;

private:
    platform::Ref<TrainMovement> trainMovement;
};

}  // namespace Game::Scripts::Controller
