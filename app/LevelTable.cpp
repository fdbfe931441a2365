/*
 * Builds one markdown table row from a level's definition and its solver result, and swaps a
 * finished table into a document between two markers. The cells of a row follow the column order
 * of the heading, so a column added to one has to be added to the other. No file is opened here:
 * the caller supplies and keeps the text.
 */
#include "LevelTable.h"

#include <cstdio>

#include "_Game/Scripts/Data/LevelDef.h"

namespace {

/// The features a level uses, in the order the game brings them in.
std::string FeaturesOf(const Game::Scripts::Data::LevelDef& def) {
    using Kind = Game::Scripts::Data::BoardDef::Kind;
    bool ice = false, hidden = false, iceTrain = false, portal = false;
    for (const auto& board : def.boards) {
        for (const auto& cell : board.cells) {
            ice = ice || cell.kind == Kind::Ice;
            portal = portal || cell.kind == Kind::Portal;
        }
        for (const auto& p : board.passengers) hidden = hidden || p.hidden;
    }
    for (const auto& t : def.trains) iceTrain = iceTrain || t.countUnlock > 0;
    std::string out;
    // The order of the calls below is the order in the cell: an ice cell and a portal train alone
    // give "ice passenger, portal train".
    auto add = [&out](bool has, const char* name) {
        if (has) out += (out.empty() ? "" : ", ") + std::string(name);
    };
    add(ice, "ice passenger");
    add(hidden, "hidden passenger");
    add(iceTrain, "ice train");
    add(portal, "portal passenger");
    add(!def.portalTrains.empty(), "portal train");
    return out.empty() ? "-" : out;
}

}  // namespace

std::string LevelTable::Header() {
    return "| Level | Features | Trains | Minimum drags | Solutions | Time limit | Body limit |\n"
           "|---|---|---|---|---|---|---|\n";
}

std::string LevelTable::Row(int level, const Game::Scripts::Data::LevelDef& def,
                            const LevelSolver::Result& result, int64_t solutionBound) {
    size_t trains = def.trains.size();  // and those the portal trains release
    // A portal train counts once per colour: two plain trains and one portal with three colours
    // make 5.
    for (const auto& portal : def.portalTrains) trains += portal.colors.size();
    char time[32];
    // %g drops trailing zeros, so a ConfigTime of 1.5 reads "90 s".
    std::snprintf(time, sizeof time, "%g s", static_cast<double>(def.ConfigTime) * 60);
    return "| " + std::to_string(level) + " | " + FeaturesOf(def) + " | " + std::to_string(trains) + " | " +
           std::to_string(result.minDrags) + " | " + std::to_string(result.solutions) +
           (result.solutions >= solutionBound ? "+" : "") + " | " + time + " | " +
           std::to_string(static_cast<int>(def.ConfigBody)) + " |\n";
}

bool LevelTable::Replace(std::string& text, const std::string& table) {
    const size_t begin = text.find(kBegin), end = text.find(kEnd);
    if (begin == std::string::npos || end == std::string::npos || end < begin) return false;
    // Both markers stay in the text, so a later call finds them again.
    const size_t from = begin + std::string(kBegin).size();
    text.replace(from, end - from, "\n" + table);
    return true;
}
