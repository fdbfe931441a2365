#pragma once
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/EnumTable.h"

namespace Varno::DataScripts {

/// Keys of the pool table.
enum class PoolName : int32_t {
    None = 0,
    TextFly = 1,
    CheckPoint = 2,
};

/// Authored names, as written in the assets.
inline constexpr std::array<EnumEntry<PoolName>, 3> kPoolNameNames{{
    {"None", PoolName::None},
    {"TextFly", PoolName::TextFly},
    {"CheckPoint", PoolName::CheckPoint},
}};

inline std::string ToString(PoolName value) { return EnumName(kPoolNameNames, value); }

}  // namespace Varno::DataScripts
