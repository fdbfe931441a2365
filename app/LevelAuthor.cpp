// The level-authoring program. `level-author paint AREA.txt` paints board cells through the rule
// tile layer, the way a level designer paints them, and can show the result as a screenshot.
// `level-author solve LEVEL.json` searches the fewest drags that win a level (LevelSolver).
//
// AREA.txt is a picture of the board, its first line the top row (grid +y up): '#' paints a cell,
// 'x' paints it and then erases it again (so the cells around it re-tile), '.' or ' ' leaves it empty.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AppOptions.h"
#include "LevelSolver.h"
#include "LevelTable.h"
#include "ScriptedPlay.h"
#include "_Game/Scripts/Data/DataLevels.h"
#include "_Game/Scripts/Data/LevelFile.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTile.h"
#include "com.quillmarsh.gridsystem/Runtime/Scripts/Ruletile/RuleTileManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/sdl/Presentation.h"

using namespace platform;
using QM::GridSystem::Ruletile::RuleTile;
using QM::GridSystem::Ruletile::RuleTileManager;

namespace {

const char* kUsage =
    "Usage: level-author paint AREA.txt [--screenshot FILE.png] [--window WxH]\n"
    "  Paints the '#' cells of AREA.txt (first line = top row) with the board-tile rule, then erases\n"
    "  the 'x' cells again; prints the painted tiles and how many of the rule's shapes they show.\n"
    "       level-author solve LEVEL.json [--max-drags N] [--script OUT] [--jobs N] [--replay]\n"
    "                          [--assets DIR]\n"
    "  Searches the fewest drags that win the level and prints one JSON line: winnable (true, false,\n"
    "  or null when not proven within --max-drags, default 12), minDrags, solutions, states, seconds.\n"
    "  --script writes a minimum winning script; --jobs N plays up to N drags at once (default 4);\n"
    "  --replay searches by replay instead of fork.\n"
    "  A level of the assets' level list plays as its number there; any other as level 1 of its own.\n"
    "       level-author golden [--assets DIR] [--tests DIR]\n"
    "  Solves every level of DIR/levels/Levels.json (default assets) and writes each one's minimum\n"
    "  script and the dump of its replay: DIR/level-N.script and .expected.json (default tests/levels).\n"
    "       level-author table [--assets DIR] [--readme FILE]\n"
    "  Solves every level and prints the table of levels (features, trains, minimum drags, solutions,\n"
    "  time and body limit); --readme puts it in place of the one in FILE (assets/levels/README.md).\n";

namespace fs = std::filesystem;

constexpr int kAuthorJobs = 4;  // copies of the play at once when solving, unless --jobs says

bool WholeArg(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Area {
    int width = 0, height = 0;
    std::vector<Int2> paint, erase;  // erased cells are painted first
};

/// Reads the picture; on a fault answers false with a message naming the file, line and column.
bool ReadArea(const std::string& path, Area& area, std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = path + ": cannot be read";
        return false;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    constexpr int kMaxSide = 256;
    if (lines.empty() || static_cast<int>(lines.size()) > kMaxSide) {
        error = path + ": needs 1 to " + std::to_string(kMaxSide) + " lines of cells";
        return false;
    }
    area.height = static_cast<int>(lines.size());
    for (int row = 0; row < area.height; ++row) {
        const std::string& line = lines[static_cast<size_t>(row)];
        if (static_cast<int>(line.size()) > kMaxSide) {
            error =
                path + ":" + std::to_string(row + 1) + ": longer than " + std::to_string(kMaxSide) + " cells";
            return false;
        }
        area.width = std::max(area.width, static_cast<int>(line.size()));
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            Int2 cell{col, area.height - 1 - row};
            switch (line[static_cast<size_t>(col)]) {
                case '#':
                    area.paint.push_back(cell);
                    break;
                case 'x':
                    area.paint.push_back(cell);
                    area.erase.push_back(cell);
                    break;
                case '.':
                case ' ':
                    break;
                default:
                    error = path + ":" + std::to_string(row + 1) + ":" + std::to_string(col + 1) +
                            ": unknown cell '" + line[static_cast<size_t>(col)] + "' (use '#', 'x' or '.')";
                    return false;
            }
        }
    }
    if (area.width == 0) {
        error = path + ": holds no cells";
        return false;
    }
    return true;
}

/// The 8 pieces a board tile is drawn from, as (x, z) offset and size on a unit cell: the middle,
/// the four side arms and the four corners. A tile shows the middle, the arms towards its occupied
/// sides and the corners between two occupied sides whose diagonal is occupied too.
enum Piece { Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight };

Prefab BoardTile(const char* name, Color color, std::initializer_list<Piece> pieces) {
    std::vector<Piece> list(pieces);
    return Prefab(name, [color, list](GameObject& root) {
        auto add = [&](float x, float z, float sx, float sz) {
            GameObject* part = GameObject::Create("Part", &root.transform());
            part->transform().setLocalPosition(Vec3(x, 0, z));
            part->AddComponent<MeshRenderer>()->setShape(Shape::Box(Vec3(sx, 0.2f, sz), color));
        };
        constexpr float kMid = 0.5f, kArm = 0.25f, kOff = 0.375f;
        add(0, 0, kMid, kMid);
        for (Piece p : list) {
            switch (p) {
                case Up:
                    add(0, kOff, kMid, kArm);
                    break;
                case Down:
                    add(0, -kOff, kMid, kArm);
                    break;
                case Left:
                    add(-kOff, 0, kArm, kMid);
                    break;
                case Right:
                    add(kOff, 0, kArm, kMid);
                    break;
                case UpLeft:
                    add(-kOff, kOff, kArm, kArm);
                    break;
                case UpRight:
                    add(kOff, kOff, kArm, kArm);
                    break;
                case DownLeft:
                    add(-kOff, -kOff, kArm, kArm);
                    break;
                case DownRight:
                    add(kOff, -kOff, kArm, kArm);
                    break;
            }
        }
    });
}

/// The board-tile rule: the 15 templates in their unturned shapes, each in a colour of its own.
std::shared_ptr<RuleTile> BoardTileRule() {
    auto rule = std::make_shared<RuleTile>();
    auto c = [](int r, int g, int b) { return Color::FromBytes(r, g, b); };
    rule->singlePrefab = BoardTile("single", c(230, 230, 230), {});
    rule->singleEdgePrefab = BoardTile("singleEdge", c(240, 200, 90), {Down});
    rule->edgeWith2SidePrefab = BoardTile("edgeWith2Side", c(240, 150, 70), {Left, Right});
    rule->cornerPrefab = BoardTile("corner", c(110, 190, 240), {Down, Right, DownRight});
    rule->cornerPrefabWithCorner = BoardTile("cornerWithCorner", c(70, 120, 220), {Down, Right});
    rule->edgePrefab = BoardTile("edge", c(120, 210, 120), {Up, Left, Right, UpLeft, UpRight});
    rule->edgePrefabWith1DiagonalR = BoardTile("edge1DiagonalR", c(70, 170, 90), {Up, Left, Right, UpLeft});
    rule->edgePrefabWith1DiagonalL = BoardTile("edge1DiagonalL", c(160, 220, 80), {Up, Left, Right, UpRight});
    rule->edgePrefabWith2Diagonal = BoardTile("edge2Diagonal", c(40, 130, 70), {Up, Left, Right});
    rule->crossPrefab = BoardTile("cross", c(220, 80, 80), {Up, Down, Left, Right});
    rule->invertedTopThreePrefab =
        BoardTile("invertedTopThree", c(230, 120, 170), {Up, Down, Left, Right, DownRight});
    rule->invertedTopPrefab =
        BoardTile("invertedTop", c(180, 100, 210), {Up, Down, Left, Right, DownLeft, DownRight});
    rule->slashPrefab = BoardTile("slash", c(130, 80, 190), {Up, Down, Left, Right, UpRight, DownLeft});
    rule->invertedCornerPrefab =
        BoardTile("invertedCorner", c(90, 200, 200), {Up, Down, Left, Right, UpRight, DownLeft, DownRight});
    rule->centerPrefab =
        BoardTile("center", c(150, 150, 160), {Up, Down, Left, Right, UpLeft, UpRight, DownLeft, DownRight});
    return rule;
}

int Paint(const std::vector<std::string>& args) {
    std::string areaFile, screenshot;
    int width = 960, height = 960;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--screenshot" && i + 1 < args.size()) {
            screenshot = args[++i];
        } else if (args[i] == "--window" && i + 1 < args.size()) {
            if (std::sscanf(args[++i].c_str(), "%dx%d", &width, &height) != 2 || width < 1 || height < 1 ||
                width > 8192 || height > 8192) {
                std::fprintf(stderr, "level-author: --window takes a size such as 960x960, not \"%s\"\n",
                             args[i].c_str());
                return 2;
            }
        } else if (areaFile.empty() && args[i].rfind("--", 0) != 0) {
            areaFile = args[i];
        } else {
            std::fprintf(stderr, "level-author: unexpected \"%s\"\n%s", args[i].c_str(), kUsage);
            return 2;
        }
    }
    if (areaFile.empty()) {
        std::fprintf(stderr, "level-author: paint needs an area file\n%s", kUsage);
        return 2;
    }
    Area area;
    std::string error;
    if (!ReadArea(areaFile, area, error)) {
        std::fprintf(stderr, "level-author: %s\n", error.c_str());
        return 1;
    }

    World world;
    world.scenes().CreateScene("Authoring");
    float side = static_cast<float>(std::max(area.width, area.height));
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->setTag(Camera::kMainCameraTag);
    camObj->transform().SetPositionAndRotation(Vec3(0, 30, 0), Camera::TopDownRotation());
    auto* camera = camObj->AddComponent<Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(side * 0.5f + 1);
    camera->setFarClipPlane(100);
    camera->setBackgroundColor(Color::FromBytes(40, 44, 52));

    GameObject* board = GameObject::Create("Board");
    board->SetActive(false);
    auto* layer = board->AddComponent<RuleTileManager>();
    RuleTileManager::Settings settings;
    settings.gridSize = {area.width, area.height};
    layer->Configure(settings);
    layer->setRuleTile(BoardTileRule());
    board->SetActive(true);

    // Painting a stroke: the whole stroke counts as occupied while each of its cells is tiled.
    RuleTileManager::SelectedCells stroke(area.paint.begin(), area.paint.end());
    for (Int2 cell : area.paint) layer->CreateOrUpdateTile(stroke, cell);
    if (!area.erase.empty()) layer->DeleteSelectedTiles(area.erase);
    world.RunFrames(1);  // replaced and erased tiles go at the end of the frame

    // The shapes on show: each tile's template and turn, as the rule picks them for the painted board.
    std::set<std::pair<uint64_t, std::string>> shapes;
    for (const auto& [cell, tile] : layer->placedTiles()) {
        auto result = layer->ruleTile()->GetPrefabForPosition(cell.x, cell.y, layer->placedTiles(), {});
        if (!tile || !result.HasPrefab()) continue;
        Vec3 e = result.rotation.eulerAngles();
        shapes.insert(
            {result.prefab.serial(), std::to_string((static_cast<int>(std::lround(e.y)) % 360 + 360) % 360)});
    }
    std::printf("{\"tiles\":%zu,\"shapes\":%zu}\n", layer->placedTiles().size(), shapes.size());
    if (screenshot.empty()) return 0;
    return Presentation::Run(world, {width, height, 1, screenshot});
}

bool WriteFile(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())).flush()) {
        std::fprintf(stderr, "level-author: %s: cannot be written\n", path.c_str());
        return false;
    }
    return true;
}

/// The level number a level file plays as: its place in the assets' level list, or 1 of a list of
/// its own. 0, with `error`, when the file cannot be read as a level.
int LevelOfFile(const std::string& file, std::string& error) {
    std::error_code ec;
    const fs::path path = fs::weakly_canonical(file, ec);
    // Numbered by entry, as a scripted play numbers them.
    const auto& entries = Game::Scripts::Data::DataLevels::Instance().entries;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].level >= 0 &&
            fs::weakly_canonical(platform::Resources::PathOf(entries[i].name, "json"), ec) == path)
            return static_cast<int>(i) + 1;
    std::ifstream in(file);
    if (!in) {
        error = file + ": cannot be read";
        return 0;
    }
    auto document = platform::Resources::ParseJson(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), file);
    if (!document) {
        error = file + ": is not a level (see the log)";
        return 0;
    }
    auto read = Game::Scripts::Data::LevelFile::Parse(*document, path.stem().string(), file);
    if (!read.def) {
        error = read.errors.empty() ? file + ": is not a level" : "";
        for (const std::string& e : read.errors) error += (error.empty() ? "" : "\n") + e;
        return 0;
    }
    Game::Scripts::Data::DataLevels own;
    own.levels.emplace_back(std::move(*read.def));
    Game::Scripts::Data::DataLevels::Use(std::move(own));
    return 1;
}

int Solve(const std::vector<std::string>& args) {
    std::string levelFile, scriptFile, assets;
    LevelSolver::Options options;
    options.jobs = kAuthorJobs;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--max-drags" && i + 1 < args.size()) {
            if (!WholeArg(args[++i], options.maxDrags) || options.maxDrags < 0) {
                std::fprintf(stderr, "level-author: --max-drags takes a whole number, not \"%s\"\n",
                             args[i].c_str());
                return 2;
            }
        } else if (args[i] == "--script" && i + 1 < args.size()) {
            scriptFile = args[++i];
        } else if (args[i] == "--assets" && i + 1 < args.size()) {
            assets = args[++i];
        } else if (args[i] == "--jobs" && i + 1 < args.size()) {
            if (!WholeArg(args[++i], options.jobs) || options.jobs < 1 || options.jobs > 64) {
                std::fprintf(stderr, "level-author: --jobs takes a whole number from 1 to 64, not \"%s\"\n",
                             args[i].c_str());
                return 2;
            }
        } else if (args[i] == "--replay") {
            options.fork = false;
        } else if (levelFile.empty() && args[i].rfind("--", 0) != 0) {
            levelFile = args[i];
        } else {
            std::fprintf(stderr, "level-author: unexpected \"%s\"\n%s", args[i].c_str(), kUsage);
            return 2;
        }
    }
    if (levelFile.empty()) {
        std::fprintf(stderr, "level-author: solve needs a level file\n%s", kUsage);
        return 2;
    }
    // The level's own assets folder (the one above its levels folder) unless another is named.
    if (assets.empty()) {
        const fs::path above = fs::absolute(levelFile).parent_path().parent_path();
        if (fs::exists(above / "GameData.json")) assets = above.string();
    }
    if (!assets.empty()) platform::Resources::SetRoot(assets);
    std::string error;
    const int level = LevelOfFile(levelFile, error);
    platform::Log::SetQuiet(true);  // thousands of plays; what goes wrong comes back in `error`
    LevelSolver::Result result;
    if (level < 1 || !LevelSolver::Solve(level, options, result, error)) {
        std::fprintf(stderr, "level-author: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", result.Json(options).c_str());
    if (!scriptFile.empty() && result.winnable == true) {
        if (!WriteFile(scriptFile, result.ScriptFile(fs::path(levelFile).filename().string()))) return 1;
    }
    return 0;
}

/// Solves every level of the assets' level list, in order, saying how each went on stderr.
/// False after the first level that is not won or cannot be played.
bool SolveAll(const std::string& assets, std::vector<LevelSolver::Result>& results) {
    platform::Resources::SetRoot(assets);
    const int total = Game::Scripts::Data::DataLevels::Instance().TotalLevel();
    platform::Log::SetQuiet(true);
    LevelSolver::Options options;
    options.jobs = kAuthorJobs;
    for (int level = 1; level <= total; ++level) {
        LevelSolver::Result& result = results.emplace_back();
        std::string error;
        if (!LevelSolver::Solve(level, options, result, error)) {
            std::fprintf(stderr, "level-author: level %d: %s\n", level, error.c_str());
            return false;
        }
        std::fprintf(stderr, "level %d: %s\n", level, result.Json(options).c_str());
        if (result.winnable != true) {
            std::fprintf(stderr, "level-author: level %d is not won within %d drags\n", level,
                         options.maxDrags);
            return false;
        }
    }
    return true;
}

/// Reads "--assets DIR" (default "assets") and one more option with a value; false on anything else.
bool FolderOptions(const std::vector<std::string>& args, std::string& assets, const std::string& other,
                   std::string& otherValue) {
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--assets" && i + 1 < args.size()) {
            assets = args[++i];
        } else if (!other.empty() && args[i] == other && i + 1 < args.size()) {
            otherValue = args[++i];
        } else {
            std::fprintf(stderr, "level-author: unexpected \"%s\"\n%s", args[i].c_str(), kUsage);
            return false;
        }
    }
    return true;
}

/// `golden`: each shipped level's minimum script and the dump its replay gives, as the golden
/// replay test reads them.
int Golden(const std::vector<std::string>& args) {
    std::string assets = "assets", tests = "tests/levels";
    if (!FolderOptions(args, assets, "--tests", tests)) return 2;
    std::vector<LevelSolver::Result> results;
    if (!SolveAll(assets, results)) return 1;
    for (size_t i = 0; i < results.size(); ++i) {
        const int level = static_cast<int>(i) + 1;
        const std::string stem = (fs::path(tests) / ("level-" + std::to_string(level))).string();
        if (!WriteFile(stem + ".script", results[i].ScriptFile("Level " + std::to_string(level)))) return 1;
        AppOptions play;
        play.level = level;
        play.script = stem + ".script";
        play.untilIdle = true;
        std::string dump, error;
        if (ScriptedPlay::Run(play, dump, error) != 0) {
            std::fprintf(stderr, "level-author: level %d: %s\n", level, error.c_str());
            return 1;
        }
        if (!WriteFile(stem + ".expected.json", nlohmann::ordered_json::parse(dump).dump(2) + "\n")) return 1;
    }
    // The files of levels the list no longer has would replay levels that are not there.
    for (size_t level = results.size() + 1;; ++level) {
        const std::string stem = (fs::path(tests) / ("level-" + std::to_string(level))).string();
        std::error_code ec;
        const bool script = fs::remove(stem + ".script", ec), dump = fs::remove(stem + ".expected.json", ec);
        if (!script && !dump) break;
    }
    std::printf("Wrote %zu golden scripts and dumps to %s\n", results.size(), tests.c_str());
    return 0;
}

/// `table`: the shipped levels with what the solver found, as a Markdown table; with --readme,
/// put in place of the one between the markers of that file.
int Table(const std::vector<std::string>& args) {
    std::string assets = "assets", readme;
    if (!FolderOptions(args, assets, "--readme", readme)) return 2;
    std::vector<LevelSolver::Result> results;
    if (!SolveAll(assets, results)) return 1;
    std::string table = LevelTable::Header();
    const auto& levels = Game::Scripts::Data::DataLevels::Instance().levels;
    for (size_t i = 0; i < results.size(); ++i)
        table += LevelTable::Row(static_cast<int>(i) + 1, levels[i].def(), results[i],
                                 LevelSolver::Options().solutionBound);
    if (readme.empty()) {
        std::fputs(table.c_str(), stdout);
        return 0;
    }
    std::ifstream in(readme);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in || !LevelTable::Replace(text, table)) {
        std::fprintf(stderr, "level-author: %s: has no table between \"%s\" and \"%s\"\n", readme.c_str(),
                     LevelTable::kBegin, LevelTable::kEnd);
        return 1;
    }
    return WriteFile(readme, text) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty() || args[0] == "--help" || args[0] == "-h") {
        std::fputs(kUsage, args.empty() ? stderr : stdout);
        return args.empty() ? 2 : 0;
    }
    if (args[0] == "paint") return Paint({args.begin() + 1, args.end()});
    if (args[0] == "solve") return Solve({args.begin() + 1, args.end()});
    if (args[0] == "golden") return Golden({args.begin() + 1, args.end()});
    if (args[0] == "table") return Table({args.begin() + 1, args.end()});
    std::fprintf(stderr, "level-author: unknown command \"%s\"\n%s", args[0].c_str(), kUsage);
    return 2;
}
