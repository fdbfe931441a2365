/*
 * Names the event kinds that key the dispatcher's listener map and turns them into text for its
 * log lines.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Varno::Utilities::EventDispatcher {

/// Kinds of app-wide event.
enum class EventID : int32_t { None = 0, Coin = 1, Gold = 2, Score = 3 };

inline std::string ToString(EventID id) {
    switch (id) {
        case EventID::None: return "None";
        case EventID::Coin: return "Coin";
        case EventID::Gold: return "Gold";
        case EventID::Score: return "Score";
    }
    // A value outside the enumerators prints as its number, so 7 gives "7".
    return std::to_string(static_cast<int32_t>(id));
}

}  // namespace Varno::Utilities::EventDispatcher
