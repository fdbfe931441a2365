#include "_Varno/DataScripts/GameData.h"

#include "_Varno/DataScripts/AssetReader.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageFile.h"
#include "_Varno/Localization/Scripts/LanguageIDNames.h"
#include "_Varno/Utilities/VPath.h"
#include "platform/io/Log.h"

namespace Varno::DataScripts {

namespace {

using nlohmann::json;

struct TableSource {
    std::string file;  // where the table's fields live, for messages
    std::string path;  // field prefix inside that file
    json object;
};

/// A table field: an object written inline, or the name of another asset holding it.
/// None when the field is absent or unusable (logged).
std::optional<TableSource> ResolveTable(AssetReader& r, std::string_view field) {
    const json* v = r.Raw(field);
    if (!v) return std::nullopt;
    if (v->is_object()) return TableSource{r.file(), r.PathOf(field), *v};
    if (v->is_string() && !v->get<std::string>().empty()) {
        const std::string name = v->get<std::string>();
        auto asset = AssetReader::LoadAsset(name);
        if (!asset) {
            r.Error(field, "names the asset \"" + name + "\", which cannot be loaded; the table is empty");
            return std::nullopt;
        }
        if (!asset->is_object()) {
            r.Error(field, "names the asset \"" + name + "\", which does not hold one JSON object; the table is empty");
            return std::nullopt;
        }
        return TableSource{AssetReader::FileOf(name), {}, std::move(*asset)};
    }
    r.Fail(field, "an object or the name of an asset");
    return std::nullopt;
}

template <class Table>
std::shared_ptr<Table> ReadTable(AssetReader& r, std::string_view field) {
    auto source = ResolveTable(r, field);
    if (!source) return nullptr;
    AssetReader reader(source->file, source->object, source->path);
    auto table = std::make_shared<Table>(Table::Read(reader));
    reader.WarnUnknownFields();
    return table;
}

/// The language table; a key that names no text key is kept (a tool may be about to add it to
/// LanguageID) but no label can show it, so it is worth a warning.
std::shared_ptr<Localization::Scripts::Data::DataLanguageAll> ReadLanguages(AssetReader& r) {
    using Localization::Scripts::LanguageIDNames;
    using Localization::Scripts::Data::DataLanguageFile;
    auto source = ResolveTable(r, "Languages");
    if (!source) return nullptr;
    AssetReader reader(source->file, source->object, source->path);
    auto table =
        std::make_shared<Localization::Scripts::Data::DataLanguageAll>(DataLanguageFile::Read(reader));
    reader.WarnUnknownFields();
    for (size_t i = 0; i < table->dataLanguageAlls.size(); ++i) {
        const std::string& id = table->dataLanguageAlls[i].ID;
        if (!LanguageIDNames::Parse(id))
            platform::Log::Warning(reader.file() + ": field \"" +
                                   reader.PathOf("dataLanguageAlls[" + std::to_string(i) + "].ID") + "\" \"" +
                                   id + "\" is no text key of LanguageID; no label shows it");
    }
    return table;
}

/// Tables whose types come later are kept as authored; their owners check their fields.
std::optional<json> ReadRawTable(AssetReader& r, std::string_view field) {
    auto source = ResolveTable(r, field);
    if (!source) return std::nullopt;
    return std::move(source->object);
}

}  // namespace

GameData& GameData::Instance() {
    if (!loaded_) {
        const char* name = Utilities::VPath::GameData;
        auto json = AssetReader::LoadAsset(name);
        loaded_ = std::make_unique<GameData>(json ? FromJson(*json, AssetReader::FileOf(name)) : GameData{});
    }
    return *loaded_;
}

bool GameData::IsLoaded() { return loaded_ != nullptr; }

void GameData::Unload() { loaded_.reset(); }

GameData GameData::FromJson(const nlohmann::json& json, const std::string& file) {
    GameData d;
    if (!json.is_object()) {
        platform::Log::Error(file + ": must hold one JSON object; every table is empty");
        return d;
    }
    AssetReader r(file, json);
    d.Sounds = ReadTable<SoundTable>(r, "Sounds");
    d.Pools = ReadTable<PoolTable>(r, "Pools");
    d.Languages = ReadLanguages(r);
    d.Colors = ReadRawTable(r, "Colors");
    d.TileDatabase = ReadRawTable(r, "TileDatabase");
    d.Levels = ReadRawTable(r, "Levels");
    r.WarnUnknownFields();
    return d;
}

}  // namespace Varno::DataScripts
