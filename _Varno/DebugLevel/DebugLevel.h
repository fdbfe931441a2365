#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"

namespace Varno::DebugLevel {

/// A tester's panel: type a level number, press the button, and that level plays. Shown only when
/// debugging is switched on.
class DebugLevel : public platform::Component {
public:
    platform::Ref<platform::GameObject> objDebug;
    platform::Ref<platform::InputField> inputLevel;
    platform::Ref<platform::Button> btnNextStage;

    void Start() override;

    /// Text trimmed of surrounding white space, read as a whole number: optional sign, decimal
    /// digits, 32-bit range. Anything else is none.
    static std::optional<int32_t> ParseLevel(std::string_view text);

private:
    void OnClickNextStage();
};

}  // namespace Varno::DebugLevel
