/*
 * Starts a small coin burst on a Space press, and does nothing while there is no controller
 * instance to ask.
 */
#include "_Varno/CoinFX/Demo/DemoCoinEffect.h"

#include "_Varno/CoinFX/Scripts/CoinEffectController.h"
#include "platform/input/Input.h"

namespace Varno::CoinFX::Demo {

void DemoCoinEffect::Update() {
    if (!platform::Input::GetKeyDown(platform::Key::Space)) return;
    if (auto* controller = Scripts::CoinEffectController::Instance())
        controller->SpawnEffect(TypeEffect::Gold, PosStart.get(), PosEnd.get(), 3);
}

}  // namespace Varno::CoinFX::Demo
