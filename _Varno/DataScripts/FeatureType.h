#pragma once
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/EnumTable.h"

namespace Varno::DataScripts {

/// The board features introduced band by band.
enum class FeatureType : int32_t {
    None = 0,
    IcePassenger = 1,
    HiddenPassenger = 2,
    IceTrain = 3,
    PortalPassenger = 4,
    PortalTrain = 5,
};

/// Authored names, as written in the assets.
inline constexpr std::array<EnumEntry<FeatureType>, 6> kFeatureTypeNames{{
    {"None", FeatureType::None},
    {"IcePassenger", FeatureType::IcePassenger},
    {"HiddenPassenger", FeatureType::HiddenPassenger},
    {"IceTrain", FeatureType::IceTrain},
    {"PortalPassenger", FeatureType::PortalPassenger},
    {"PortalTrain", FeatureType::PortalTrain},
}};

inline std::string ToString(FeatureType value) { return EnumName(kFeatureTypeNames, value); }

}  // namespace Varno::DataScripts
