#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Varno::CoinFX::Demo {

/// Try-out for the coin effect: Space sends three gold icons from PosStart to PosEnd.
class DemoCoinEffect : public platform::Component {
public:
    platform::Ref<platform::Transform> PosStart;
    platform::Ref<platform::Transform> PosEnd;

    void Update() override;
};

}  // namespace Varno::CoinFX::Demo
