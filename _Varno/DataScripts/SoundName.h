#pragma once
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/EnumTable.h"

namespace Varno::DataScripts {

/// Keys of the sound table.
enum class SoundName : int32_t {
    None = 0,
    BackGround = 1,
    SfxClick = 2,
};

/// Authored names, as written in the assets.
inline constexpr std::array<EnumEntry<SoundName>, 3> kSoundNameNames{{
    {"None", SoundName::None},
    {"BackGround", SoundName::BackGround},
    {"SfxClick", SoundName::SfxClick},
}};

inline std::string ToString(SoundName value) { return EnumName(kSoundNameNames, value); }

}  // namespace Varno::DataScripts
