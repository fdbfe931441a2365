#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "_Varno/CoinFX/Scripts/MinMaxInt.h"
#include "_Varno/DataScripts/FeatureInfo.h"
#include "platform/scene/SceneManager.h"
#include "platform/io/SystemLanguage.h"

namespace Varno::DataScripts {

/// The authored global configuration, read from the "GameConfig" asset on first use and kept for
/// the run. Without the asset the code defaults below hold.
class GameConfig {
public:
    /// The loaded configuration; loads it on first use.
    static GameConfig& Instance();
    static bool IsLoaded();
    /// Forgets the loaded configuration so the next use reads the asset again (tests, tools).
    static void Unload();
    /// Reads an authored object over the code defaults; `file` names it in error messages.
    static GameConfig FromJson(const nlohmann::json& json, const std::string& file);

    /// The entry whose band holds `level`, or null (level below 1, or past every band).
    const FeatureInfo* GetFeatureForLevel(int level) const;
    /// The feature of `prevLevel`'s band when `newLevel` lies in another band (or past all bands);
    /// else null. Entries are compared as records, not by value.
    const FeatureInfo* CheckFeatureUnlocked(int prevLevel, int newLevel) const;
    /// First and last level of the band that holds `level`; false when none does.
    bool TryGetBand(int level, int& first, int& last) const;

    bool EnableDebug = false;
    platform::LoadSceneMode LoadSceneMode = platform::LoadSceneMode::Single;
    std::vector<platform::SystemLanguage> SystemLanguages;
    int32_t CountTileClear = 10;
    bool OptionCheckCharacter = false;
    int32_t CoinReward = 10;
    std::vector<MinMaxInt> steps{MinMaxInt(2, 0), MinMaxInt(3, 2)};
    int32_t PriceBoosterBoom = 240;
    int32_t CountBoosterBoom = 3;
    /// World units per second.
    float MoveSpeed = 10.0f;
    /// Degrees per second.
    float RotateSpeed = 920.0f;
    float MoveSpeedCharacter = 10.0f;
    /// Material names by level band (the engine has no material asset yet).
    std::vector<std::string> Materials;
    /// How many consecutive levels share one entry of Materials.
    int32_t LevelChangeMarterial = 3;
    std::vector<FeatureInfo> FeatureInfos;

private:
    inline static std::unique_ptr<GameConfig> loaded_;
};

}  // namespace Varno::DataScripts
