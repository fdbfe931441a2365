#pragma once
#include <iosfwd>
#include <string>
#include <vector>

/// The authoring program's commands (train-puzzle-tools): the work the engine's editor would do.
/// Log lines go to the engine log (stderr); results that other programs read go to `out`.
class ToolsProgram {
public:
    static constexpr int kDone = 0;
    static constexpr int kFailed = 1;
    static constexpr int kUsage = 2;

    /// Runs argv (without the program name); answers the exit status.
    static int Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};
