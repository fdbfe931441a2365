// The configuration readers on any bytes, as a level designer's editor may save them: the asset
// parser, then GameConfig and GameData (with the sound and pool tables) on what it accepts. Every
// problem must end as a logged message, never as a crash or an escaped exception.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/DataScripts/GameData.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        platform::Log::SetQuiet(true);
        // Tables named by asset resolve against an empty root: a miss, quietly.
        platform::Resources::SetRoot("/nonexistent/train-puzzle-fuzz-assets");
        return true;
    }();
    (void)ready;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto json = platform::Resources::ParseJson(text, "fuzz.json");
    if (!json) return 0;
    Varno::DataScripts::GameConfig::FromJson(*json, "GameConfig.json");
    Varno::DataScripts::GameData::FromJson(*json, "GameData.json");
    return 0;
}
