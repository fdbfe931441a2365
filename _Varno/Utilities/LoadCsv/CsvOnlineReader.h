#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Varno/Utilities/LoadCsv/CsvRow.h"
#include "_Varno/Utilities/LoadCsv/RecordFields.h"
#include "platform/io/Log.h"

namespace platform {
class TextAsset;
}

namespace Varno::Utilities::LoadCsv {

/// Comma-separated text: one sheet of an online spreadsheet, a quote-aware parser and a simple one,
/// and records filled from rows by field name. Every parse first sets the calling thread's number
/// format to US English and leaves it so (see platform::ThreadCulture).
class CsvOnlineReader {
public:
    CsvOnlineReader() = delete;

    /// Trimmed from both ends of header names and cell texts by the simple parser.
    static constexpr std::string_view TrimChars = "\"\r";
    static constexpr std::string_view SPLIT_RE = ",";
    /// One line feed or one carriage return.
    static constexpr std::string_view LINE_SPLIT_RE = "\n|\r";

    /// Rows of sheet `gid` of document `sheet`, from the spreadsheet service's CSV export (the
    /// SheetOrigin of ToolSettings::Current()); blocks until the download ends. `sheet` must be a
    /// document identifier (44 letters, digits, "-" and "_"): anything else is refused and logged.
    static std::vector<CsvRow> ReadGSheet(std::string_view sheet, int gid);
    static bool IsDocumentId(std::string_view sheet);

    /// The quote-aware parser: quoted fields keep commas and line feeds, and "" inside one is a
    /// quote of the text (as spreadsheets export it); for a repeated column the first value wins;
    /// cells past the header's columns are left out. Only carriage returns are trimmed: every quote
    /// left in a value is one of the text.
    static std::vector<CsvRow> ReadNew(std::optional<std::string_view> data);
    /// The simple parser (no quotes); for a repeated column the last value wins.
    static std::vector<CsvRow> Read(std::optional<std::string_view> data);
    static std::vector<CsvRow> Read(const platform::TextAsset* data);

    /// A default T filled from `row`.
    template <FieldRecord T>
    static T Create(const CsvRow& row) {
        T obj{};
        Populate(obj, row);
        return obj;
    }

    /// Fills `obj`'s fields whose names are columns of `row`. A field that fails to parse is logged
    /// and keeps its value; the others go on.
    template <FieldRecord T>
    static T& Populate(T& obj, const CsvRow& row) {
        const RecordFields<T>& fields = T::Fields();
        platform::Log::Info(fields.typeName());
        for (const auto& member : fields.members()) {
            if (member.property) continue;
            const std::string* text = row.Find(member.name);
            if (!text) continue;
            std::string error;
            if (!member.set(obj, *text, error))
                platform::Log::Error(fields.typeName() + "." + member.name + ": " + error);
        }
        if (const std::string* extend = row.Find("extend_data"); extend && !extend->empty())
            platform::Log::Info(*extend);
        return obj;
    }

    /// Sets a field from its text; a missing field is ignored. False when it is missing or the text
    /// does not parse (logged; the field keeps its value).
    template <FieldRecord T>
    static bool SetFieldValue(T& obj, std::string_view fieldName, std::string_view value) {
        return SetMember(obj, fieldName, value, false);
    }
    template <FieldRecord T>
    static std::optional<std::string> GetFieldValue(const T& obj, std::string_view fieldName) {
        return GetMember(obj, fieldName, false);
    }
    template <FieldRecord T>
    static bool SetPropertyValue(T& obj, std::string_view propName, std::string_view value) {
        return SetMember(obj, propName, value, true);
    }
    template <FieldRecord T>
    static std::optional<std::string> GetPropertyValue(const T& obj, std::string_view propName) {
        return GetMember(obj, propName, true);
    }

    template <class Dictionary>
    static void SetOrAdd(Dictionary& dictionary, const typename Dictionary::key_type& key,
                         const typename Dictionary::mapped_type& value) {
        dictionary.insert_or_assign(key, value);
    }

    /// Kept for callers of the old interface: it does nothing.
    template <class T>
    static void ApplyRowToObject(T& /*obj*/, const CsvRow& /*row*/) {}

private:
    template <FieldRecord T>
    static bool SetMember(T& obj, std::string_view name, std::string_view value, bool property) {
        const auto* member = T::Fields().Find(name, property);
        if (!member) return false;
        std::string error;
        if (member->set(obj, value, error)) return true;
        platform::Log::Error(T::Fields().typeName() + "." + std::string(name) + ": " + error);
        return false;
    }
    template <FieldRecord T>
    static std::optional<std::string> GetMember(const T& obj, std::string_view name, bool property) {
        const auto* member = T::Fields().Find(name, property);
        if (!member) return std::nullopt;
        return member->get(obj);
    }
};

}  // namespace Varno::Utilities::LoadCsv
