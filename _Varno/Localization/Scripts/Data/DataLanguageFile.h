#pragma once
#include <optional>
#include <string>

#include "_Varno/Localization/Scripts/Data/DataLanguageAll.h"

namespace Varno::DataScripts {
class AssetReader;
}

namespace Varno::Localization::Scripts::Data {

/// The language table's file format, read and written here only (see assets/README.md):
///
///     { "dataLanguageAlls": [
///         { "ID": "Setting", "Languages": [
///             { "Language": 10, "TextLanguage": "Settings", "IsDefaultLanguage": true, "IsFix": true } ] } ]
///             }
///
/// Reading reports each bad field with the file and the field and goes on with the rest; writing
/// keeps the table's order, so a tool can write a changed table back over the file it read.
class DataLanguageFile {
public:
    DataLanguageFile() = delete;

    /// The table of one authored object. A key or entry that is not an object, and an entry
    /// without a "Language", is skipped; a bad field keeps its default.
    static DataLanguageAll Read(DataScripts::AssetReader& reader);
    /// The table of a file; none (logged with the file) when it is missing, unreadable or not one
    /// JSON object. `intact`, when given, tells whether every field was read as written (no bad or
    /// unknown field, no skipped entry): only then may the table be written back without loss.
    static std::optional<DataLanguageAll> Load(const std::string& path, bool* intact = nullptr);
    /// The file's text: a block per key, a line per entry, in table order.
    static std::string ToText(const DataLanguageAll& table);
    /// Writes ToText to `path` by way of a temporary file beside it, so a failed write leaves the
    /// old file whole. False (logged with the file) when it cannot be written.
    static bool Save(const DataLanguageAll& table, const std::string& path);
};

}  // namespace Varno::Localization::Scripts::Data
