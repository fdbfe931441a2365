#pragma once
#include <string>
#include <string_view>

namespace Varno::Utilities {

/// Where the authoring tools reach their web services, and how long they wait. Nothing is built
/// in: the origins come from the settings file (assets/authoring/tools.json) or the command line.
///
///     {"TranslateOrigin": "https://translate.example.org", "SheetOrigin": "https://docs.example.org",
///      "TimeoutSeconds": 15}
class ToolSettings {
public:
    static constexpr std::string_view kFileName = "authoring/tools.json";
    static constexpr std::string_view kTranslateOrigin = "TranslateOrigin";
    static constexpr std::string_view kSheetOrigin = "SheetOrigin";
    static constexpr std::string_view kTimeoutSeconds = "TimeoutSeconds";

    /// The origin of the machine-translation service ("https://host[:port]").
    std::string TranslateOrigin;
    /// The origin of the spreadsheet service's CSV export.
    std::string SheetOrigin;
    double TimeoutSeconds = 15.0;
    /// The file the settings were read from (names it in messages).
    std::string File;

    /// The settings the tools use; empty origins until something sets them.
    static ToolSettings& Current();

    /// Reads `path` over the defaults. A missing file leaves them quietly (the command line may
    /// still give everything); a malformed file or field answers false with an error naming both.
    static bool Load(const std::string& path, ToolSettings& settings, std::string& error);
    /// The file under the assets folder.
    static std::string DefaultPath();

    /// `origin` followed by `pathAndQuery`, or empty with `error` naming the missing or bad setting.
    std::string Address(std::string_view field, std::string_view pathAndQuery, std::string& error) const;
};

}  // namespace Varno::Utilities
