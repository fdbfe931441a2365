#pragma once
#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/io/Log.h"

namespace platform {

/// A set of the 32 object layers as bits: layer n is bit (1 << n).
struct LayerMask {
    static constexpr int kLayerCount = 32;
    static constexpr int kDefaultLayer = 0;
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kUILayer = 5;
    static constexpr int kEverything = ~0;
    static constexpr int kNothing = 0;
    /// What a raycast tests when no mask is given: every layer except "Ignore Raycast".
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);

    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int mask) : value(mask) {}
    constexpr operator int() const { return value; }

    /// The mask of one layer; empty for a layer outside 0 … 31.
    static constexpr int Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? static_cast<int>(1u << layer) : 0;
    }
    /// Every layer except those in mask.
    static constexpr int Except(int mask) { return ~mask; }
    static constexpr bool Contains(int mask, int layer) { return (mask & Bit(layer)) != 0; }

    /// The layer of that name, or -1.
    static int NameToLayer(std::string_view name) {
        auto& names = Names();
        for (int i = 0; i < kLayerCount; ++i)
            if (!names[i].empty() && names[i] == name) return i;
        return -1;
    }
    /// Empty for an unnamed or out-of-range layer.
    static std::string LayerToName(int layer) {
        return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
    }
    /// Names a layer for the whole run (the game's own layers are named at start-up).
    static void SetLayerName(int layer, std::string name) {
        if (layer < 0 || layer >= kLayerCount) {
            Log::Warning("Layer " + std::to_string(layer) + " does not exist: it cannot be named \"" + name + "\"");
            return;
        }
        Names()[layer] = std::move(name);
    }
    /// The layers of these names together; an unknown name is left out with a warning.
    static int GetMask(std::initializer_list<std::string_view> names) {
        int mask = 0;
        for (std::string_view n : names) {
            int layer = NameToLayer(n);
            if (layer < 0)
                Log::Warning("Unknown layer \"" + std::string(n) + "\" left out of a layer mask");
            else
                mask |= Bit(layer);
        }
        return mask;
    }

private:
    static std::array<std::string, kLayerCount>& Names() {
        static std::array<std::string, kLayerCount> names = {"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
        return names;
    }
};

}  // namespace platform
