#include "_Game/Scripts/Data/LevelFile.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <set>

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
    if (ch >= 0x21 && ch < 0x7F) return std::string("'") + char(ch) + "'";
    char buf[16];
    std::snprintf(buf, sizeof buf, "byte 0x%02X", ch);
    return buf;
}

/// Collects the problems of one file, each naming it and the field.
class Problems {
public:
    Problems(const std::string& file, LevelFile::Result& result) : file_(file), result_(result) {}
    void Error(const std::string& field, const std::string& text) {
        result_.errors.push_back(file_ + ": field \"" + field + "\" " + text);
    }
    void Warning(const std::string& field, const std::string& text) {
        result_.warnings.push_back(file_ + ": field \"" + field + "\" " + text);
    }
    bool any() const { return !result_.errors.empty(); }

private:
    const std::string& file_;
    LevelFile::Result& result_;
};

/// Reads the fields of one object and warns about those nobody asked for (usually typos).
class Fields {
public:
    Fields(const json& object, std::string path, Problems& problems)
        : object_(object), path_(std::move(path)), problems_(problems) {}
    ~Fields() {
        for (auto it = object_.begin(); it != object_.end(); ++it)
            if (!known_.count(it.key())) problems_.Warning(Path(it.key()), "is not a level field; it is ignored");
    }

    std::string Path(const std::string& field) const { return path_.empty() ? field : path_ + "." + field; }
    /// The field, or null when absent (then `required` makes it an error).
    const json* Get(const std::string& field, bool required = false) {
        known_.insert(field);
        auto it = object_.find(field);
        if (it != object_.end()) return &*it;
        if (required) problems_.Error(Path(field), "is missing");
        return nullptr;
    }
    void Number(const std::string& field, float& out, float min, bool minIncluded, bool required = false) {
        const json* v = Get(field, required);
        if (!v) return;
        const char* bound = minIncluded ? "at least " : "above ";
        if (!v->is_number() || !std::isfinite(v->get<double>()) ||
            (minIncluded ? v->get<double>() < min : v->get<double>() <= min)) {
            problems_.Error(Path(field), "must be a number " + std::string(bound) + Trim(min));
            return;
        }
        out = v->get<float>();
    }
    void Whole(const std::string& field, int32_t& out, int32_t min) {
        const json* v = Get(field);
        if (!v) return;
        if (v->is_number()) {
            const double d = v->get<double>();
            if (std::isfinite(d) && d == std::floor(d) && d >= min && d <= std::numeric_limits<int32_t>::max()) {
                out = static_cast<int32_t>(d);
                return;
            }
        }
        problems_.Error(Path(field), "must be a whole number of at least " + std::to_string(min));
    }
    void Bool(const std::string& field, bool& out) {
        const json* v = Get(field);
        if (!v) return;
        if (v->is_boolean()) out = v->get<bool>();
        else problems_.Error(Path(field), "must be true or false");
    }
    template <class E, std::size_t N>
    void Enum(const std::string& field, E& out, const std::array<DS::EnumEntry<E>, N>& table) {
        const json* v = Get(field, true);
        if (!v) return;
        if (v->is_string()) {
            if (auto e = DS::EnumParse(table, v->get<std::string>())) {
                out = *e;
                return;
            }
        } else if (v->is_number_integer()) {
            for (const auto& e : table)
                if (static_cast<int64_t>(e.value) == v->get<int64_t>()) {
                    out = e.value;
                    return;
                }
        }
        problems_.Error(Path(field), "must be one of " + DS::EnumNameList(table));
    }

private:
    static std::string Trim(float v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
        return s;
    }

    const json& object_;
    std::string path_;
    Problems& problems_;
    std::set<std::string> known_;
};

/// Where the map puts each train letter.
struct Head {
    Int2 cell;
    std::string field;
    int column;
};

void ReadMap(const json* map, LevelDef& def, std::map<char, Head>& heads, Problems& problems) {
    if (!map) return;
    if (!map->is_array() || map->empty()) {
        problems.Error("map", "must be a list of rows, top row first, one text per row");
        return;
    }
    const int h = static_cast<int>(map->size());
    int width = -1;
    for (int r = 0; r < h; ++r) {
        const std::string field = "map[" + std::to_string(r) + "]";
        const json& row = (*map)[r];
        if (!row.is_string()) {
            problems.Error(field, "must be a text of cell characters");
            continue;
        }
        const std::string text = row.get<std::string>();
        const int y = h - 1 - r;
        int x = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            const unsigned char ch = static_cast<unsigned char>(text[i]);
            if (ch == ' ' || ch == '\t') continue;
            const Int2 cell{x++, y};
            const std::string where = "column " + std::to_string(i + 1) + " (cell " + CellText(cell) + ")";
            if (ch == '.') continue;
            if (ch == '=' || (ch >= 'A' && ch <= 'Z')) {
                def.rails.push_back(cell);
                if (ch != '=') {
                    auto [it, fresh] = heads.emplace(char(ch), Head{cell, field, int(i + 1)});
                    if (!fresh)
                        problems.Error(field, where + ": train " + char(ch) + " already has its head at " +
                                                  CellText(it->second.cell));
                }
                continue;
            }
            problems.Error(field, where + ": unknown character " + CharText(ch) +
                                      "; a map cell is '.' (nothing), '=' (rail) or a train letter A-Z");
        }
        if (width < 0) {
            width = x;
        } else if (x != width) {
            problems.Error(field, "has " + std::to_string(x) + " cells; the rows above have " +
                                      std::to_string(width));
        }
    }
    if (width == 0) problems.Error("map", "has no cells");
    def.gridSize = {width < 0 ? 0 : width, h};
}

void ReadTrains(const json* trains, LevelDef& def, std::map<char, Head>& heads, Problems& problems) {
    std::set<char> named;
    if (trains && !trains->is_array()) {
        problems.Error("trains", "must be a list of trains");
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
        char id = 0;
        if (const json* v = f.Get("id", true)) {
            const std::string s = v->is_string() ? v->get<std::string>() : "";
            if (s.size() == 1 && s[0] >= 'A' && s[0] <= 'Z') id = s[0];
            else problems.Error(f.Path("id"), "must be one capital letter A-Z, the train's letter in the map");
        }
        f.Enum("color", train.color, kColorTypeNames);
        f.Enum("facing", train.facing, kMoveDirectionNames);
        f.Whole("configCountBody", train.configCountBody, 0);
        f.Whole("countUnlock", train.countUnlock, 0);
        f.Whole("seats", train.seatsPerBody, 1);
        f.Bool("checkEveryFrame", train.checkEveryFrame);
        f.Bool("reloadCheckBoard", train.reloadCheckBoard);
        if (!id) continue;
        if (!named.insert(id).second) {
            problems.Error(f.Path("id"), std::string("repeats train ") + id);
            continue;
        }
        auto head = heads.find(id);
        if (head == heads.end()) {
            problems.Error(f.Path("id"), std::string("names train ") + id + ", which has no head in the map");
            continue;
        }
        train.head = head->second.cell;
        def.trains.push_back(train);
    }
    for (const auto& [letter, head] : heads)
        if (!named.count(letter))
            problems.Error(head.field, "column " + std::to_string(head.column) + " (cell " + CellText(head.cell) +
                                           "): the letter " + letter + " names no train of \"trains\"");
}

}  // namespace

LevelFile::Result LevelFile::Parse(const json& document, const std::string& name, const std::string& file) {
    Result result;
    Problems problems(file, result);
    if (!document.is_object()) {
        result.errors.push_back(file + ": a level file holds one JSON object");
        return result;
    }
    LevelDef def;
    def.name = name;
    std::map<char, Head> heads;
    {
        Fields f(document, "", problems);
        f.Number("ConfigTime", def.ConfigTime, 0, true, true);
        f.Number("ConfigBody", def.ConfigBody, 0, false);
        f.Number("cellSize", def.cellSize, 0, false);
        ReadMap(f.Get("map", true), def, heads, problems);
        ReadTrains(f.Get("trains"), def, heads, problems);
    }
    if (!problems.any()) result.def = std::move(def);
    return result;
}

std::optional<LevelDef> LevelFile::Load(std::string_view name) {
    const std::string file = DS::AssetReader::FileOf(name);
    auto document = platform::Resources::LoadJson(name);
    if (!document) {
        // Malformed JSON was logged by the loader; a missing file is ours to report.
        if (!platform::Resources::PathOf(name, "json").empty() &&
            !platform::Resources::LoadText(name, "json"))
            platform::Log::Error(file + ": the level file is missing");
        return std::nullopt;
    }
    Result result = Parse(*document, std::string(name), file);
    for (const auto& w : result.warnings) platform::Log::Warning(w);
    for (const auto& e : result.errors) platform::Log::Error(e);
    return std::move(result.def);
}

}  // namespace Game::Scripts::Data
