/*
 * Reads a level's JSON into a LevelDef and reports mistakes with the file, field and column they
 * are in. Load fetches the document and logs, while Parse does the checking and hands the def back
 * only when no error was found. The readers run in a fixed order, because each leans on what
 * earlier ones put in the def: the map gives grid size, rails, train heads and board cells; trains
 * match the heads; boards match the drawn cells; portal trains check against rails and trains. An
 * error normally skips just the value or entry concerned, so that one run can list many mistakes.
 * Fields reads one JSON object and warns about names nobody asked for, and Problems gathers the
 * messages into the Result.
 */
#include "_Game/Scripts/Data/LevelFile.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "_Game/Scripts/Data/DataColor.h"
#include "_Game/Scripts/Data/LevelLimits.h"
#include "_Varno/DataScripts/AssetReader.h"
#include "_Varno/DataScripts/EnumTable.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace Game::Scripts::Data {
namespace {

using nlohmann::json;
using platform::Int2;
namespace DS = Varno::DataScripts;

std::string CellText(Int2 c) { return "(" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")"; }

/// A character as written, or its byte value when it would not show.
std::string CharText(unsigned char ch) {
    // The range leaves out the space and the control characters below it, and DEL and the bytes
    // above it. A letter outside ASCII takes several bytes in UTF-8 and is reported by its first
    // byte, such as byte 0xC3.
    if (ch >= 0x21 && ch < 0x7F) return std::string("'") + char(ch) + "'";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", ch);
    return buf;
}

/// Collects the problems of one file, each naming it and the field.
class Problems {
public:
    // Holds references to the file name and the result, so both must outlive it.
    Problems(const std::string& file, LevelFile::Result& result) : file_(file), result_(result) {}
    void Error(const std::string& field, const std::string& text) {
        // With a limit of N, the first N errors are stored, the next call adds the closing notice
        // as entry N + 1, and the test below then drops that error and those after it.
        if (result_.errors.size() == LevelLimits::kMaxErrors)
            result_.errors.push_back(file_ + ": more mistakes follow; only the first " +
                                     std::to_string(LevelLimits::kMaxErrors) + " are listed");
        if (result_.errors.size() > LevelLimits::kMaxErrors) return;
        result_.errors.push_back(file_ + ": field \"" + field + "\" " + text);
    }
    // Warnings have no limit and do not stop the level from loading.
    void Warning(const std::string& field, const std::string& text) {
        result_.warnings.push_back(file_ + ": field \"" + field + "\" " + text);
    }
    bool any() const { return !result_.errors.empty(); }
    // Includes the closing notice and stops rising after it. ReadPortalTrains compares two
    // readings to learn whether the field read in between was refused.
    size_t count() const { return result_.errors.size(); }

private:
    const std::string& file_;
    LevelFile::Result& result_;
};

/// Reads the fields of one object and warns about those nobody asked for (usually typos).
class Fields {
public:
    // Keeps references to the object and to Problems, which must both live until the destructor
    // has run.
    Fields(const json& object, std::string path, Problems& problems)
        : object_(object), path_(std::move(path)), problems_(problems) {}
    // Unknown names are reported when the reader goes out of scope, so a field must be asked for
    // before then, even if its value is not going to be used. This also happens when a loop leaves
    // an entry early with continue.
    ~Fields() {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!known_.count(it.key())) problems_.Warning(Path(it.key()), "is not a level field; it is ignored");
    }

    // Builds the name used in messages: path boards[0] and field ice give boards[0].ice, while the
    // top level has an empty path and gives the bare field name.
    std::string Path(const std::string& field) const { return path_.empty() ? field : path_ + "." + field; }
    /// The field, or null when absent (then `required` makes it an error).
    const json* Get(const std::string& field, bool required = false) {
        // The name is noted before the lookup, so asking for an optional field is enough to make
        // it known. A field written as null is present, and its reader then refuses it for its
        // type.
        known_.insert(field);
        auto it = object_.find(field);
        if (it != object_.end()) return &*it;
        if (required) problems_.Error(Path(field), "is missing");
        return nullptr;
    }
    /// A number from min (or above it, when min is not included) to max.
    void Number(const std::string& field, float& out, float min, bool minIncluded, float max,
                bool required = false) {
        // An absent field leaves the caller's default in place, and so does a refused one.
        const json* v = Get(field, required);
        if (!v) return;
        // A value that is not a number becomes NaN, so the one finite test below catches both. The
        // range is checked as a double, before narrowing to float.
        const double d = v->is_number() ? v->get<double>() : std::nan("");
        if (!std::isfinite(d) || (minIncluded ? d < min : d <= min) || d > max) {
            problems_.Error(Path(field), "must be a number " +
                                             (minIncluded ? "from " + Trim(min) + " to " : "above " + Trim(min) + ", at most ") +
                                             Trim(max));
            return;
        }
        out = static_cast<float>(d);
    }
    // Accepts 3 and 3.0 alike but refuses 3.5. The range is tested before the cast, because
    // converting a double that does not fit in int32_t is undefined. Has no required switch: a
    // caller that needs the field must check for it separately.
    void Whole(const std::string& field, int32_t& out, int32_t min, int32_t max) {
        const json* v = Get(field);
        if (!v) return;
        if (v->is_number()) {
            const double d = v->get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= min && d <= max) {
                out = static_cast<int32_t>(d);
                return;
            }
        }
        problems_.Error(Path(field), "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    }
    void Bool(const std::string& field, bool& out) {
        const json* v = Get(field);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else problems_.Error(Path(field), "must be true or false");
    }
    template <class E, std::size_t N>
    void Enum(const std::string& field, E& out, const std::array<DS::EnumEntry<E>, N>& table) {
        // Here the field is required, unlike in the other readers. Callers with an optional enum
        // ask Get first and call this when the field is there.
        const json* v = Get(field, true);
        if (!v) return;
        if (v->is_string()) {
            if (auto e = DS::EnumParse(table, v->get<std::string>())) {
                out = *e;
                return;
            }
        } else if (v->is_number_integer()) {
            // A number is taken if it equals the value of a table entry, so the result is never a
            // value outside the table.
            for (const auto& e : table)
                if (static_cast<int64_t>(e.value) == v->get<int64_t>()) {
                    out = e.value;
                    return;
                }
        }
        problems_.Error(Path(field), "must be one of " + DS::EnumNameList(table));
    }

private:
    // Shortens the six decimals of to_string for messages: 0.500000 becomes 0.5, and 48.000000
    // loses its zeros and then its point to become 48.
    static std::string Trim(float v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }

    const json& object_;
    std::string path_;
    Problems& problems_;
    // Names asked for so far, present or not; the destructor reports the rest.
    std::set<std::string> known_;
};

/// Where the map puts a character: a train letter or a board cell.
struct Head {
    Int2 cell;
    // The map row, such as map[2], counted from 0 at the top.
    std::string field;
    // The character's place in the row's text, counted from 1 and including blanks, so it can
    // differ from the cell's x.
    int column;
};

/// The board cells of the map, by cell, with where they were written.
struct MapCell {
    char ch;
    Head at;
};
using BoardCells = std::map<std::pair<int, int>, MapCell>;  // keyed (-y, x): map order

// Negating y makes ordinary pair ordering run top row first, then left to right: (3, 4) becomes
// (-4, 3) and sorts before (0, 2), which becomes (-2, 0). Other sets here are keyed by plain (x,
// y); the two kinds of key must not be mixed.
std::pair<int, int> MapOrder(Int2 c) { return {-c.y, c.x}; }

// A character added here also needs a case in the kind switch of ReadBoards, where whatever is not
// listed becomes an exit.
bool IsBoardChar(unsigned char ch) {
    return ch == '#' || ch == '^' || ch == 'v' || ch == '<' || ch == '>' || ch == '*' || ch == '@';
}

// Fills the rails, the grid size, the train heads and the board cells. Rails come out in map order
// because rows are read from the top and cells from the left.
void ReadMap(const json* map, LevelDef& def, std::map<char, Head>& heads, BoardCells& boardCells,
             Problems& problems) {
    if (!map) return;
    if (!map->is_array() || map->empty()) {
        problems.Error("map", "must be a list of rows, top row first, one text per row");
        return;
    }
    const std::string most = std::to_string(LevelLimits::kMaxMapSide);
    // Compared as size_t, before the row count is narrowed to int. Too many rows end the reading
    // here, leaving the grid size as it was.
    if (map->size() > static_cast<size_t>(LevelLimits::kMaxMapSide)) {
        problems.Error("map", "has " + std::to_string(map->size()) + " rows; a map has at most " + most);
        return;
    }
    const int h = static_cast<int>(map->size());
    int width = -1;
    for (int r = 0; r < h; ++r) {
        const std::string field = "map[" + std::to_string(r) + "]";
        const json& row = (*map)[r];
        if (!row.is_string()) {
            problems.Error(field, "must be a text of cell characters");
            // The row is skipped but still counts towards the height, so the y of the other rows
            // stays right.
            continue;
        }
        const std::string text = row.get<std::string>();
        // Rows are written top first while y grows upwards: of 3 rows, row 0 gets y 2 and row 2
        // gets y 0.
        const int y = h - 1 - r;
        int x = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(text[i]);
            // Blanks are free spacing: i moves on, x does not. That is why messages give both a
            // column and a cell.
            if (ch == ' ' || ch == '\t') continue;
            // Tested when one more cell appears, so a row of exactly the limit passes. The rest of
            // an overlong row is not read.
            if (x == LevelLimits::kMaxMapSide) {
                problems.Error(field, "column " + std::to_string(i + 1) + ": more than " + most +
                                          " cells; a map row has at most " + most);
                break;
            }
            // The cell takes its place before the character is judged, so an unknown character
            // does not shift the cells after it or upset the width check.
            const Int2 cell{x++, y};
            const std::string where = "column " + std::to_string(i + 1) + " (cell " + CellText(cell) + ")";
            if (ch == '.') continue;
            if (IsBoardChar(ch)) {
                boardCells[MapOrder(cell)] = MapCell{char(ch), Head{cell, field, int(i + 1)}};
                continue;
            }
            // A train letter is a rail cell as well; the letter only adds a head on top of it.
            if (ch == '=' || (ch >= 'A' && ch <= 'Z')) {
                def.rails.push_back(cell);
                if (ch != '=') {
                    // emplace keeps the first head when a letter repeats, and the message can
                    // therefore name where that first one is.
                    auto [it, fresh] = heads.emplace(char(ch), Head{cell, field, int(i + 1)});
                    if (!fresh)
                        problems.Error(field, where + ": train " + char(ch) + " already has its head at " +
                                                  CellText(it->second.cell));
                }
                continue;
            }
            problems.Error(field, where + ": unknown character " + CharText(ch) +
                                      "; a map cell is '.' (nothing), '=' (rail), a train letter A-Z, or a board "
                                      "cell: '#' (plain), '^' 'v' '<' '>' (exit facing up, down, left, right), "
                                      "'*' (ice), '@' (portal)");
        }
        // The first readable row sets the width that later rows are held to. The start value of -1
        // means none yet, so a blank first row counts as a width of 0.
        if (width < 0) {
            width = x;
        } else if (x != width) {
            problems.Error(field, "has " + std::to_string(x) + " cells; the rows above have " +
                                      std::to_string(width));
        }
    }
    // A width still at -1 means no row was text, which has been reported row by row already.
    if (width == 0) problems.Error("map", "has no cells");
    def.gridSize = {width < 0 ? 0 : width, h};
}

// Matches list entries with map letters in both directions. Trains are kept in list order, not map
// order.
void ReadTrains(const json* trains, LevelDef& def, std::map<char, Head>& heads, Problems& problems) {
    std::set<char> named;
    if (trains && !trains->is_array()) {
        problems.Error("trains", "must be a list of trains");
        // Treated as an empty list from here on, so the last loop still reports the letters in the
        // map that have no train.
        trains = nullptr;
    }
    for (size_t i = 0; trains && i < trains->size(); ++i) {
        const std::string path = "trains[" + std::to_string(i) + "]";
        const json& entry = (*trains)[i];
        if (!entry.is_object()) {
            problems.Error(path, "must be an object");
            continue;
        }
        Fields f(entry, path, problems);
        TrainDef train;
        // Zero stands for no usable letter. The entry's other fields are read all the same, so
        // their mistakes show up in the same run.
        char id = 0;
        if (const json* v = f.Get("id", true)) {
            const std::string s = v->is_string() ? v->get<std::string>() : "";
            if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z') id = s[0];
            else problems.Error(f.Path("id"), "must be one capital letter A-Z, the train's letter in the map");
        }
        f.Enum("color", train.color, kColorTypeNames);
        f.Enum("facing", train.facing, kMoveDirectionNames);
        f.Whole("configCountBody", train.configCountBody, 1, LevelLimits::kMaxBodies);
        f.Whole("countUnlock", train.countUnlock, 0, LevelLimits::kMaxCount);
        f.Whole("seats", train.seatsPerBody, 1, LevelLimits::kMaxSeats);
        f.Bool("checkEveryFrame", train.checkEveryFrame);
        f.Bool("reloadCheckBoard", train.reloadCheckBoard);
        if (!id) continue;
        // The letter is noted before its head is looked for, so a second entry with it is reported
        // as a repeat even if the first had no head.
        if (!named.insert(id).second) {
            problems.Error(f.Path("id"), std::string("repeats train ") + id);
            continue;
        }
        auto head = heads.find(id);
        if (head == heads.end()) {
            problems.Error(f.Path("id"), std::string("names train ") + id + ", which has no head in the map");
            continue;
        }
        // The head comes from the map; the entry itself gives no position.
        train.head = head->second.cell;
        def.trains.push_back(train);
    }
    // The other direction: a letter drawn in the map must be claimed by an entry.
    for (const auto& [letter, head] : heads)
        if (!named.count(letter))
            problems.Error(head.field, "column " + std::to_string(head.column) + " (cell " + CellText(head.cell) +
                                           "): the letter " + letter + " names no train of \"trains\"");
}

/// A queue of colours no longer than a portal holds; an error naming the field when it is.
bool QueueFits(const json& queue, const std::string& field, Problems& problems) {
    // Something that is not a list passes here, because the callers report the wrong type
    // themselves.
    if (!queue.is_array() || queue.size() <= LevelLimits::kMaxQueue) return true;
    problems.Error(field, "lists " + std::to_string(queue.size()) + " colours; a queue holds at most " +
                              std::to_string(LevelLimits::kMaxQueue));
    return false;
}

// A character other than the first three gives Right, so callers must first make sure it is an
// exit character.
MoveDirection ExitFacing(char ch) {
    switch (ch) {
        case '^': return MoveDirection::Up;
        case 'v': return MoveDirection::Down;
        case '<': return MoveDirection::Left;
        default: return MoveDirection::Right;
    }
}

/// A level-grid cell written [x, y], inside the grid.
std::optional<Int2> ReadCell(const json& v, const std::string& field, Int2 gridSize, Problems& problems) {
    // Whole numbers must be written without a decimal point here: 1.0 is stored as a float and
    // refused, although Fields::Whole would take it.
    if (v.is_array() && v.size() == 2 && v[0].is_number_integer() && v[1].is_number_integer()) {
        // Compared before narrowing: 2^32 + 1 is no cell 1.
        const int64_t x = v[0].get<int64_t>(), y = v[1].get<int64_t>();
        // The upper bounds are exclusive: a map 5 wide has x 0 to 4. A grid size of 0 refuses each
        // cell.
        if (x >= 0 && y >= 0 && x < gridSize.x && y < gridSize.y) return Int2{int32_t(x), int32_t(y)};
        problems.Error(field, "names cell (" + std::to_string(x) + ", " + std::to_string(y) + "), outside the map (" +
                                  std::to_string(gridSize.x) + " x " + std::to_string(gridSize.y) + ")");
        return std::nullopt;
    }
    problems.Error(field, "must be a cell [x, y] of whole numbers (x from the left, y from the bottom row)");
    return std::nullopt;
}

/// The groups of board cells that touch side by side, each in map order, the groups ordered by
/// their first cell.
std::vector<std::vector<const MapCell*>> Components(const BoardCells& cells) {
    // A flood fill with its own stack. Cells that meet only at a corner belong to different
    // groups. The result holds pointers into the given map, which must stay unchanged while the
    // groups are in use.
    std::vector<std::vector<const MapCell*>> out;
    std::set<std::pair<int, int>> seen;
    // The map is walked in map order, so the first unseen cell is the earliest of its group, and
    // the groups come out ordered by first cell.
    for (const auto& [key, start] : cells) {
        if (seen.count(key)) continue;
        std::vector<const MapCell*> group;
        std::vector<std::pair<int, int>> stack{key};
        seen.insert(key);
        while (!stack.empty()) {
            const auto k = stack.back();
            stack.pop_back();
            const MapCell& c = cells.at(k);
            group.push_back(&c);
            for (Int2 step : {Int2{1, 0}, Int2{-1, 0}, Int2{0, 1}, Int2{0, -1}}) {
                const auto n = MapOrder(c.at.cell + step);
                // A neighbour is marked when it is pushed, not when it is popped, so a cell
                // reached from two sides enters the group once.
                if (cells.count(n) && seen.insert(n).second) stack.push_back(n);
            }
        }
        // The stack visits cells in an order of its own. ReadBoards and ReadDrawing use the front
        // of the group, which for messages must be its first cell in map order.
        std::sort(group.begin(), group.end(),
                  [](const MapCell* a, const MapCell* b) { return MapOrder(a->at.cell) < MapOrder(b->at.cell); });
        out.push_back(std::move(group));
    }
    return out;
}

/// The passengers and boxes drawn over the board's bounding box at the fine grid's resolution.
void ReadDrawing(const json* drawing, const std::string& path, const std::vector<const MapCell*>& group,
                 BoardDef& board, const DataColor& colors, Problems& problems) {
    // An absent drawing means a board without passengers or boxes.
    if (!drawing) return;
    Int2 lo = group.front()->at.cell, hi = lo;
    std::set<std::pair<int, int>> mine;
    for (const MapCell* c : group) {
        lo = {std::min(lo.x, c->at.cell.x), std::min(lo.y, c->at.cell.y)};
        hi = {std::max(hi.x, c->at.cell.x), std::max(hi.y, c->at.cell.y)};
        // The bounding box may cover cells that are not the board's, such as the notch of an L
        // shape; this set tells them apart.
        mine.insert({c->at.cell.x, c->at.cell.y});
    }
    const int n = board.smallCells;
    // Cells (1, 0) to (2, 0) with 3 small cells a side need 3 rows of 6.
    const int width = (hi.x - lo.x + 1) * n, height = (hi.y - lo.y + 1) * n;
    const std::string shape = std::to_string(height) + " rows of " + std::to_string(width) +
                              " small cells (the board's cells " + CellText(lo) + " to " + CellText(hi) + ", " +
                              std::to_string(n) + " x " + std::to_string(n) + " each)";
    // The row number decides y, so with a wrong number of rows nothing could be placed reliably
    // and the drawing is not read.
    if (!drawing->is_array() || static_cast<int>(drawing->size()) != height) {
        problems.Error(path, "must be a list of " + shape + ", top row first");
        return;
    }
    for (int r = 0; r < height; ++r) {
        const std::string field = path + "[" + std::to_string(r) + "]";
        const json& row = (*drawing)[static_cast<size_t>(r)];
        if (!row.is_string()) {
            problems.Error(field, "must be a text of small cells");
            continue;
        }
        const std::string text = row.get<std::string>();
        int x = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(text[i]);
            if (ch == ' ' || ch == '\t') continue;
            if (x >= width) {  // a row too long: only counted, for the message below
                ++x;
                continue;
            }
            // Fine coordinates run over the whole level, not the board. With the lowest cell (1,
            // 0), 3 a side and a height of 3, the first character of the top row is (3, 2), and
            // dividing by 3 leads back to cell (1, 0). Coordinates are never negative here, so the
            // division rounds down.
            const Int2 fine{lo.x * n + x, lo.y * n + height - 1 - r};
            ++x;
            if (ch == '.') continue;
            const Int2 cell{fine.x / n, fine.y / n};
            const std::string where = "column " + std::to_string(i + 1) + " (small cell " + CellText(fine) +
                                      ", in cell " + CellText(cell) + ")";
            const bool box = ch == 'x';
            auto color = ColorType::None;
            // The letter is matched with the first letter of each colour name, ignoring the
            // drawing's case. This needs names that begin with different capitals; if two shared
            // one, the later entry would win.
            for (const auto& e : kColorTypeNames)
                if (e.value != ColorType::None && std::toupper(ch) == e.name[0]) color = e.value;
            if (!box && color == ColorType::None) {
                problems.Error(field, where + ": unknown character " + CharText(ch) +
                                          "; a small cell is '.' (empty), 'x' (wooden box) or a passenger: B, R, P, "
                                          "Y, G (Blue, Red, Purple, Yellow, Green), lower case when hidden");
                continue;
            }
            // Empty small cells outside the board are fine and were passed above; a passenger or
            // box there is an error.
            if (!mine.count({cell.x, cell.y})) {
                problems.Error(field, where + ": " + (box ? "a wooden box" : "a passenger") +
                                          " outside the board; cell " + CellText(cell) + " is not one of its cells");
                continue;
            }
            if (box) {
                board.boxes.push_back(fine);
                continue;
            }
            // Case carries the meaning: B is a visible blue passenger, b a hidden one.
            const bool hidden = std::islower(ch) != 0;
            // A hidden passenger needs both looks in the table, its plain one and its hidden one.
            // The message says which is lacking, the plain one first.
            if (!colors.HasMaterial(color) || (hidden && !colors.HasMaterialMysticEditor(color))) {
                problems.Error(field, where + ": the colour " + ToString(color) + " has no " +
                                          (colors.HasMaterial(color) ? "hidden-look " : "") +
                                          "entry in the colour table (GameData.Colors)");
                continue;
            }
            board.passengers.push_back({fine, color, hidden});
        }
        // Checked after the row is read, when x holds the full number of cells, including those
        // past the width.
        if (x != width)
            problems.Error(field, "has " + std::to_string(x) + " small cells; the board needs " + shape);
    }
}

// Pairs the groups of touching cells in the map with the entries of the list by position alone.
// The map decides each cell's kind; the entry adds what a character cannot say, such as counts,
// queues and drawings.
void ReadBoards(const json* boards, LevelDef& def, const BoardCells& cells, const DataColor& colors,
                Problems& problems) {
    const auto groups = Components(cells);
    std::set<std::pair<int, int>> rails;
    for (Int2 r : def.rails) rails.insert({r.x, r.y});
    // Exits open onto a rail cell: the board's derivation relies on it.
    for (const auto& [key, c] : cells) {
        // Checked from the map alone, so a badly facing exit is reported even when the list of
        // boards turns out unusable.
        if (c.ch != '^' && c.ch != 'v' && c.ch != '<' && c.ch != '>') continue;
        const MoveDirection facing = ExitFacing(c.ch);
        const Int2 front = c.at.cell + ToVec(facing);
        if (!rails.count({front.x, front.y}))
            problems.Error(c.at.field, "column " + std::to_string(c.at.column) + " (cell " + CellText(c.at.cell) +
                                           "): the exit faces " + ToString(facing) + ", but cell " +
                                           CellText(front) + " is not a rail; an exit opens onto a border rail");
    }
    if (boards && !boards->is_array()) {
        problems.Error("boards", "must be a list of boards, one for each board of the map, in map order");
        return;
    }
    // A missing list counts as 0 entries, so a map without board cells needs no field. The
    // equality test below also guarantees that boards is not null when the loop indexes it.
    const size_t listed = boards ? boards->size() : 0;
    if (listed != groups.size()) {
        std::string firsts;
        // The first cells are listed in the order in which entries are expected, to show which
        // entry belongs to which board.
        for (const auto& g : groups) firsts += (firsts.empty() ? "" : ", ") + CellText(g.front()->at.cell);
        problems.Error("boards", "lists " + std::to_string(listed) + " boards, but the map has " +
                                     std::to_string(groups.size()) +
                                     (groups.empty() ? "" : " (first cells " + firsts + ")") +
                                     "; give each board an entry, in map order");
        return;
    }
    // Runs over the boards of the level. Once the limit is passed, each later board is over it too
    // and its drawing is skipped.
    int64_t smallCells = 0;
    for (size_t b = 0; b < groups.size(); ++b) {
        const std::string path = "boards[" + std::to_string(b) + "]";
        const json& entry = (*boards)[b];
        if (!entry.is_object()) {
            problems.Error(path, "must be an object");
            continue;
        }
        Fields f(entry, path, problems);
        BoardDef board;
        f.Whole("smallCells", board.smallCells, 1, LevelLimits::kMaxSmallCells);
        // Cells times the square of the side: 10 cells with 4 a side make 160 small cells. A
        // refused smallCells leaves the default in use for this sum.
        const int64_t small = static_cast<int64_t>(groups[b].size()) * board.smallCells * board.smallCells;
        smallCells += small;
        const bool tooMany = smallCells > LevelLimits::kMaxLevelSmallCells;
        if (tooMany)
            problems.Error(f.Path("smallCells"),
                           "makes " + std::to_string(small) + " small cells (" + std::to_string(groups[b].size()) +
                               " cells of " + std::to_string(board.smallCells) + " x " +
                               std::to_string(board.smallCells) + "), " + std::to_string(smallCells) +
                               " with the boards before it; the boards of a level hold at most " +
                               std::to_string(LevelLimits::kMaxLevelSmallCells) + " small cells together");
        // Maps a cell to its index in board.cells. Indexes are stored because the vector may move
        // its elements while it grows.
        std::map<std::pair<int, int>, size_t> at;
        for (const MapCell* c : groups[b]) {
            BoardDef::Cell cell;
            cell.cell = c->at.cell;
            switch (c->ch) {
                case '*': cell.kind = BoardDef::Kind::Ice; break;
                case '@': cell.kind = BoardDef::Kind::Portal; break;
                case '#': cell.kind = BoardDef::Kind::Plain; break;
                // What is left are the four exit characters, since IsBoardChar let nothing else
                // in.
                default: cell.kind = BoardDef::Kind::Exit; cell.facing = ExitFacing(c->ch);
            }
            at[{cell.cell.x, cell.cell.y}] = board.cells.size();
            board.cells.push_back(cell);
        }
        // The break adds a rail once, even if it touches several of the board's cells. Touching at
        // a corner does not count, and the order is that of def.rails.
        for (Int2 r : def.rails)
            for (Int2 step : {Int2{1, 0}, Int2{-1, 0}, Int2{0, 1}, Int2{0, -1}})
                if (at.count({r.x + step.x, r.y + step.y})) {
                    board.borderRails.push_back(r);
                    break;
                }
        // Ice counts and portal settings, each naming one cell of this board of its kind.
        auto cellOf = [&](const json& e, const std::string& field, BoardDef::Kind kind, const char* what) -> BoardDef::Cell* {
            auto c = ReadCell(e, field, def.gridSize, problems);
            if (!c) return nullptr;
            auto it = at.find({c->x, c->y});
            if (it == at.end() || board.cells[it->second].kind != kind) {
                problems.Error(field, "names cell " + CellText(*c) + ", which is not " + what + " of this board");
                return nullptr;
            }
            return &board.cells[it->second];
        };
        std::set<std::pair<int, int>> counted;
        if (const json* ice = f.Get("ice")) {
            if (!ice->is_array()) problems.Error(f.Path("ice"), "must be a list of { \"cell\": [x, y], \"count\": n }");
            // The array test in the loop condition keeps a value of the wrong type, reported just
            // before, from being walked.
            for (size_t i = 0; ice->is_array() && i < ice->size(); ++i) {
                const std::string ip = f.Path("ice") + "[" + std::to_string(i) + "]";
                const json& e = (*ice)[i];
                if (!e.is_object()) {
                    problems.Error(ip, "must be an object { \"cell\": [x, y], \"count\": n }");
                    continue;
                }
                Fields fi(e, ip, problems);
                int32_t count = 0;
                fi.Whole("count", count, 0, LevelLimits::kMaxCount);
                // Whole passes over an absent field in silence, so its absence is reported here.
                if (!fi.Get("count")) problems.Error(fi.Path("count"), "is missing");
                const json* c = fi.Get("cell", true);
                if (!c) continue;
                if (BoardDef::Cell* cell = cellOf(*c, fi.Path("cell"), BoardDef::Kind::Ice, "an ice cell ('*')")) {
                    cell->count = count;
                    // A cell counts as listed even if its count was refused, which avoids a second
                    // message about the same cell below.
                    counted.insert({cell->cell.x, cell->cell.y});
                }
            }
        }
        // A drawn ice cell without an entry is an error, because nothing in the map gives its
        // count.
        for (const MapCell* c : groups[b])
            if (c->ch == '*' && !counted.count({c->at.cell.x, c->at.cell.y}))
                problems.Error(c->at.field, "column " + std::to_string(c->at.column) + " (cell " +
                                                CellText(c->at.cell) + "): the ice cell has no count; add it to " +
                                                path + ".ice");
        std::set<std::pair<int, int>> described;
        if (const json* portals = f.Get("portals")) {
            if (!portals->is_array()) problems.Error(f.Path("portals"), "must be a list of portals");
            for (size_t i = 0; portals->is_array() && i < portals->size(); ++i) {
                const std::string pp = f.Path("portals") + "[" + std::to_string(i) + "]";
                const json& e = (*portals)[i];
                if (!e.is_object()) {
                    problems.Error(pp, "must be an object { \"cell\", \"facing\", \"colors\" }");
                    continue;
                }
                Fields fp(e, pp, problems);
                const json* c = fp.Get("cell", true);
                // A null cell does not end the entry: facing and colours are still read, so that
                // their mistakes are reported too.
                BoardDef::Cell* cell = c ? cellOf(*c, fp.Path("cell"), BoardDef::Kind::Portal, "a portal ('@')") : nullptr;
                MoveDirection facing = MoveDirection::Left;
                // Facing is optional and stays Left when absent. Enum would report a missing
                // field, hence the look beforehand.
                if (fp.Get("facing")) fp.Enum("facing", facing, kMoveDirectionNames);
                std::vector<ColorType> queue;
                // An overlong queue gives one error and is not read, instead of giving an error
                // for each colour in it.
                if (const json* q = fp.Get("colors"); q && QueueFits(*q, fp.Path("colors"), problems)) {
                    for (size_t k = 0; q->is_array() && k < q->size(); ++k) {
                        // Colours in a queue must be written as names; numbers, which Fields::Enum
                        // accepts, are refused here.
                        auto e2 = (*q)[k].is_string() ? DS::EnumParse(kColorTypeNames, (*q)[k].get<std::string>())
                                                      : std::nullopt;
                        if (e2 && !colors.HasMaterial(*e2))
                            problems.Error(fp.Path("colors") + "[" + std::to_string(k) + "]",
                                           "the colour " + ToString(*e2) +
                                               " has no entry in the colour table (GameData.Colors)");
                        else if (e2) queue.push_back(*e2);
                        else problems.Error(fp.Path("colors") + "[" + std::to_string(k) + "]",
                                            "must be one of " + DS::EnumNameList(kColorTypeNames));
                    }
                    if (!q->is_array()) problems.Error(fp.Path("colors"), "must be a list of colours");
                }
                if (cell) {
                    cell->facing = facing;
                    cell->colors = std::move(queue);
                    described.insert({cell->cell.x, cell->cell.y});
                    // Allowed, but its passengers can never leave it: they slide only into a cell of
                    // their own board (a rail or another board is no neighbour).
                    const Int2 front = cell->cell + ToVec(facing);
                    if (!at.count({front.x, front.y}))
                        problems.Warning(fp.Path("facing"), "(portal at cell " + CellText(cell->cell) + "): there is no "
                                                                "board cell on its " + ToString(facing) + " side, at " +
                                                                CellText(front) + "; its passengers stay in the portal");
                }
            }
        }
        // Unlike ice, a portal without an entry is merely a warning: it stays in the level with an
        // empty queue.
        for (const MapCell* c : groups[b])
            if (c->ch == '@' && !described.count({c->at.cell.x, c->at.cell.y}))
                problems.Warning(c->at.field, "column " + std::to_string(c->at.column) + " (cell " +
                                                  CellText(c->at.cell) + "): the portal has no entry in " + path +
                                                  ".portals; it releases nobody");
        if (const json* points = f.Get("checkpoints")) {
            if (!points->is_array()) problems.Error(f.Path("checkpoints"), "must be a list of cells [x, y]");
            else if (points->size() > LevelLimits::kMaxCheckpoints)
                problems.Error(f.Path("checkpoints"), "lists " + std::to_string(points->size()) +
                                                          " cells; a board has at most " +
                                                          std::to_string(LevelLimits::kMaxCheckpoints));
            // A list over the limit is not read at all. Each cell needs to lie within the map;
            // whether it belongs to this board is not checked.
            for (size_t i = 0; points->is_array() && points->size() <= LevelLimits::kMaxCheckpoints && i < points->size(); ++i)
                if (auto c = ReadCell((*points)[i], f.Path("checkpoints") + "[" + std::to_string(i) + "]",
                                      def.gridSize, problems))
                    board.checkpoints.push_back(*c);
        }
        // The field is asked for even when the board is over the limit, so it is not reported as
        // unknown. The drawing itself is skipped then, which keeps its size within the limit.
        if (const json* drawing = f.Get("passengers"); !tooMany)
            ReadDrawing(drawing, f.Path("passengers"), groups[b], board, colors, problems);
        // Added even after an error in the entry; Parse throws the whole def away in that case.
        def.boards.push_back(std::move(board));
    }
}

// Needs the rails, grid size and trains already in the def. An entry is kept only after it has
// passed each check.
void ReadPortalTrains(const json* list, LevelDef& def, const DataColor& colors, Problems& problems) {
    if (!list) return;
    if (!list->is_array()) {
        problems.Error("portalTrains", "must be a list of { \"cell\": [x, y], \"facing\", \"colors\" }");
        return;
    }
    // Cells that already hold an accepted portal train.
    std::set<std::pair<int, int>> rails, taken;
    for (Int2 r : def.rails) rails.insert({r.x, r.y});
    for (size_t i = 0; i < list->size(); ++i) {
        const std::string path = "portalTrains[" + std::to_string(i) + "]";
        const json& e = (*list)[i];
        if (!e.is_object()) {
            problems.Error(path, "must be an object { \"cell\": [x, y], \"facing\", \"colors\" }");
            continue;
        }
        Fields f(e, path, problems);
        LevelDef::PortalTrain portal;
        // Cleared by a bad facing or colour. The cell is still read for its own mistakes, but the
        // checks of position are then left out, since they depend on the facing and on whether the
        // queue is empty.
        bool ok = true;
        if (f.Get("facing")) {
            const size_t before = problems.count();
            f.Enum("facing", portal.facing, kMoveDirectionNames);
            ok = problems.count() == before;
        }
        if (const json* q = f.Get("colors"); q && !QueueFits(*q, f.Path("colors"), problems)) {
            ok = false;
        } else if (q) {
            if (!q->is_array()) {
                problems.Error(f.Path("colors"), "must be a list of colours");
                ok = false;
            }
            for (size_t k = 0; q->is_array() && k < q->size(); ++k) {
                const std::string field = f.Path("colors") + "[" + std::to_string(k) + "]";
                auto color = (*q)[k].is_string() ? DS::EnumParse(kColorTypeNames, (*q)[k].get<std::string>()) : std::nullopt;
                if (!color) {
                    problems.Error(field, "must be one of " + DS::EnumNameList(kColorTypeNames));
                    ok = false;
                } else if (!colors.GetTrain(*color)) {
                    problems.Error(field, "the colour " + ToString(*color) +
                                              " has no train template in the colour table (GameData.Colors)");
                    ok = false;
                } else {
                    portal.colors.push_back(*color);
                }
            }
        }
        const json* c = f.Get("cell", true);
        auto cell = c ? ReadCell(*c, f.Path("cell"), def.gridSize, problems) : std::nullopt;
        if (!cell || !ok) continue;
        portal.cell = *cell;
        // The cell in front of the portal, where its trains appear.
        const Int2 exit = portal.cell + ToVec(portal.facing);
        // The checks form one chain, so an entry gets at most one message about its position, and
        // the later ones can take for granted that both cells are rails.
        if (!rails.count({cell->x, cell->y})) {
            problems.Error(f.Path("cell"), "names cell " + CellText(*cell) + ", which is not a rail; a portal train "
                                           "stands on a rail cell");
        } else if (!rails.count({exit.x, exit.y})) {
            problems.Error(f.Path("facing"), "(portal train at cell " + CellText(*cell) + "): it faces " +
                                                 ToString(portal.facing) + ", but cell " + CellText(exit) +
                                                 " is not a rail; its trains start there");
        } else if (auto head = std::find_if(def.trains.begin(), def.trains.end(),
                                            [exit](const TrainDef& t) { return t.head == exit; });
                   head != def.trains.end() && !portal.colors.empty()) {
            problems.Error(f.Path("facing"), "(portal train at cell " + CellText(*cell) + "): a train's head stands on "
                                                 "cell " + CellText(exit) + ", where its first train starts");
        } else if (auto tail = std::find_if(def.trains.begin(), def.trains.end(),
                                            [exit](const TrainDef& t) {
                                                // A train's first body car goes behind its head (a rail here).
                                                return t.head - ToVec(t.facing) == exit;
                                            });
                   tail != def.trains.end() && !portal.colors.empty()) {
            problems.Error(f.Path("facing"), "(portal train at cell " + CellText(*cell) + "): the first body car of a "
                                                 "train stands on cell " + CellText(exit) + ", where its first train starts");
        } else if (!taken.insert({cell->x, cell->y}).second) {
            problems.Error(f.Path("cell"), "names cell " + CellText(*cell) + ", which has a portal train already");
        } else {
            def.portalTrains.push_back(std::move(portal));
        }
    }
}

}  // namespace

// Reads no file and writes no log; messages go back in the Result for the caller to deal with. A
// null colour table means the shared DataColor.
LevelFile::Result LevelFile::Parse(const json& document, const std::string& name, const std::string& file,
                                   const DataColor* colors) {
    Result result;
    Problems problems(file, result);
    if (!document.is_object()) {
        // Added directly because there is no field to name. The result then has an error and no
        // def.
        result.errors.push_back(file + ": a level file holds one JSON object");
        return result;
    }
    LevelDef def;
    def.name = name;
    std::map<char, Head> heads;
    BoardCells boardCells;
    {
        // The block ends the life of this reader before the result is used, since its destructor
        // adds the warnings about unknown fields to that result.
        Fields f(document, "", problems);
        f.Number("ConfigTime", def.ConfigTime, 0, true, LevelLimits::kMaxMinutes, true);
        f.Number("ConfigBody", def.ConfigBody, 0, false, LevelLimits::kMaxBodyLimit);
        f.Number("cellSize", def.cellSize, LevelLimits::kMinCellSize, true, LevelLimits::kMaxCellSize);
        // The order of the four calls matters: trains look up heads, boards use rails and grid
        // size, and portal trains use rails, grid size and trains.
        ReadMap(f.Get("map", true), def, heads, boardCells, problems);
        ReadTrains(f.Get("trains"), def, heads, problems);
        const DataColor& table = colors ? *colors : DataColor::Instance();
        ReadBoards(f.Get("boards"), def, boardCells, table, problems);
        ReadPortalTrains(f.Get("portalTrains"), def, table, problems);
    }
    // All or nothing: one error leaves the def empty, so a half-read level never gets out.
    // Warnings do not count.
    if (!problems.any()) result.def = std::move(def);
    return result;
}

// Returns the level, or nothing with one reason in why, if the caller passed it. The log gets the
// full list of messages.
std::optional<LevelDef> LevelFile::Load(std::string_view name, std::string* why) {
    const std::string file = DS::AssetReader::FileOf(name);
    auto refused = [&](const std::string& reason) -> std::optional<LevelDef> {
        if (why) *why = reason;
        return std::nullopt;
    };
    auto document = platform::Resources::LoadJson(name);
    if (!document) {
        // Malformed JSON was logged by the loader; a missing file is ours to report.
        if (platform::Resources::PathOf(name, "json").empty()) return refused(file + ": the name is not allowed");
        // The text can be read although LoadJson gave no document, so the fault lies in its JSON.
        if (platform::Resources::LoadText(name, "json")) return refused(file + ": the level file is not valid JSON");
        const std::string missing = file + ": the level file is missing";
        platform::Log::Error(missing);
        return refused(missing);
    }
    Result result = Parse(*document, std::string(name), file);
    // Logged before the outcome is looked at, so warnings appear for refused levels as well.
    for (const auto& w : result.warnings) platform::Log::Warning(w);
    for (const auto& e : result.errors) platform::Log::Error(e);
    // Parse leaves the def empty only after adding an error, so there is a first one to give as
    // the reason.
    if (!result.def) return refused(result.errors.front());
    return std::move(result.def);
}

}  // namespace Game::Scripts::Data
