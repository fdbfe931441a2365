#pragma once
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Authored assets, loaded by name from the assets folder. Nothing is cached: each load reads the file,
/// so a level edited on disk shows on its next load.
class Resources {
public:
    /// The app sets this from --assets; empty goes back to the default (see DefaultRoot).
    static void SetRoot(const std::string& directory);
    static const std::string& Root();
    /// $TRAINPUZZLE_ASSETS when set, else the `assets` folder next to the executable.
    static std::string DefaultRoot();

    /// `<root>/<name>.json`; `name` may hold sub folders ("Levels/Level_1"). A missing asset answers
    /// none quietly; a malformed one (nested too deep included, see JsonReader), an unreadable one or a
    /// name that leaves the root ("..", absolute) logs an error naming the file and answers none. A
    /// number too large to read is logged with its field and left out (see JsonReader).
    static std::optional<nlohmann::json> LoadJson(std::string_view name);
    /// Same, keeping the file's key order.
    static std::optional<nlohmann::ordered_json> LoadOrderedJson(std::string_view name);
    /// The parsing half of LoadJson: `file` names the text in messages.
    static std::optional<nlohmann::json> ParseJson(std::string_view text, const std::string& file);
    static std::optional<nlohmann::ordered_json> ParseOrderedJson(std::string_view text, const std::string& file);
    /// `<root>/<name>.<ext>` as text (`ext` without the dot, e.g. "csv").
    static std::optional<std::string> LoadText(std::string_view name, std::string_view ext);
    /// The file a name stands for, or empty (logged) when the name is not allowed.
    static std::string PathOf(std::string_view name, std::string_view ext);
};

}  // namespace platform
