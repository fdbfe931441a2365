#pragma once
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/FeatureType.h"

namespace Varno::DataScripts {

class AssetReader;

/// One feature band of the unlock list.
struct FeatureInfo {
    FeatureType featureType = FeatureType::None;
    /// Length of the band in levels; below 1 counts as 1.
    int32_t levelUnlock = 0;
    /// Sprite names (the engine has no sprite asset yet).
    std::string icon;
    std::string tile;

    /// Band length as the bands count it.
    int32_t Span() const { return levelUnlock >= 2 ? levelUnlock : 1; }

    static FeatureInfo Read(AssetReader& reader);
};

}  // namespace Varno::DataScripts
