#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "_Varno/DataScripts/PoolTable.h"
#include "_Varno/DataScripts/SoundTable.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"

namespace Varno::DataScripts {

/// The authored tables, read from the "GameData" asset on first use and kept for the run.
/// Each table is written inline or names another asset; an absent table is empty (null).
class GameData {
public:
    /// The loaded tables; loads them on first use.
    static GameData& Instance();
    static bool IsLoaded();
    /// Forgets the loaded tables so the next use reads the asset again (tests, tools).
    static void Unload();
    /// Reads an authored object; `file` names it in error messages.
    static GameData FromJson(const nlohmann::json& json, const std::string& file);

    std::shared_ptr<SoundTable> Sounds;
    std::shared_ptr<PoolTable> Pools;
    /// The texts of the labels.
    std::shared_ptr<Localization::Scripts::Data::DataLanguageAll> Languages;
    // Kept as authored JSON; each owner in the game reads its own.
    std::optional<nlohmann::json> Colors;
    std::optional<nlohmann::json> TileDatabase;
    std::optional<nlohmann::json> Levels;

private:
    inline static std::unique_ptr<GameData> loaded_;
};

}  // namespace Varno::DataScripts
