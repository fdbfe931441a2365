#pragma once

namespace Game {

/// Remote-settings keys of the advertising thresholds (GameRemoteConfig holds their defaults).
struct RemoteEvent {
    static constexpr const char* SHOW_INTERN_LEVEL = "show_intern_level";
    static constexpr const char* SHOW_REWARD_LEVEL = "show_reward_level";
};

}  // namespace Game
