/*
 * Feeds JSON documents to `LevelFile::Parse` and checks the three things it hands back: the level
 * in `def`, the refusals in `errors` and the notes in `warnings`. A level builder makes a document
 * that loads, a test changes one spot of it, and the messages are searched for the text that names
 * the file, field and cell. An error leaves `def` empty, while a warning comes along with a loaded
 * level. The later groups also pass a colour table, since board passengers, portal queues and
 * portal trains are checked against its entries. Messages count text columns from 1, but cells
 * from (0, 0) at the bottom left.
 */
#include "_Game/Scripts/Data/LevelFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "_Game/Scripts/Data/DataColor.h"

namespace Game::Scripts::Data {
namespace {

using nlohmann::json;
using platform::Int2;

/// A 5 × 3 level: a loop of rail with two trains on it.
json SmallLevel() {
    // The two trains are listed as B then A, while the map meets A first, at (2, 2), and B later,
    // at (3, 0). That difference lets a test tell the order of "trains" from the order of the map.
    // Each train also leaves out some optional fields, so their defaults get compared too. Many
    // error cases below quote positions in this map, so moving a cell here changes the texts they
    // expect.
    return json::parse(R"({
        "ConfigTime": 1.5,
        "ConfigBody": 12,
        "cellSize": 2,
        "map": [
            "= = A = .",
            "= . . = .",
            "= = = B ."
        ],
        "trains": [
            { "id": "B", "color": "Red", "facing": "Left", "configCountBody": 3, "seats": 2 },
            { "id": "A", "color": "Blue", "facing": "Right", "countUnlock": 2, "checkEveryFrame": true }
        ]
    })");
}

// Ends each message with a line break and returns them as one text. A search in it finds a message
// wherever it stands in the list, and the same text is printed when a check fails.
std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// Asserts `def` before it is dereferenced, so a refused level ends the test with its error list
// instead of reading an empty result.
TEST(LevelFile, AMapAndItsTrainsBecomeTheLevelsPlainData) {
    auto r = LevelFile::Parse(SmallLevel(), "levels/small", "small.json");
    ASSERT_TRUE(r.def) << Joined(r.errors);
    EXPECT_TRUE(r.warnings.empty()) << Joined(r.warnings);
    const LevelDef& d = *r.def;
    EXPECT_EQ(d.name, "levels/small");
    EXPECT_FLOAT_EQ(d.ConfigTime, 1.5f);
    EXPECT_FLOAT_EQ(d.ConfigBody, 12);
    EXPECT_FLOAT_EQ(d.cellSize, 2);
    EXPECT_EQ(d.gridSize, Int2(5, 3));
    // The top row is the highest y; cells in reading order.
    const std::vector<Int2> loop{{0, 2}, {1, 2}, {2, 2}, {3, 2}, {0, 1}, {3, 1}, {0, 0}, {1, 0}, {2, 0}, {3, 0}};
    // The heads' own cells, (2, 2) for A and (3, 0) for B, are in this list: a train letter in the
    // map marks a rail as well as a head.
    EXPECT_EQ(d.rails, loop);
    // Registry order is the order of "trains", not of the map.
    ASSERT_EQ(d.trains.size(), 2u);
    // Starts from a default `TrainDef` and sets just what the JSON gives. The whole-struct
    // comparison therefore also proves that the fields B leaves out, `countUnlock` and
    // `checkEveryFrame`, keep their defaults. A does the same below for its body count and seats.
    TrainDef b;
    b.color = ColorType::Red;
    b.head = {3, 0};
    b.facing = MoveDirection::Left;
    b.configCountBody = 3;
    b.seatsPerBody = 2;
    EXPECT_EQ(d.trains[0], b);
    TrainDef a;
    a.color = ColorType::Blue;
    a.head = {2, 2};
    a.facing = MoveDirection::Right;
    a.countUnlock = 2;
    a.checkEveryFrame = true;
    EXPECT_EQ(d.trains[1], a);
}

TEST(LevelFile, EachMistakeIsNamedByFileFieldAndPlaceAndRefusesTheLevel) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        // A part of the expected message, not the whole of it. Most cases leave out the
        // "small.json: " prefix, and a case passes even if its edit brings further errors, as long
        // as this text is among them.
        const char* error;
    };
    // A column is the place of the character in the row's text, spaces included, so with single
    // spaces between cells it is 2x + 1. In "= x . = ." the x is the third character: column 3,
    // cell x = 1. Row index 1 of a three-row map is y = 3 - 1 - 1 = 1, which gives the (1, 1) of
    // the message. The same sum turns "= . . A ." into column 7, cell (3, 1).
    const std::vector<Case> cases = {
        {"no time", [](json& j) { j.erase("ConfigTime"); }, "small.json: field \"ConfigTime\" is missing"},
        {"negative time", [](json& j) { j["ConfigTime"] = -1; },
         "field \"ConfigTime\" must be a number from 0 to 60"},
        {"time as text", [](json& j) { j["ConfigTime"] = "2"; }, "field \"ConfigTime\" must be a number"},
        {"no body limit", [](json& j) { j["ConfigBody"] = 0; }, "field \"ConfigBody\" must be a number above 0"},
        {"cell size", [](json& j) { j["cellSize"] = -2; }, "field \"cellSize\" must be a number from 0.01 to 100"},
        {"no map", [](json& j) { j.erase("map"); }, "field \"map\" is missing"},
        {"map as text", [](json& j) { j["map"] = "= ="; }, "field \"map\" must be a list of rows"},
        {"row as number", [](json& j) { j["map"][1] = 5; }, "field \"map[1]\" must be a text"},
        {"short row", [](json& j) { j["map"][2] = "= = = B"; },
         "field \"map[2]\" has 4 cells; the rows above have 5"},
        {"unknown cell", [](json& j) { j["map"][1] = "= x . = ."; },
         "field \"map[1]\" column 3 (cell (1, 1)): unknown character 'x'"},
        {"control character", [](json& j) { j["map"][1] = "=\x01. = ."; }, "unknown character byte 0x01"},
        {"head twice", [](json& j) { j["map"][1] = "= . . A ."; },
         "field \"map[1]\" column 7 (cell (3, 1)): train A already has its head at (2, 2)"},
        {"letter without a train", [](json& j) { j["trains"].erase(1); },
         "field \"map[0]\" column 5 (cell (2, 2)): the letter A names no train of \"trains\""},
        {"train without a head", [](json& j) { j["trains"][0]["id"] = "C"; },
         "field \"trains[0].id\" names train C, which has no head in the map"},
        {"id of two letters", [](json& j) { j["trains"][0]["id"] = "BB"; },
         "field \"trains[0].id\" must be one capital letter"},
        {"repeated id", [](json& j) { j["trains"][1]["id"] = "B"; }, "field \"trains[1].id\" repeats train B"},
        {"no colour", [](json& j) { j["trains"][0].erase("color"); }, "field \"trains[0].color\" is missing"},
        {"unknown colour", [](json& j) { j["trains"][0]["color"] = "Pink"; },
         "field \"trains[0].color\" must be one of None, Blue, Red, Purple, Yellow, Green"},
        {"unknown facing", [](json& j) { j["trains"][1]["facing"] = "North"; },
         "field \"trains[1].facing\" must be one of Up, Down, Left, Right"},
        {"half a body car", [](json& j) { j["trains"][0]["configCountBody"] = 2.5; },
         "field \"trains[0].configCountBody\" must be a whole number from 1 to 64"},
        {"negative lock", [](json& j) { j["trains"][0]["countUnlock"] = -1; },
         "field \"trains[0].countUnlock\" must be a whole number from 0 to 10000"},
        {"no seats", [](json& j) { j["trains"][0]["seats"] = 0; },
         "field \"trains[0].seats\" must be a whole number from 1 to 64"},
        {"flag as number", [](json& j) { j["trains"][0]["checkEveryFrame"] = 1; },
         "field \"trains[0].checkEveryFrame\" must be true or false"},
        {"trains as object", [](json& j) { j["trains"] = json::object(); }, "field \"trains\" must be a list"},
        {"train as text", [](json& j) { j["trains"][0] = "B"; }, "field \"trains[0]\" must be an object"},
        {"not an object", [](json& j) { j = json::array(); }, "small.json: a level file holds one JSON object"},
    };
    // Each case edits its own new document, so one mistake can't leak into the next. The
    // `ASSERT_FALSE` on the errors leaves the whole test when it fails, and the cases after that
    // one don't run; the trace names the case it stopped at.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = SmallLevel();
        c.edit(doc);
        auto r = LevelFile::Parse(doc, "levels/small", "small.json");
        EXPECT_FALSE(r.def);
        ASSERT_FALSE(r.errors.empty());
        EXPECT_NE(Joined(r.errors).find(c.error), std::string::npos) << Joined(r.errors);
    }
}

// The three mistakes lie in a top-level number, a map cell and a train field. A count of exactly 3
// shows that parsing goes on after the first mistake, and that none of them causes a follow-up
// error in another check.
TEST(LevelFile, AllMistakesOfAFileAreReportedAtOnce) {
    json doc = SmallLevel();
    doc["ConfigTime"] = -1;
    doc["map"][1] = "= ? . = .";
    doc["trains"][0]["facing"] = "Sideways";
    auto r = LevelFile::Parse(doc, "levels/small", "small.json");
    EXPECT_EQ(r.errors.size(), 3u) << Joined(r.errors);
}

TEST(LevelFile, AnUnknownFieldIsAWarningAndTheLevelStillLoads) {
    // Both misspelt names are added next to the correct fields, which stay in place. Replacing
    // "ConfigTime" instead would make the field missing, and that is an error rather than a
    // warning.
    json doc = SmallLevel();
    doc["ConfigTme"] = 3;
    doc["trains"][0]["colour"] = "Red";
    auto r = LevelFile::Parse(doc, "levels/small", "small.json");
    EXPECT_TRUE(r.def);
    ASSERT_EQ(r.warnings.size(), 2u);
    const std::string warnings = Joined(r.warnings);
    EXPECT_NE(warnings.find("small.json: field \"ConfigTme\" is not a level field; it is ignored"), std::string::npos);
    EXPECT_NE(warnings.find("small.json: field \"trains[0].colour\" is not a level field"), std::string::npos);
}

TEST(LevelFile, AnEmptyMapRowOrNoTrainsAtAll) {
    json doc = SmallLevel();
    // The row holds three spaces and no cell character. Spaces only separate cells, so the map has
    // zero cells, which is refused. `json::array` is spelled out to make the value a list with one
    // row.
    doc["map"] = json::array({"   "});
    doc.erase("trains");
    auto r = LevelFile::Parse(doc, "levels/small", "small.json");
    EXPECT_NE(Joined(r.errors).find("field \"map\" has no cells"), std::string::npos) << Joined(r.errors);

    // Reuses the document whose "trains" was erased above. The field is optional: without it the
    // level loads with an empty train list, provided the map holds no train letter.
    doc["map"] = json::array({". = ."});
    r = LevelFile::Parse(doc, "levels/small", "small.json");
    ASSERT_TRUE(r.def) << Joined(r.errors);
    EXPECT_TRUE(r.def->trains.empty());  // it wins at its first check
    EXPECT_EQ(r.def->gridSize, Int2(3, 1));
}

}  // namespace
}  // namespace Game::Scripts::Data

namespace Game::Scripts::Data {
namespace {

/// Two boards: a 2 x 2 one with an exit and an ice cell above the rail, and a one-cell one with a
/// portal on the right; 2 x 2 small cells each.
json BoardLevel() {
    // Rows run from y = 2 down to y = 0. The left board is (0, 2), the ice cell (1, 2), (0, 1) and
    // the exit (1, 1), whose v points down at the rail (1, 0). The right board is the portal (3,
    // 1) alone; the rail (2, 1) keeps the two apart. "ConfigBody" and "cellSize" are left out, as
    // a level may do. "boards" must list its entries in the order in which the boards first appear
    // in the map.
    return json::parse(R"({
        "ConfigTime": 1,
        "map": [
            "# * . .",
            "# v = @",
            "= A = ."
        ],
        "trains": [ { "id": "A", "color": "Blue", "facing": "Right" } ],
        "boards": [
            { "smallCells": 2, "ice": [ { "cell": [1, 2], "count": 3 } ], "checkpoints": [[1, 0]],
              "passengers": [ "Bb ..", ".x ..", "R. ..", ".. .." ] },
            { "smallCells": 2, "portals": [ { "cell": [3, 1], "facing": "Left", "colors": ["Red", "Blue"] } ] }
        ]
    })");
}

// Null materials are enough here, because the level check asks whether a colour has an entry and
// not what the entry holds. `materialColors` answers for visible passengers and
// `materialColorsEditor` for hidden ones; tests erase a key from one of them to provoke an error.
DataColor AllColours() {
    DataColor table;
    for (const auto& e : kColorTypeNames) {
        table.materialColors[e.value] = nullptr;
        table.materialColorsEditor[e.value] = nullptr;
    }
    return table;
}

// Covers the whole way from the drawing to plain data: board order, cell kinds, ice count, portal
// queue and fine cells. Cells that aren't exits or portals are expected with
// `MoveDirection::Left`, and cells that aren't ice with a count of 0, since the comparison covers
// every field listed.
TEST(LevelFileBoards, BoardsComeInMapOrderWithTheirCellsRailsAndPassengers) {
    const DataColor colours = AllColours();
    auto r = LevelFile::Parse(BoardLevel(), "levels/boards", "boards.json", &colours);
    ASSERT_TRUE(r.def) << Joined(r.errors);
    // The one-cell portal board faces the rail: nowhere to slide to.
    ASSERT_EQ(r.warnings.size(), 1u) << Joined(r.warnings);
    EXPECT_NE(r.warnings[0].find("no board cell on its Left side, at (2, 1)"), std::string::npos) << r.warnings[0];
    ASSERT_EQ(r.def->boards.size(), 2u);
    const BoardDef& a = r.def->boards[0];
    using K = BoardDef::Kind;
    EXPECT_EQ(a.cells, (std::vector<BoardDef::Cell>{{{0, 2}, K::Plain, MoveDirection::Left, 0, {}},
                                                   {{1, 2}, K::Ice, MoveDirection::Left, 3, {}},
                                                   {{0, 1}, K::Plain, MoveDirection::Left, 0, {}},
                                                   {{1, 1}, K::Exit, MoveDirection::Down, 0, {}}}));
    // The rail (2, 0) is absent because it meets the exit cell (1, 1) only at a corner. (2, 1) is
    // listed first, as the list is in reading order with the higher row ahead.
    EXPECT_EQ(a.borderRails, (std::vector<Int2>{{2, 1}, {0, 0}, {1, 0}}));  // rails sharing a side
    // Fine cells: x from 0 (cell 0), y from 5 at the top row of the drawing.
    EXPECT_EQ(a.passengers, (std::vector<BoardDef::Passenger>{
                                {{0, 5}, ColorType::Blue, false}, {{1, 5}, ColorType::Blue, true}, {{0, 3}, ColorType::Red, false}}));
    EXPECT_EQ(a.boxes, (std::vector<Int2>{{1, 4}}));
    EXPECT_EQ(a.checkpoints, (std::vector<Int2>{{1, 0}}));
    const BoardDef& b = r.def->boards[1];
    EXPECT_EQ(b.cells, (std::vector<BoardDef::Cell>{
                           {{3, 1}, K::Portal, MoveDirection::Left, 0, {ColorType::Red, ColorType::Blue}}}));
    // The rail (2, 1) is also in the first board's list: a rail between two boards borders both.
    EXPECT_EQ(b.borderRails, (std::vector<Int2>{{2, 1}}));
}

TEST(LevelFileBoards, BrokenBoardsAreRefusedNamingFileFieldAndCell) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* error;
    };
    const std::vector<Case> cases = {
        {"an exit facing no rail", [](json& j) { j["map"][1] = "# > . @"; },
         "field \"map[1]\" column 3 (cell (1, 1)): the exit faces Right, but cell (2, 1) is not a rail"},
        {"an exit facing the board", [](json& j) { j["map"][1] = "# ^ = @"; },
         "cell (1, 1)): the exit faces Up, but cell (1, 2) is not a rail"},
        {"a passenger outside the board",
         [](json& j) {
             // Three edits make one mistake. The ice cell becomes empty map, its count goes with
             // it so that no ice error arises, and an R is drawn on the gap. A drawing spans the
             // full rectangle around its board, gaps included, so it can name a place with no
             // cell. The R is character 5 of "Bb .R" but the fourth small cell, x = 3, y = 5;
             // halved and rounded down, that is cell (1, 2).
             j["map"][0] = "# . . .";
             j["boards"][0].erase("ice");
             j["boards"][0]["passengers"][0] = "Bb .R";
         },
         "field \"boards[0].passengers[0]\" column 5 (small cell (3, 5), in cell (1, 2)): a passenger outside"},
        {"a colour without an entry", [](json& j) { j["boards"][0]["passengers"][2] = "P. .."; },
         "field \"boards[0].passengers[2]\" column 1 (small cell (0, 3), in cell (0, 1)): the colour Purple has no "
         "entry in the colour table"},
        {"a hidden colour without its look", [](json& j) { j["boards"][0]["passengers"][2] = "r. .."; },
         "the colour Red has no hidden-look entry"},
        {"an unknown small cell", [](json& j) { j["boards"][0]["passengers"][1] = ".? .."; },
         "column 2 (small cell (1, 4), in cell (0, 2)): unknown character '?'"},
        {"a short drawing row", [](json& j) { j["boards"][0]["passengers"][3] = ".. ."; },
         "field \"boards[0].passengers[3]\" has 3 small cells; the board needs 4 rows of 4 small cells"},
        {"too few drawing rows", [](json& j) { j["boards"][0]["passengers"].erase(3); },
         "field \"boards[0].passengers\" must be a list of 4 rows of 4 small cells"},
        {"a board without an entry", [](json& j) { j["boards"].erase(1); },
         "field \"boards\" lists 1 boards, but the map has 2 (first cells (0, 2), (3, 1))"},
        {"ice without a count", [](json& j) { j["boards"][0].erase("ice"); },
         "field \"map[0]\" column 3 (cell (1, 2)): the ice cell has no count"},
        {"a count on a plain cell", [](json& j) { j["boards"][0]["ice"][0]["cell"] = {0, 2}; },
         "field \"boards[0].ice[0].cell\" names cell (0, 2), which is not an ice cell"},
        {"a checkpoint off the map", [](json& j) { j["boards"][0]["checkpoints"][0] = {9, 0}; },
         "field \"boards[0].checkpoints[0]\" names cell (9, 0), outside the map (4 x 3)"},
        {"a portal entry on another board's cell", [](json& j) { j["boards"][0]["portals"] = json::parse(R"([{"cell": [3, 1]}])"); },
         "field \"boards[0].portals[0].cell\" names cell (3, 1), which is not a portal ('@') of this board"},
        {"too many small cells", [](json& j) { j["boards"][1]["smallCells"] = 40; },
         "field \"boards[1].smallCells\" must be a whole number from 1 to 8"},
    };
    // One table serves all cases, with Purple lacking its visible look and Red its hidden one. The
    // unedited drawing needs neither: it has a visible and a hidden Blue and a visible Red. Only
    // the cases that write "P" or "r" run into the gaps, so using those letters in the base
    // drawing would upset every other case.
    DataColor colours = AllColours();
    colours.materialColors.erase(ColorType::Purple);
    colours.materialColorsEditor.erase(ColorType::Red);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = BoardLevel();
        c.edit(doc);
        auto r = LevelFile::Parse(doc, "levels/boards", "boards.json", &colours);
        EXPECT_FALSE(r.def);
        EXPECT_NE(Joined(r.errors).find(c.error), std::string::npos) << Joined(r.errors);
    }
}

}  // namespace
}  // namespace Game::Scripts::Data

namespace Game::Scripts::Data {
namespace {

// A portal with nowhere to release to is accepted, unlike an exit that faces no rail, which is
// refused. Each case therefore expects a level as well as the text.
TEST(LevelFileBoards, PortalsThatReleaseNobodyOrCannotSlideLoadWithAWarning) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* warning;
    };
    // The faced cell is the portal's cell plus one step. From (3, 1), Right gives (4, 1), past the
    // last column of a map 4 cells wide, and Down gives (3, 0), an empty cell. Facing Left is what
    // the base level already does, so that case changes nothing in it. A cell of rail counts as no
    // board cell.
    const std::vector<Case> cases = {
        {"facing off the map", [](json& j) { j["boards"][1]["portals"][0]["facing"] = "Right"; },
         "boards.json: field \"boards[1].portals[0].facing\" (portal at cell (3, 1)): there is no board cell on its Right "
         "side, at (4, 1); its passengers stay in the portal"},
        {"facing an empty map cell", [](json& j) { j["boards"][1]["portals"][0]["facing"] = "Down"; },
         "(portal at cell (3, 1)): there is no board cell on its Down side, at (3, 0)"},
        {"facing a rail", [](json& j) { j["boards"][1]["portals"][0]["facing"] = "Left"; },
         "(portal at cell (3, 1)): there is no board cell on its Left side, at (2, 1)"},
        {"without an entry", [](json& j) { j["boards"][1].erase("portals"); },
         "boards.json: field \"map[1]\" column 7 (cell (3, 1)): the portal has no entry in boards[1].portals; it "
         "releases nobody"},
    };
    const DataColor colours = AllColours();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = BoardLevel();
        c.edit(doc);
        auto r = LevelFile::Parse(doc, "levels/boards", "boards.json", &colours);
        EXPECT_TRUE(r.def) << Joined(r.errors);
        EXPECT_NE(Joined(r.warnings).find(c.warning), std::string::npos) << Joined(r.warnings);
    }
}

TEST(LevelFileBoards, APortalQueueOfAColourWithoutAnEntryIsRefused) {
    // Blue is the second colour of the portal's queue, hence index 1 in the message. The drawing
    // has a visible blue passenger too, so the queue's error need not be the only one, and the
    // search looks for it by field name.
    DataColor colours = AllColours();
    colours.materialColors.erase(ColorType::Blue);
    auto r = LevelFile::Parse(BoardLevel(), "levels/boards", "boards.json", &colours);
    EXPECT_FALSE(r.def);
    EXPECT_NE(Joined(r.errors).find("field \"boards[1].portals[0].colors[1]\" the colour Blue has no entry in the "
                                    "colour table"),
              std::string::npos)
        << Joined(r.errors);
}

}  // namespace
}  // namespace Game::Scripts::Data

namespace Game::Scripts::Data {
namespace {

/// A rail with train A at (1, 0) and a portal train at its right end, releasing to the left.
json PortalTrainLevel() {
    // The portal train stands on the rail (3, 0) and faces (2, 0), which must be a rail and free
    // when the level starts. Train A faces Right with its head on (1, 0), so its first body car is
    // behind it on (0, 0) and (2, 0) stays clear. Turning A round is enough to block that cell.
    return json::parse(R"({
        "ConfigTime": 1,
        "map": [ ". . . =", "= A = =" ],
        "trains": [ { "id": "A", "color": "Blue", "facing": "Right" } ],
        "portalTrains": [ { "cell": [3, 0], "facing": "Left", "colors": ["Red", "Blue"] } ]
    })");
}

// Adds a train template for every colour to the passenger looks. Portal trains need it: a queued
// colour without a template is an error.
DataColor ColoursWithTrains() {
    DataColor table = AllColours();
    for (const auto& e : kColorTypeNames) table.trains[e.value].color = e.value;
    return table;
}

TEST(LevelFilePortalTrains, APortalTrainKeepsItsCellFacingAndQueue) {
    const DataColor colours = ColoursWithTrains();
    auto r = LevelFile::Parse(PortalTrainLevel(), "levels/pt", "pt.json", &colours);
    ASSERT_TRUE(r.def) << Joined(r.errors);
    EXPECT_TRUE(r.warnings.empty()) << Joined(r.warnings);
    EXPECT_EQ(r.def->portalTrains, (std::vector<LevelDef::PortalTrain>{
                                       {{3, 0}, MoveDirection::Left, {ColorType::Red, ColorType::Blue}}}));
    // The second document moves the portal train to (3, 1), where Down leads to the rail (3, 0).
    // It has no "colors", which loads as an empty queue rather than failing.
    json doc = PortalTrainLevel();
    doc["portalTrains"][0] = json::parse(R"({ "cell": [3, 1], "facing": "Down" })");  // queue optional
    r = LevelFile::Parse(doc, "levels/pt", "pt.json", &colours);
    ASSERT_TRUE(r.def) << Joined(r.errors);
    EXPECT_TRUE(r.def->portalTrains.at(0).colors.empty());
}

TEST(LevelFilePortalTrains, BrokenPortalTrainsAreRefusedNamingFileFieldAndCell) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* error;
    };
    // The two blocked-exit cases differ in what stands on (2, 0). With "= = A =" it is the head
    // itself. With "= A = =" the head is on (1, 0) and, facing Left, has its first body car one
    // step to the right. In the last case, assigning to index 1 of a one-entry JSON array makes
    // the array grow, so the same portal train is listed twice.
    const std::vector<Case> cases = {
        {"not a list", [](json& j) { j["portalTrains"] = 3; }, "pt.json: field \"portalTrains\" must be a list"},
        {"not an object", [](json& j) { j["portalTrains"][0] = "here"; },
         "field \"portalTrains[0]\" must be an object"},
        {"without a cell", [](json& j) { j["portalTrains"][0].erase("cell"); },
         "field \"portalTrains[0].cell\" is missing"},
        {"off the map", [](json& j) { j["portalTrains"][0]["cell"] = {7, 0}; },
         "field \"portalTrains[0].cell\" names cell (7, 0), outside the map (4 x 2)"},
        {"off the rails", [](json& j) { j["portalTrains"][0]["cell"] = {0, 1}; },
         "field \"portalTrains[0].cell\" names cell (0, 1), which is not a rail"},
        {"facing no rail", [](json& j) { j["portalTrains"][0]["facing"] = "Down"; },
         "field \"portalTrains[0].facing\" (portal train at cell (3, 0)): it faces Down, but cell (3, -1) is not a "
         "rail"},
        {"a bad facing", [](json& j) { j["portalTrains"][0]["facing"] = "North"; },
         "field \"portalTrains[0].facing\" must be one of Up, Down, Left, Right"},
        {"a bad colour", [](json& j) { j["portalTrains"][0]["colors"][1] = "Pink"; },
         "field \"portalTrains[0].colors[1]\" must be one of"},
        {"a colour without a train", [](json& j) { j["portalTrains"][0]["colors"][0] = "Green"; },
         "field \"portalTrains[0].colors[0]\" the colour Green has no train template in the colour table"},
        {"a head on the exit cell",
         [](json& j) {
             j["map"][1] = "= = A =";
             j["trains"][0]["facing"] = "Left";
         },
         "field \"portalTrains[0].facing\" (portal train at cell (3, 0)): a train's head stands on cell (2, 0), "
         "where its first train starts"},
        {"a first body car on the exit cell",
         [](json& j) {
             j["map"][1] = "= A = =";
             j["trains"][0]["facing"] = "Left";
         },
         "field \"portalTrains[0].facing\" (portal train at cell (3, 0)): the first body car of a train stands on "
         "cell (2, 0), where its first train starts"},
        {"two on one cell", [](json& j) { j["portalTrains"][1] = j["portalTrains"][0]; },
         "field \"portalTrains[1].cell\" names cell (3, 0), which has a portal train already"},
    };
    // Green is the one colour without a template. The base queue holds Red and Blue, so the gap
    // shows only in the case that puts Green in the queue.
    DataColor colours = ColoursWithTrains();
    colours.trains.erase(ColorType::Green);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = PortalTrainLevel();
        c.edit(doc);
        auto r = LevelFile::Parse(doc, "levels/pt", "pt.json", &colours);
        EXPECT_FALSE(r.def);
        EXPECT_NE(Joined(r.errors).find(c.error), std::string::npos) << Joined(r.errors);
    }
}

}  // namespace
}  // namespace Game::Scripts::Data

namespace Game::Scripts::Data {
namespace {

/// `rows` map rows of `width` cells: plain board cells above, an exit onto a rail row at the bottom.
json WideBoardLevel(int rows, int width, int smallCells) {
    // The last board row ends in an exit whose v sits directly above train A, at the right end of
    // the rail row. The map is thus `rows` + 1 rows high, and the small cells number rows x width
    // x smallCells squared.
    json map = json::array();
    for (int r = 0; r < rows; ++r) map.push_back(std::string(width - 1, '#') + (r + 1 == rows ? "v" : "#"));
    map.push_back(std::string(width - 1, '=') + "A");
    // nlohmann::json reads a braced list of pairs that start with a text as an object. The
    // `json::array` around the "boards" entry keeps that value a list holding one object.
    return {{"ConfigTime", 1},
            {"map", map},
            {"trains", json::parse(R"([{ "id": "A", "color": "Blue", "facing": "Left" }])")},
            {"boards", json::array({{{"smallCells", smallCells}}})}};
}

// Every number the game keeps in an int or draws on screen has a range; past it the level is
// refused with the range named, and at its ends it still loads.
TEST(LevelFileLimits, NumbersBeyondWhatTheGameHoldsAreRefusedNamingTheRange) {
    struct Case {
        const char* what;
        std::function<json()> level;
        std::function<void(json&)> edit;
        const char* error;  // null: the level loads
    };
    const auto small = [] { return SmallLevel(); };
    const auto boards = [] { return BoardLevel(); };
    const auto portal = [] { return PortalTrainLevel(); };
    // Cases with a null error sit on the limit: 60, 10000 and 64 still load, so the upper ends are
    // inclusive. 1e39 is past the largest float, about 3.4e38. The checkpoint x of 4294967297
    // would become 1 if cut to 32 bits, and (1, 0) is a valid checkpoint, so the message must show
    // the number in full.
    const std::vector<Case> cases = {
        {"seats x bodies past an int", small,
         [](json& j) {
             // 1 << 30 seats times 2 body cars is 2^31, one more than an int can hold. The range
             // on each single field stops this before it matters: the largest product that loads
             // is 64 x 64 = 4096.
             j["trains"][0]["seats"] = 1 << 30;
             j["trains"][0]["configCountBody"] = 2;
         },
         "field \"trains[0].seats\" must be a whole number from 1 to 64"},
        {"a billion seats", small, [](json& j) { j["trains"][0]["seats"] = 1e9; }, "from 1 to 64"},
        {"no body car to fill", small, [](json& j) { j["trains"][0]["configCountBody"] = 0; },
         "field \"trains[0].configCountBody\" must be a whole number from 1 to 64"},
        {"bodies past the range", small, [](json& j) { j["trains"][0]["configCountBody"] = 65; }, "from 1 to 64"},
        {"the largest train", small,
         [](json& j) {
             j["trains"][0]["seats"] = 64;
             j["trains"][0]["configCountBody"] = 64;
         },
         nullptr},
        {"an ice lock past the range", small, [](json& j) { j["trains"][1]["countUnlock"] = 10001; },
         "field \"trains[1].countUnlock\" must be a whole number from 0 to 10000"},
        {"an endless countdown", small, [](json& j) { j["ConfigTime"] = 1e39; },
         "field \"ConfigTime\" must be a number from 0 to 60"},
        {"a timer of 35 digits", small, [](json& j) { j["ConfigTime"] = 1e30; }, "from 0 to 60"},
        {"an hour", small, [](json& j) { j["ConfigTime"] = 60; }, nullptr},
        {"just past an hour", small, [](json& j) { j["ConfigTime"] = 60.01; }, "from 0 to 60"},
        {"a body limit of 1e+11", small, [](json& j) { j["ConfigBody"] = 99999999999.0; },
         "field \"ConfigBody\" must be a number above 0, at most 10000"},
        {"the largest body limit", small, [](json& j) { j["ConfigBody"] = 10000; }, nullptr},
        {"a cell of a kilometre", small, [](json& j) { j["cellSize"] = 1000; },
         "field \"cellSize\" must be a number from 0.01 to 100"},
        {"a speck of a cell", small, [](json& j) { j["cellSize"] = 1e-30; }, "from 0.01 to 100"},
        {"65 map rows", small, [](json& j) { j["map"] = json::array(); for (int i = 0; i < 65; ++i) j["map"].push_back("="); },
         "field \"map\" has 65 rows; a map has at most 64"},
        {"a row of 65 cells", small, [](json& j) { j["map"][0] = std::string(65, '.'); },
         "field \"map[0]\" column 65: more than 64 cells; a map row has at most 64"},
        {"a 64 x 64 map", small,
         [](json& j) {
             // 62 empty rows and one rail row for each train make 64 rows of 64 characters, the
             // limit both ways. Both letters must appear, because the base level lists trains A
             // and B and each needs a head. The cells are written without spaces, which a row
             // allows.
             j["map"] = json::array();
             for (int i = 0; i < 62; ++i) j["map"].push_back(std::string(64, '.'));
             j["map"].push_back("A" + std::string(63, '='));
             j["map"].push_back("B" + std::string(63, '='));
         },
         nullptr},
        {"an ice count past the range", boards, [](json& j) { j["boards"][0]["ice"][0]["count"] = 10001; },
         "field \"boards[0].ice[0].count\" must be a whole number from 0 to 10000"},
        {"a cell 2^32 + 1 to the right", boards, [](json& j) { j["boards"][0]["checkpoints"][0] = {4294967297LL, 0}; },
         "field \"boards[0].checkpoints[0]\" names cell (4294967297, 0), outside the map"},
        {"65 checkpoints", boards,
         [](json& j) { j["boards"][0]["checkpoints"] = json::array(); for (int i = 0; i < 65; ++i) j["boards"][0]["checkpoints"].push_back({1, 0}); },
         "field \"boards[0].checkpoints\" lists 65 cells; a board has at most 64"},
        {"a portal queue of 101", boards,
         [](json& j) { j["boards"][1]["portals"][0]["colors"] = json::array(); for (int i = 0; i < 101; ++i) j["boards"][1]["portals"][0]["colors"].push_back("Red"); },
         "field \"boards[1].portals[0].colors\" lists 101 colours; a queue holds at most 100"},
        {"a portal train queue of 101", portal,
         [](json& j) { j["portalTrains"][0]["colors"] = json::array(); for (int i = 0; i < 101; ++i) j["portalTrains"][0]["colors"].push_back("Red"); },
         "field \"portalTrains[0].colors\" lists 101 colours; a queue holds at most 100"},
        {"a board of 20480 small cells", [] { return WideBoardLevel(5, 64, 8); }, [](json&) {},
         "field \"boards[0].smallCells\" makes 20480 small cells (320 cells of 8 x 8), 20480 with the boards before "
         "it; the boards of a level hold at most 16384 small cells together"},
        {"a board of 15680 small cells", [] { return WideBoardLevel(5, 64, 7); }, [](json&) {}, nullptr},
    };
    // Includes train templates, since the list also holds a portal train level. The two wide
    // boards lie on either side of 16384 small cells: 5 x 64 = 320 cells give 320 x 64 = 20480 at
    // 8 x 8, and 320 x 49 = 15680 at 7 x 7.
    const DataColor colours = ColoursWithTrains();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json doc = c.level();
        c.edit(doc);
        auto r = LevelFile::Parse(doc, "levels/limits", "limits.json", &colours);
        // The `continue` matters: past it, a null `c.error` would be handed to `find`, which needs
        // a real string.
        if (!c.error) {
            EXPECT_TRUE(r.def) << Joined(r.errors);
            continue;
        }
        EXPECT_FALSE(r.def);
        EXPECT_NE(Joined(r.errors).find(c.error), std::string::npos) << Joined(r.errors);
    }
}

TEST(LevelFileLimits, AFileOfManyMistakesListsTheFirstFifty) {
    json doc = SmallLevel();
    // 62 unknown characters are already more than the 50 that get listed, and the wrong facing
    // adds to them. The closing note comes on top of those 50, hence 51 entries with the note
    // last.
    doc["map"][1] = "=" + std::string(62, '?') + "=";
    doc["trains"][0]["facing"] = "Sideways";
    auto r = LevelFile::Parse(doc, "levels/small", "small.json");
    EXPECT_FALSE(r.def);
    ASSERT_EQ(r.errors.size(), 51u);
    EXPECT_EQ(r.errors.back(), "small.json: more mistakes follow; only the first 50 are listed");
}

}  // namespace
}  // namespace Game::Scripts::Data
