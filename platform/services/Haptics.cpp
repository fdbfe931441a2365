/*
 * Keeps an on/off switch and a bounded list of the presets played while it was on. The state is
 * one static object for the whole process, not tied to a world, so the switch and the record carry
 * over from one world to the next.
 */
#include "platform/services/Haptics.h"

namespace platform {
namespace {

/// A long session taps thousands of times; the record is for tests and the debug console.
constexpr size_t kRecordLimit = 4096;

struct HapticsState {
    bool enabled = true;
    std::vector<HapticPreset> played;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::SetEnabled(bool enabled) { State().enabled = enabled; }

bool Haptics::Enabled() { return State().enabled; }

void Haptics::Play(HapticPreset preset) {
    auto& s = State();
    if (!s.enabled) return;
    // With 4096 presets held, the oldest 2048 go at once and the append leaves 2049, so plays
    // between trims shift nothing.
    if (s.played.size() >= kRecordLimit) s.played.erase(s.played.begin(), s.played.begin() + kRecordLimit / 2);
    s.played.push_back(preset);
}

const std::vector<HapticPreset>& Haptics::Played() { return State().played; }

void Haptics::ClearRecord() { State().played.clear(); }

std::string_view Haptics::Name(HapticPreset preset) {
    switch (preset) {
        case HapticPreset::Selection: return "Selection";
        case HapticPreset::Success: return "Success";
        case HapticPreset::Warning: return "Warning";
        case HapticPreset::Failure: return "Failure";
        case HapticPreset::LightImpact: return "LightImpact";
        case HapticPreset::MediumImpact: return "MediumImpact";
        case HapticPreset::HeavyImpact: return "HeavyImpact";
        case HapticPreset::RigidImpact: return "RigidImpact";
        case HapticPreset::SoftImpact: return "SoftImpact";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "Unknown";
}

}  // namespace platform
