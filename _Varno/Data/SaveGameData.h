#pragma once
#include <string>
#include <string_view>

#include "platform/core/Signal.h"

namespace Varno::Data {

/// The slot for game-specific saved state; it holds nothing yet, so its document is "{}".
class SaveGameData {
public:
    /// Never bound or raised; kept so game state added later can notify like the other records.
    platform::Signal<> OnValueChanged;

    std::string ToJson() const { return "{}"; }
    /// Any JSON object is a game document (its keys name no member yet); false otherwise.
    bool FromJson(std::string_view text, std::string& error);
};

}  // namespace Varno::Data
