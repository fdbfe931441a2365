#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "_Varno/DataScripts/EnumTable.h"

struct MinMaxInt;

namespace Varno::DataScripts {

/// Reads the fields of one authored JSON object into code-default values. A field that is absent
/// keeps its default quietly; a field of the wrong shape keeps its default and logs an error naming
/// the file and the field; a field the type does not know logs a warning (usually a typo).
class AssetReader {
public:
    /// `file` names the asset in messages; `path` prefixes field names of nested records ("FeatureInfos[2]").
    AssetReader(std::string file, const nlohmann::json& object, std::string path = {});

    /// Loads `<assets>/<name>.json`. None when it is missing (quiet) or unreadable (logged, saying the
    /// code defaults are used).
    static std::optional<nlohmann::json> LoadAsset(std::string_view name);
    /// The file name shown in messages for an asset.
    static std::string FileOf(std::string_view name);

    const std::string& file() const { return file_; }
    /// True when the object holds the field (and marks it as known).
    bool Has(std::string_view field);
    /// The raw field, or null when absent (marks it as known).
    const nlohmann::json* Raw(std::string_view field);

    void Read(std::string_view field, bool& out);
    void Read(std::string_view field, int32_t& out);
    void Read(std::string_view field, float& out);
    void Read(std::string_view field, std::string& out);
    void Read(std::string_view field, MinMaxInt& out);
    /// A list of whole numbers; the whole list keeps its default when any element is wrong.
    void Read(std::string_view field, std::vector<int32_t>& out);
    void Read(std::string_view field, std::vector<std::string>& out);
    void Read(std::string_view field, std::vector<MinMaxInt>& out);

    /// An enumeration, authored by name or by number.
    template <class E, std::size_t N>
    void ReadEnum(std::string_view field, E& out, const std::array<EnumEntry<E>, N>& table) {
        const nlohmann::json* v = Raw(field);
        if (!v) return;
        if (v->is_string()) {
            if (auto e = EnumParse(table, v->get<std::string>())) {
                out = *e;
                return;
            }
        } else if (auto n = WholeNumber(*v)) {
            for (const auto& e : table)
                if (static_cast<int64_t>(e.value) == *n) {
                    out = e.value;
                    return;
                }
        }
        Fail(field, "one of " + EnumNameList(table));
    }

    /// A list of records: each element must be an object and is read by `readOne` through a nested
    /// reader. An element of the wrong shape is skipped (logged).
    void ReadList(std::string_view field, const std::function<void(AssetReader&)>& readOne);

    /// A reader for a record held in `field` (same file, same error count).
    AssetReader Nested(std::string_view field, const nlohmann::json& object) const;

    /// Logs: `<file>: field "<path.field>" must be <what>; using the default`.
    void Fail(std::string_view field, std::string_view what);
    /// Logs `<file>: field "<path.field>" <text>` as an error.
    void Error(std::string_view field, std::string_view text);
    /// Warns about every field of the object that no Read asked for.
    void WarnUnknownFields();

    /// The full name of a field, for messages.
    std::string PathOf(std::string_view field) const;
    /// Errors logged by this reader and its nested readers.
    int errors() const { return errors_->errors; }
    /// Unknown fields warned of by this reader and its nested readers.
    int unknownFields() const { return errors_->unknownFields; }

private:
    struct Counts {
        int errors = 0;
        int unknownFields = 0;
    };
    AssetReader(std::string file, const nlohmann::json& object, std::string path,
                std::shared_ptr<Counts> errors);
    static std::optional<int64_t> WholeNumber(const nlohmann::json& v);

    std::string file_;
    const nlohmann::json& object_;
    std::string path_;
    std::set<std::string, std::less<>> known_;
    std::shared_ptr<Counts> errors_;
};

}  // namespace Varno::DataScripts
