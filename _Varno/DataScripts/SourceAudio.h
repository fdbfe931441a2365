#pragma once
#include <cstdint>
#include <string>

#include "_Varno/DataScripts/EnumTable.h"

namespace Varno::DataScripts {

/// The audio channel of a play request.
enum class SourceAudio : int32_t {
    Music = 0,
    Effect = 1,
    UI = 2,
};

/// Authored names, as written in the assets.
inline constexpr std::array<EnumEntry<SourceAudio>, 3> kSourceAudioNames{{
    {"Music", SourceAudio::Music},
    {"Effect", SourceAudio::Effect},
    {"UI", SourceAudio::UI},
}};

inline std::string ToString(SourceAudio value) { return EnumName(kSourceAudioNames, value); }

}  // namespace Varno::DataScripts
