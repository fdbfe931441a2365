#pragma once
#include <map>
#include <optional>
#include <string>

namespace platform {

/// The publisher SDK's string-keyed event properties.
using BrevikProperties = std::map<std::string, std::string>;

/// One game call made to the publisher SDK, as recorded.
struct BrevikCall {
    enum class Kind { GameStarted, GameFinished };

    Kind kind = Kind::GameStarted;
    int levelNumber = 0;
    /// GameFinished only.
    bool levelComplete = false;
    float score = 0;
    /// None when the caller passed no map.
    std::optional<BrevikProperties> eventProperties;

    /// The SDK's own name of the call: "OnGameStarted" or "OnGameFinished".
    const char* name() const { return kind == Kind::GameStarted ? "OnGameStarted" : "OnGameFinished"; }
    bool operator==(const BrevikCall&) const = default;
};

}  // namespace platform
