#pragma once
#include "_Varno/Components/ButtonBase.h"

namespace Game::Scripts::Component {

/// Restarts the level: loads the play scene again. Nothing is reported and the progress stays.
class ButtonReload : public Varno::Components::ButtonBase {
public:
    void Start() override;
    void OnClick();
};

}  // namespace Game::Scripts::Component
