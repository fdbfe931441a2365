#pragma once
#include <cstdint>
#include <string>

#include "LevelSolver.h"

namespace Game::Scripts::Data {
struct LevelDef;
}

/// The table of the shipped levels in assets/levels/README.md, one row a level: what its file
/// holds and what the solver found. `level-author table` writes it; the tests compare each row.
class LevelTable {
public:
    static constexpr const char* kBegin = "<!-- level table: made by level-author table, do not edit -->";
    static constexpr const char* kEnd = "<!-- end of level table -->";

    /// The heading and the rule below it.
    static std::string Header();
    /// "| 3 | ice passenger | 2 | 4 | 12 | 120 s | 48 |\n"; solutions at the bound read "1000+".
    static std::string Row(int level, const Game::Scripts::Data::LevelDef& def,
                           const LevelSolver::Result& result, int64_t solutionBound);
    /// Puts `table` in place of what stands between the markers of `text`; false when they are not there.
    static bool Replace(std::string& text, const std::string& table);
};
