/*
 * Loads the levels named in the game data and keeps two lists: entries holds one item for each
 * authored name read, with the reason if it failed, while levels holds just those that loaded.
 * Entry.level links the first to the second. PlaceOfEntry turns an authored level number into an
 * index by that link; GetLevel picks a template straight from the loaded levels.
 */
#include "_Game/Scripts/Data/DataLevels.h"

#include <algorithm>

#include "_Game/Scripts/Data/LevelFile.h"
#include "_Game/Scripts/Data/LevelLimits.h"
#include "_Varno/Data/DataManager.h"
#include "_Varno/DataScripts/GameData.h"
#include "platform/io/Log.h"

namespace Game::Scripts::Data {

DataLevels& DataLevels::Instance() {
    if (!loaded_) {
        const auto& table = Varno::DataScripts::GameData::Instance().Levels;
        loaded_ = std::make_unique<DataLevels>(table ? FromJson(*table, "GameData \"Levels\"") : DataLevels());
    }
    return *loaded_;
}

void DataLevels::Unload() { loaded_.reset(); }

DataLevels& DataLevels::Use(DataLevels levels) {
    loaded_ = std::make_unique<DataLevels>(std::move(levels));
    return *loaded_;
}

DataLevels DataLevels::FromJson(const nlohmann::json& table, const std::string& file) {
    DataLevels d;
    const nlohmann::json* names = table.is_object() && table.contains("levels") ? &table["levels"] : nullptr;
    if (!names || !names->is_array()) {
        platform::Log::Error(file + ": field \"levels\" must be a list of level names; there are no levels");
        return d;
    }
    if (names->size() > LevelLimits::kMaxLevels)
        platform::Log::Error(file + ": field \"levels\" lists " + std::to_string(names->size()) +
                             " levels; only the first " + std::to_string(LevelLimits::kMaxLevels) + " are read");
    for (size_t i = 0; i < std::min(names->size(), LevelLimits::kMaxLevels); ++i) {
        const nlohmann::json& name = (*names)[i];
        // Added before the name is checked, so a failed level still takes up its number. Example:
        // if the second of three names fails, the third has entry index 2 but level index 1, and
        // PlaceOfEntry(3) returns 1.
        Entry& entry = d.entries.emplace_back();
        if (!name.is_string()) {
            entry.problem = file + ": field \"levels[" + std::to_string(i) + "]\" must be a level name; it is left out";
            platform::Log::Error(entry.problem);
            continue;
        }
        entry.name = name.get<std::string>();
        auto def = LevelFile::Load(entry.name, &entry.problem);
        if (!def) {
            platform::Log::Error("The level " + entry.name + " is left out of the level list");
            continue;
        }
        // Must come before the append: the count of levels so far is the index the new one will
        // get.
        entry.level = d.TotalLevel();
        d.levels.emplace_back(std::move(*def));
    }
    return d;
}

// Numbers start at 1. On failure the result is negative and error says why; on success error is
// left untouched.
int DataLevels::PlaceOfEntry(int n, std::string& error) const {
    const int total = entries.empty() ? TotalLevel() : static_cast<int>(entries.size());
    if (n < 1 || n > total) {
        error = "there is no level " + std::to_string(n) + ": the level list has " + std::to_string(total) +
                (total == 1 ? " level" : " levels");
        return -1;
    }
    // A table with levels but no entries has no authored numbering, so the number maps straight to
    // the index.
    if (entries.empty()) return n - 1;
    const Entry& entry = entries[static_cast<size_t>(n - 1)];
    // A negative level marks an entry that failed to load; the reason saved while reading is
    // passed on.
    if (entry.level < 0)
        error = "level " + std::to_string(n) + (entry.name.empty() ? "" : " (" + entry.name + ")") +
                " was left out of the level list: " + entry.problem;
    return entry.level;
}

const LevelTemplate* DataLevels::GetLevel(int level) const {
    return GetLevel(level, Varno::Data::DataManager::Instance().UserData().CurrentLoop);
}

// A loop above 0 is itself the zero-based index and overrides the level; otherwise level 1 means
// index 0. Example with ten levels: level 12 and loop 0 give 11, clamped to 9. The empty list is
// handled first because the clamp needs a valid upper bound.
const LevelTemplate* DataLevels::GetLevel(int level, int currentLoop) const {
    if (levels.empty()) return nullptr;
    // The saved progress keeps the loop inside the list; a damaged save must not read past it.
    const int index = currentLoop > 0 ? currentLoop : level - 1;
    return &levels[std::clamp(index, 0, TotalLevel() - 1)];
}

}  // namespace Game::Scripts::Data
