// The level reader and builder on level files as a designer's slip or a hostile file may write
// them. Random bytes are seldom a level, so the fuzzer mutates fields of a level instead: numbers
// become edge values, map and drawing rows get other cells, lists grow or shrink, fields go or
// change kind. A level the reader accepts is built and its trains set up; each must ask for
// exactly its seats × body cars of passengers, and never for none.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "_Game/Scripts/Data/LevelFile.h"
#include "_Game/Scripts/Data/LevelTemplate.h"
#include "_Game/Scripts/RuleController/GridGlobal.h"
#include "_Game/Scripts/Train.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace {

using nlohmann::json;
using Game::Scripts::Data::LevelFile;
using Game::Scripts::Data::LevelTemplate;

// When the input is no level at all, the mutation starts from this one (level 4's shape, shortened).
constexpr const char* kSeed = R"({"ConfigTime": 2, "ConfigBody": 48,
 "map": ["# # # . # v #", "# v # . # # #", "= = = = = B =", ". . . A . . ."],
 "trains": [{"id": "A", "color": "Blue", "facing": "Up", "configCountBody": 2, "seats": 4},
            {"id": "B", "color": "Red", "facing": "Left", "configCountBody": 2, "seats": 4}],
 "boards": [{"smallCells": 2, "passengers": ["BB .. ..", "B. x. ..", ".. .. ..", ".. .. .."]},
            {"smallCells": 2, "passengers": [".. .. RR", ".. .. R.", "R. R. ..", ".. .. .."]}]})";

constexpr std::array kNumbers{0.0, 1.0, -1.0, 2.0, 0.5, 7.0, 8.0, 9.0, 60.0, 60.01, 63.0, 64.0, 65.0, 10000.0,
                              10001.0, 16384.0, 1073741824.0, 2147483647.0, 2147483648.0, 4294967297.0, 1e9,
                              99999999999.0, 1e30, 1e39, 1e-30, -2147483648.0};
constexpr std::array kNames{"Up", "Down", "Left", "Right", "None", "Blue", "Red", "Purple", "Yellow", "Green",
                            "A", "B", "C", "Z", ""};
constexpr std::array kFields{"ConfigTime", "ConfigBody", "cellSize", "map", "trains", "boards", "portalTrains",
                             "smallCells", "passengers", "ice", "portals", "checkpoints", "configCountBody",
                             "seats", "countUnlock", "checkEveryFrame", "reloadCheckBoard", "cell", "facing",
                             "colors", "count", "id", "color"};
constexpr std::string_view kCells = ".=ABZ#^v<>*@BRPYGbrpygx? ";

/// Every node of the document, parents before children.
void Nodes(json& node, std::vector<json*>& out) {
    out.push_back(&node);
    if (node.is_structured())
        for (auto& child : node) Nodes(child, out);
}

json AnyValue(std::mt19937& rng) {
    switch (rng() % 6) {
        case 0: return kNumbers[rng() % kNumbers.size()];
        case 1: return kNames[rng() % kNames.size()];
        case 2: return bool(rng() % 2);
        case 3: return json::array({int(rng() % 10), int(rng() % 10)});
        case 4: return json::object();
        default: return nullptr;
    }
}

void Mutate(json& doc, std::mt19937& rng) {
    std::vector<json*> nodes;
    Nodes(doc, nodes);
    json& node = *nodes[rng() % nodes.size()];
    if (node.is_number()) {
        if (rng() % 4 == 0) node = node.get<double>() + (rng() % 2 ? 1 : -1);
        else node = kNumbers[rng() % kNumbers.size()];
    } else if (node.is_string()) {
        std::string text = node.get<std::string>();
        const bool row = text.size() > 2;  // a map or drawing row; else a name
        if (!row) {
            node = kNames[rng() % kNames.size()];
            return;
        }
        const size_t at = rng() % text.size();
        switch (rng() % 4) {
            case 0: text.insert(at, 1, kCells[rng() % kCells.size()]); break;
            case 1: text.erase(at, 1); break;
            case 2: text += text; break;
            default: text[at] = kCells[rng() % kCells.size()];
        }
        node = text;
    } else if (node.is_array() && !node.empty()) {
        const size_t at = rng() % node.size();
        switch (rng() % 4) {
            case 0: node.erase(at); break;
            case 1: node.push_back(node[at]); break;
            case 2: {
                const json copy = node[at];  // a long list of one entry
                for (int i = 0, n = 1 + int(rng() % 120); i < n; ++i) node.push_back(copy);
                break;
            }
            default: node[at] = AnyValue(rng);
        }
    } else if (node.is_object()) {
        const std::string field = kFields[rng() % kFields.size()];
        if (rng() % 3 == 0) node.erase(field);
        else node[field] = AnyValue(rng);
    } else {
        node = AnyValue(rng);
    }
}

void Build(const Game::Scripts::Data::LevelDef& def) {
    platform::World world;
    world.scenes().CreateScene("Fuzz");
    const LevelTemplate level(def);
    Game::Scripts::RuleController::GridGlobal* grid = level.Instantiate();
    if (!grid) std::abort();
    world.RunFrames(2);  // trains set themselves up before their first frame
    for (const auto& train : grid->Trains()) {
        if (!train) continue;
        const int64_t wanted = int64_t(train->SeatsPerBody()) * train->ConfigCountBody();
        if (wanted < 1 || train->TotalUser() != wanted) std::abort();
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    std::mt19937 rng(seed);
    auto read = platform::Resources::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    json doc = read && read->is_object() ? std::move(*read) : json::parse(kSeed);
    for (int i = 0, n = 1 + int(rng() % 3); i < n; ++i) Mutate(doc, rng);
    const std::string text = doc.dump();
    if (text.size() > maxSize) return size;
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool ready = [] {
        platform::Log::SetQuiet(true);
        // The shipped colour table: passengers and portal trains need its entries.
        platform::Resources::SetRoot(TRAINPUZZLE_ASSETS_DIR);
        return true;
    }();
    (void)ready;
    const auto doc = platform::Resources::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    if (!doc) return 0;
    const auto result = LevelFile::Parse(*doc, "levels/fuzz", "fuzz.json");
    if (result.def) Build(*result.def);
    return 0;
}
