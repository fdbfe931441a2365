#pragma once
#include "_Varno/Components/ButtonBase.h"

namespace Game::Scripts::Component {

/// Opens the settings popup, alone.
class ButtonSetting : public Varno::Components::ButtonBase {
public:
    void Start() override;
    void OnClick();
};

}  // namespace Game::Scripts::Component
