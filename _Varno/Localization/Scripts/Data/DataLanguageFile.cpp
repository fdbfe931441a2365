/*
 * Turns the language table into JSON text and back. Load parses a file and hands the root object
 * to Read, which goes through the keys with ReadKey and their entries with ReadEntry; one reader
 * gathers the errors on the way, and Load draws `intact` from its counts. Saving runs the other
 * way: ToText lays out the text by hand and Save swaps it in for the old file. The field names are
 * spelled out in both directions, so a new or renamed field has to change in the readers and in
 * ToText together.
 */
#include "_Varno/Localization/Scripts/Data/DataLanguageFile.h"

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "_Varno/DataScripts/AssetReader.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"

namespace Varno::Localization::Scripts::Data {
namespace {

using DataScripts::AssetReader;

/// A language number: a whole number of 32 bits (10 and 10.0 alike).
std::optional<int32_t> LanguageNumber(const nlohmann::json& v) {
    double d = 0;
    if (v.is_number_integer())
        d = v.is_number_unsigned() ? static_cast<double>(v.get<uint64_t>())
                                   : static_cast<double>(v.get<int64_t>());
    else if (v.is_number_float())
        d = v.get<double>();
    else
        return std::nullopt;
    // The negated range test also turns away NaN, for which both comparisons are false. It has to
    // come before the cast, since converting a double outside the range of int32_t is undefined.
    // 10.5 fails the floor test, 10.0 passes.
    if (!(d >= INT32_MIN && d <= INT32_MAX) || d != std::floor(d)) return std::nullopt;
    return static_cast<int32_t>(d);
}

void ReadEntry(AssetReader& r, std::vector<LanguageData>& out) {
    const nlohmann::json* language = r.Raw("Language");
    if (!language) {
        r.Error("Language", "is missing; entry skipped");
        return;
    }
    const auto number = LanguageNumber(*language);
    if (!number) {
        r.Error("Language", "must be a language number (English is 10); entry skipped");
        return;
    }
    LanguageData entry;
    // Only the width was checked, so a number that names no language is kept, and ToText writes
    // the same number back.
    entry.Language = static_cast<platform::SystemLanguage>(*number);
    r.Read("TextLanguage", entry.TextLanguage);
    r.Read("IsDefaultLanguage", entry.IsDefaultLanguage);
    r.Read("IsFix", entry.IsFix);
    out.push_back(std::move(entry));
}

void ReadKey(AssetReader& r, std::vector<DataLanguage>& out) {
    DataLanguage key;
    r.Read("ID", key.ID);
    if (const nlohmann::json* list = r.Raw("Languages")) {
        if (list->is_array()) {
            // An authored list replaces whatever a new DataLanguage starts with; without one, or
            // with a value of another type, that default stays.
            key.Languages.clear();
            r.ReadList("Languages", [&](AssetReader& e) { ReadEntry(e, key.Languages); });
        } else {
            r.Fail("Languages", "a list of language entries");
        }
    }
    // The key is added even when its ID or its list was bad, and a repeated ID is not merged, so
    // the authored order survives.
    out.push_back(std::move(key));
}

// Leaves quoting and escaping to JsonWriter, so that a text holding quotation marks or line breaks
// cannot break the layout ToText builds by hand.
std::string Quoted(std::string_view text) {
    platform::JsonWriter w;
    w.String(text);
    return w.str();
}

}  // namespace

DataLanguageAll DataLanguageFile::Read(AssetReader& reader) {
    DataLanguageAll table;
    if (const nlohmann::json* list = reader.Raw("dataLanguageAlls"); list && !list->is_array()) {
        reader.Fail("dataLanguageAlls", "a list of keys");
        // The mistake is only reported to the reader, so Load still returns a table here, though
        // an empty one.
        return table;
    }
    reader.ReadList("dataLanguageAlls", [&](AssetReader& k) { ReadKey(k, table.dataLanguageAlls); });
    return table;
}

std::optional<DataLanguageAll> DataLanguageFile::Load(const std::string& path, bool* intact) {
    // Cleared first, so that each early return below leaves it false.
    if (intact) *intact = false;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        platform::Log::Error(path + ": cannot be read");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    const auto json = platform::Resources::ParseJson(text.str(), path);
    if (!json) return std::nullopt;
    if (!json->is_object()) {
        platform::Log::Error(path + ": must hold one JSON object");
        return std::nullopt;
    }
    AssetReader reader(path, *json);
    DataLanguageAll table = Read(reader);
    reader.WarnUnknownFields();
    if (intact) *intact = reader.errors() == 0 && reader.unknownFields() == 0;
    return table;
}

std::string DataLanguageFile::ToText(const DataLanguageAll& table) {
    std::string out = "{\n  \"dataLanguageAlls\": [";
    for (size_t k = 0; k < table.dataLanguageAlls.size(); ++k) {
        const DataLanguage& key = table.dataLanguageAlls[k];
        // The separator goes before each item but the first, because JSON allows no comma after
        // the last.
        out += k ? ",\n" : "\n";
        out += "    {\n      \"ID\": " + Quoted(key.ID) + ",\n      \"Languages\": [";
        for (size_t e = 0; e < key.Languages.size(); ++e) {
            const LanguageData& entry = key.Languages[e];
            out += e ? ",\n" : "\n";
            out += "        { \"Language\": " + std::to_string(static_cast<int32_t>(entry.Language)) +
                   ", \"TextLanguage\": " + Quoted(entry.TextLanguage) +
                   ", \"IsDefaultLanguage\": " + (entry.IsDefaultLanguage ? "true" : "false") +
                   ", \"IsFix\": " + (entry.IsFix ? "true" : "false") + " }";
        }
        out += key.Languages.empty() ? "]\n    }" : "\n      ]\n    }";
    }
    out += table.dataLanguageAlls.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}

bool DataLanguageFile::Save(const DataLanguageAll& table, const std::string& path) {
    const std::string temporary = path + ".writing";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << ToText(table);
        // Closing flushes what is still buffered, so a full disk shows in the stream state tested
        // next.
        out.close();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            platform::Log::Error(path + ": cannot be written; the file is unchanged");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        // Taken before the clean-up, which reuses `ec` and would overwrite the reason for the
        // failure.
        const std::string why = ec.message();
        std::filesystem::remove(temporary, ec);
        platform::Log::Error(path + ": cannot be written (" + why + "); the file is unchanged");
        return false;
    }
    return true;
}

}  // namespace Varno::Localization::Scripts::Data
