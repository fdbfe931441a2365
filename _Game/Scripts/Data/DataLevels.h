#pragma once
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "_Game/Scripts/Data/LevelTemplate.h"

namespace Game::Scripts::Data {

/// The authored level list, in level order: the index `GameData.Levels` names the level files
/// ({ "levels": ["levels/level-1", …] }). A level file that cannot be read is logged and left out;
/// the others keep their order.
class DataLevels {
public:
    /// The loaded list; reads the index and every level file on first use.
    static DataLevels& Instance();
    static void Unload();
    /// Puts a list in place of the loaded one (tests, tools).
    static DataLevels& Use(DataLevels levels);
    /// Reads an index table; `file` names it in messages.
    static DataLevels FromJson(const nlohmann::json& table, const std::string& file);

    /// The levels that loaded: the game's one count of levels.
    int TotalLevel() const { return static_cast<int>(levels.size()); }
    /// The template to play for `level`, with the saved CurrentLoop. Null when the list is empty.
    const LevelTemplate* GetLevel(int level) const;
    /// Entry CurrentLoop when it is above 0, else entry level - 1; an index outside the list is
    /// taken to its nearest end.
    const LevelTemplate* GetLevel(int level, int currentLoop) const;

    std::vector<LevelTemplate> levels;

    /// An entry of the index as written: its level name, and the index of its level in `levels`,
    /// or -1 with why it was left out.
    struct Entry {
        std::string name;
        int level = -1;
        std::string problem;
    };
    std::vector<Entry> entries;

    /// The place in `levels` of entry `n` (from 1) of the index as written; -1, with `error` saying
    /// why, when there is no such entry or it was left out. A list put together in code (no
    /// entries) has one entry for each level.
    int PlaceOfEntry(int n, std::string& error) const;

private:
    inline static std::unique_ptr<DataLevels> loaded_;
};

}  // namespace Game::Scripts::Data
