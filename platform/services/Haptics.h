#pragma once
#include <string_view>
#include <vector>

namespace platform {

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact,
};

/// The haptics service. A desktop has no motor, so playing records the preset instead.
class Haptics {
public:
    /// The global switch (the player's vibration setting); on at start.
    static void SetEnabled(bool enabled);
    static bool Enabled();
    /// Records the preset when enabled; nothing at all when off.
    static void Play(HapticPreset preset);

    /// Presets played since the last ClearRecord, oldest first. Keeps the latest few thousand only.
    static const std::vector<HapticPreset>& Played();
    static void ClearRecord();
    static std::string_view Name(HapticPreset preset);
};

}  // namespace platform
