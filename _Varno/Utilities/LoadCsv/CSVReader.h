#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "_Varno/Utilities/LoadCsv/CsvRow.h"

namespace platform {
class TextAsset;
}

namespace Varno::Utilities::LoadCsv {

/// The framework's own semicolon-separated tables, in which "|" stands for a blank, and plain
/// comma-separated files. The first line names the columns; a line whose first field is empty is
/// skipped; a row holds the columns both the header and its line have; for a repeated column (or
/// key) the last one wins. Every reader but LoadCSV first sets the thread's number format to US
/// English and leaves it so.
class CSVReader {
public:
    static constexpr std::string_view SPLIT_RE = ";";
    static constexpr std::string_view LINE_SPLIT_RE = "\n|\r";
    static constexpr std::string_view TRIM_CHARS = "\"";
    static constexpr char space = '|';

    /// Lines at each line feed or carriage return; cells trimmed of quotes, "|" kept.
    static std::vector<CsvRow> Read(const platform::TextAsset* data);
    /// The text asset called `file` (see platform::TextAsset::Load); none when it is missing.
    static std::vector<CsvRow> Read(std::string_view file);
    /// Lines end at every blank too (so cells carry blanks only as "|"); cells trimmed, "|" as blanks.
    /// Logs "Line: {0}" with the number of lines.
    static std::vector<CsvRow> ReadStringData(std::optional<std::string_view> data);
    /// Lines at each line feed or carriage return; cells trimmed, "|" as blanks.
    static std::vector<CsvRow> ReadStringDataType(std::optional<std::string_view> data);
    /// Field 0 to field 1 of every line after the first, both trimmed, "|" as blanks; a line without
    /// a second field gives nothing.
    static std::map<std::string, std::string> ReadKeyValue(std::optional<std::string_view> data);
    /// The same, lines ending at every blank too.
    static std::map<std::string, std::string> ReadKeyValueType(std::optional<std::string_view> data);

    /// Rows of the comma-separated file at `path`, cells as written. A missing or unreadable file, or
    /// one of fewer than two lines, logs an error and gives no rows. Leaves the thread's format alone.
    static std::vector<CsvRow> LoadCSV(const std::string& path);
};

}  // namespace Varno::Utilities::LoadCsv
