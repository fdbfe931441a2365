#pragma once
#include <optional>
#include <string>
#include <vector>

/// What the command line asked of the authoring program (train-puzzle-tools).
struct ToolsOptions {
    /// "translate", "language-ids" or "sheet"; empty with --help.
    std::string command;
    /// translate, language-ids: the language table asset (a JSON file).
    std::string table;
    /// language-ids: the project folder the enumeration's header is under.
    std::string project = ".";
    /// sheet: the document and sheet number, or a local CSV file instead.
    std::string doc;
    int sheet = 0;
    std::string file;
    /// The settings file; empty: assets/authoring/tools.json under --assets.
    std::string settings;
    std::string assetsDir;
    // Overrides of the settings file.
    std::string translateHost;
    std::string sheetHost;
    double timeout = -1;  // seconds; -1: the settings file's
    bool help = false;

    /// Parses argv (without the program name); on a bad argument answers nullopt and sets `error` to a
    /// line naming it.
    static std::optional<ToolsOptions> Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};
