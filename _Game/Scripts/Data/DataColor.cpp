/*
 * Reads the colour table from JSON into maps keyed by ColorType and keeps one shared instance.
 * Instance builds it on first use through FromJson, which passes each section to the helpers
 * below; Use and Unload replace or drop it. Faulty entries are logged and either skipped or
 * corrected, so one mistake doesn't cost the rest of the table. Lookups answer null for a colour
 * with no entry.
 */
#include "_Game/Scripts/Data/DataColor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "_Game/Scripts/Data/LevelLimits.h"
#include "_Varno/DataScripts/AssetReader.h"
#include "_Varno/DataScripts/GameData.h"
#include "_Varno/Utilities/VPath.h"
#include "platform/render/Material.h"

namespace Game::Scripts::Data {

namespace {

using nlohmann::json;
namespace DS = Varno::DataScripts;

/// A material: { "name": "...", "color": [r, g, b] } with bytes 0-255 (an optional fourth is alpha).
DataColor::MaterialRef ReadMaterial(DS::AssetReader& r, const std::string& field, const json& v) {
    if (!v.is_object() || !v.contains("name") || !v["name"].is_string()) {
        r.Error(field, "must be a material { \"name\": text, \"color\": [r, g, b] }; entry ignored");
        return nullptr;
    }
    DS::AssetReader m = r.Nested(field, v);
    std::string name;
    m.Read("name", name);
    platform::Color color = platform::Color::white();
    if (const json* c = m.Raw("color")) {
        // A value of the wrong shape leaves ok false, so the loop never runs. The colour then
        // stays white and the material is still created; only a missing name rejects it.
        bool ok = c->is_array() && (c->size() == 3 || c->size() == 4);
        std::array<int, 4> bytes{255, 255, 255, 255};
        for (size_t i = 0; ok && i < c->size(); ++i) {
            // The type is tested before the number is read, and the range is tested on 64 bits, so
            // 256 or -1 is refused instead of wrapping into a byte. Example: [255, 128, 0] fills
            // the first three bytes and leaves alpha at 255.
            ok = (*c)[i].is_number_integer() && (*c)[i].get<int64_t>() >= 0 && (*c)[i].get<int64_t>() <= 255;
            if (ok) bytes[i] = static_cast<int>((*c)[i].get<int64_t>());
        }
        if (ok) color = platform::Color::FromBytes(static_cast<uint8_t>(bytes[0]), static_cast<uint8_t>(bytes[1]),
                                                   static_cast<uint8_t>(bytes[2]), static_cast<uint8_t>(bytes[3]));
        else m.Fail("color", "a list of three or four whole numbers 0-255");
    }
    m.WarnUnknownFields();
    return platform::Material::Create(name, color);
}

void ReadMaterials(DS::AssetReader& r, const std::string& field, std::map<ColorType, DataColor::MaterialRef>& out) {
    const json* table = r.Raw(field);
    // A section that isn't there is no error; its map just stays empty.
    if (!table) return;
    if (!table->is_object()) {
        r.Fail(field, "an object from colour name to material");
        return;
    }
    DS::AssetReader entries = r.Nested(field, *table);
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto color = DS::EnumParse(kColorTypeNames, it.key());
        if (!color) {
            entries.Error(it.key(), "is not a colour (" + DS::EnumNameList(kColorTypeNames) + "); entry ignored");
            continue;
        }
        // A rejected material is not stored, so HasMaterial stays false for its colour instead of
        // finding a null entry.
        if (auto m = ReadMaterial(entries, it.key(), *it)) out[*color] = std::move(m);
    }
}

void ReadTrains(DS::AssetReader& r, std::map<ColorType, TrainDef>& out) {
    const json* table = r.Raw("trains");
    if (!table) return;
    if (!table->is_object()) {
        r.Fail("trains", "an object from colour name to train template");
        return;
    }
    DS::AssetReader entries = r.Nested("trains", *table);
    for (auto it = table->begin(); it != table->end(); ++it) {
        auto color = DS::EnumParse(kColorTypeNames, it.key());
        if (!color || !it->is_object()) {
            entries.Error(it.key(), "must name a colour and hold a train template { \"configCountBody\", \"seats\" }; "
                                    "entry ignored");
            continue;
        }
        DS::AssetReader t = entries.Nested(it.key(), *it);
        TrainDef def;
        def.color = *color;
        t.Read("configCountBody", def.configCountBody);
        t.Read("seats", def.seatsPerBody);
        t.Read("countUnlock", def.countUnlock);
        // The ranges of a level's trains (LevelLimits): a portal's trains are built from these.
        auto bounded = [&](const char* field, int32_t& v, int32_t min, int32_t max) {
            // The value is clamped before the message is built, so the log tells the number really
            // used. Example: seats of 0 becomes 1, and the message ends with "it is taken as 1".
            // Defaults left by absent fields go through the same check.
            if (v >= min && v <= max) return;
            v = std::clamp(v, min, max);
            t.Error(field, "must be a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                               "; it is taken as " + std::to_string(v));
        };
        bounded("configCountBody", def.configCountBody, 1, LevelLimits::kMaxBodies);
        bounded("seats", def.seatsPerBody, 1, LevelLimits::kMaxSeats);
        bounded("countUnlock", def.countUnlock, 0, LevelLimits::kMaxCount);
        t.WarnUnknownFields();
        // Stored after clamping, so templates read from JSON keep within the level limits.
        out[*color] = def;
    }
}

}  // namespace

const DataColor& DataColor::Instance() {
    // Later calls return the same table until Unload or Use. Both destroy the old one, so
    // references and TrainDef pointers taken from it must not be kept across them.
    if (!loaded_) {
        const auto& colors = DS::GameData::Instance().Colors;
        // Without an authored colour table an empty one is kept, and every lookup then answers
        // null.
        loaded_ = std::make_unique<DataColor>(
            colors ? FromJson(*colors, DS::AssetReader::FileOf(Varno::Utilities::VPath::GameData), "Colors")
                   : DataColor{});
    }
    return *loaded_;
}

void DataColor::Unload() { loaded_.reset(); }

const DataColor& DataColor::Use(DataColor table) {
    loaded_ = std::make_unique<DataColor>(std::move(table));
    return *loaded_;
}

DataColor DataColor::FromJson(const json& table, const std::string& file, const std::string& path) {
    DataColor d;
    DS::AssetReader r(file, table, path);
    ReadMaterials(r, "materialColors", d.materialColors);
    ReadMaterials(r, "materialColorsEditor", d.materialColorsEditor);
    if (const json* m = r.Raw("materialMystic")) d.materialMystic = ReadMaterial(r, "materialMystic", *m);
    ReadTrains(r, d.trains);
    // Has to follow the reads above, which are what make the fields known to the reader.
    r.WarnUnknownFields();
    return d;
}

DataColor::MaterialRef DataColor::GetMaterial(ColorType color) const {
    auto it = materialColors.find(color);
    return it == materialColors.end() ? nullptr : it->second;
}

DataColor::MaterialRef DataColor::GetMaterialMysticEditor(ColorType color) const {
    auto it = materialColorsEditor.find(color);
    return it == materialColorsEditor.end() ? nullptr : it->second;
}

// Points into the map, so the template belongs to this table and must be copied by a caller that
// wants to change it.
const TrainDef* DataColor::GetTrain(ColorType color) const {
    auto it = trains.find(color);
    return it == trains.end() ? nullptr : &it->second;
}

}  // namespace Game::Scripts::Data
