/*
 * Loads the global configuration and works out which feature entry a level belongs to. Instance
 * builds the one shared object when loaded_ is empty, through FromJson, and Unload empties loaded_
 * again, so references and entry pointers taken earlier end with it. The level queries store no
 * bands: they walk FeatureInfos in order and add up the spans, with the first band starting at
 * level 1. Reordering the list or changing one span therefore moves the bands after it.
 */
#include "_Varno/DataScripts/GameConfig.h"

#include <algorithm>
#include <limits>

#include "_Varno/DataScripts/AssetReader.h"
#include "_Varno/Utilities/VPath.h"
#include "platform/io/Log.h"

namespace Varno::DataScripts {

namespace {
constexpr std::array<EnumEntry<platform::LoadSceneMode>, 2> kLoadSceneModeNames{{
    {"Single", platform::LoadSceneMode::Single},
    {"Additive", platform::LoadSceneMode::Additive},
}};
}  // namespace

GameConfig& GameConfig::Instance() {
    if (!loaded_) {
        const char* name = Utilities::VPath::GameConfig;
        auto json = AssetReader::LoadAsset(name);
        loaded_ = std::make_unique<GameConfig>(json ? FromJson(*json, AssetReader::FileOf(name)) : GameConfig{});
    }
    return *loaded_;
}

bool GameConfig::IsLoaded() { return loaded_ != nullptr; }

void GameConfig::Unload() { loaded_.reset(); }

GameConfig GameConfig::FromJson(const nlohmann::json& json, const std::string& file) {
    GameConfig c;
    if (!json.is_object()) {
        platform::Log::Error(file + ": must hold one JSON object; using the code defaults");
        return c;
    }
    // Each read below goes into a field that already holds its default, so an asset needs to list
    // only the values it changes.
    AssetReader r(file, json);
    r.Read("EnableDebug", c.EnableDebug);
    r.ReadEnum("LoadSceneMode", c.LoadSceneMode, kLoadSceneModeNames);
    // The engine's language numbers (0 … 43); unknown numbers stay as they are, like saved data.
    std::vector<int32_t> languages;
    if (r.Has("SystemLanguages")) {
        r.Read("SystemLanguages", languages);
        // The authored list counts only when as many numbers came out as were written. If three
        // are authored and two are read, the list in c stays; an empty array matches 0 with 0 and
        // gives an empty list.
        if (r.Raw("SystemLanguages")->is_array() && languages.size() == r.Raw("SystemLanguages")->size()) {
            c.SystemLanguages.clear();
            for (int32_t l : languages) c.SystemLanguages.push_back(static_cast<platform::SystemLanguage>(l));
        }
    }
    r.Read("CountTileClear", c.CountTileClear);
    r.Read("OptionCheckCharacter", c.OptionCheckCharacter);
    r.Read("CoinReward", c.CoinReward);
    r.Read("steps", c.steps);
    r.Read("PriceBoosterBoom", c.PriceBoosterBoom);
    r.Read("CountBoosterBoom", c.CountBoosterBoom);
    r.Read("MoveSpeed", c.MoveSpeed);
    r.Read("RotateSpeed", c.RotateSpeed);
    r.Read("MoveSpeedCharacter", c.MoveSpeedCharacter);
    r.Read("Materials", c.Materials);
    r.Read("LevelChangeMarterial", c.LevelChangeMarterial);
    if (r.Has("FeatureInfos")) {
        std::vector<FeatureInfo> features;
        // Only an array replaces c.FeatureInfos, even an empty one; a field of another shape
        // leaves the list as it was.
        bool isList = r.Raw("FeatureInfos")->is_array();
        r.ReadList("FeatureInfos", [&](AssetReader& entry) { features.push_back(FeatureInfo::Read(entry)); });
        if (isList) c.FeatureInfos = std::move(features);
    }
    r.WarnUnknownFields();
    return c;
}

bool GameConfig::TryGetBand(int level, int& first, int& last) const {
    // Level 1 to 0 is an empty range, so a caller that loops from first to last after a false
    // result does nothing.
    first = 1;
    last = 0;
    if (level < 1) return false;
    int64_t start = 1;
    for (const FeatureInfo& f : FeatureInfos) {
        // With spans 3 and 5 the bands are 1 to 3 and 4 to 8: level 4 fails the first test (end
        // 3), start becomes 4, end becomes 8, and the band 4 to 8 is returned. The sum is kept in
        // 64 bits so that long lists can pass the int range without wrapping.
        const int64_t end = start + f.Span() - 1;
        if (level <= end) {
            first = static_cast<int>(start);
            // Only the end needs the clamp: earlier bands ended below level, so start is at most
            // level and fits an int.
            last = static_cast<int>(std::min<int64_t>(end, std::numeric_limits<int>::max()));
            return true;
        }
        start = end + 1;
    }
    return false;
}

// Uses the same walk as TryGetBand, and the two must keep agreeing on where a band ends. The
// pointer refers into FeatureInfos and dies when that vector changes.
const FeatureInfo* GameConfig::GetFeatureForLevel(int level) const {
    if (level < 1) return nullptr;
    int64_t start = 1;
    for (const FeatureInfo& f : FeatureInfos) {
        const int64_t end = start + f.Span() - 1;
        if (level <= end) return &f;
        start = end + 1;
    }
    return nullptr;
}

const FeatureInfo* GameConfig::CheckFeatureUnlocked(int prevLevel, int newLevel) const {
    // With bands 1 to 3 and 4 to 8, going from 3 to 4 gives the first entry, 4 to 5 gives null,
    // and 8 to 9 gives the second entry because n is null there. The direction is not checked, so
    // 4 to 3 gives the second entry too.
    const FeatureInfo* p = GetFeatureForLevel(prevLevel);
    const FeatureInfo* n = GetFeatureForLevel(newLevel);
    if (!p || p == n) return nullptr;
    return p;
}

}  // namespace Varno::DataScripts
