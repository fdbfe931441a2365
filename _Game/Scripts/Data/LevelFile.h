#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Game/Scripts/Data/LevelDef.h"

namespace Game::Scripts::Data {

class DataColor;

/// Reads level files (assets/levels/README.md describes the format). A level with any error is
/// refused as a whole: a half-read level would play differently from the one its author wrote.
class LevelFile {
public:
    /// What reading one file found. `def` is set only when there were no errors; each message
    /// names the file, then the field (and for the map the row, column and cell) and what is wrong.
    struct Result {
        std::optional<LevelDef> def;
        std::vector<std::string> errors;
        std::vector<std::string> warnings;
    };

    /// Reads a parsed document; `name` is the asset name, `file` names it in messages. Passenger
    /// colours and the trains of portal trains are checked against `colors` (the game's colour
    /// table when null).
    static Result Parse(const nlohmann::json& document, const std::string& name, const std::string& file,
                        const DataColor* colors = nullptr);
    /// Reads `<assets>/<name>.json` and logs every problem. None when the file is missing,
    /// malformed or wrong in any field; then `why` (when given) gets the first problem.
    static std::optional<LevelDef> Load(std::string_view name, std::string* why = nullptr);
};

}  // namespace Game::Scripts::Data
