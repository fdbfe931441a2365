/*
 * Turns delimited text into rows of named cells or into a key-to-value map. The semicolon readers
 * pick line ends, blank handling and logging, then hand over to Rows or KeyValues, which split
 * text into lines and lines into fields and clean the values through Cell. LoadCSV goes its own
 * way: it reads a file from disk, cuts the lines itself and leaves cells untouched.
 */
#include "_Varno/Utilities/LoadCsv/CSVReader.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "_Varno/Utilities/LoadCsv/CsvText.h"
#include "platform/io/Log.h"
#include "platform/io/TextAsset.h"
#include "platform/io/ThreadCulture.h"

namespace Varno::Utilities::LoadCsv {
namespace {

constexpr std::string_view kLineEnds = "\n\r";
constexpr std::string_view kBlankAndLineEnds = " \n\r";

// Trims before replacing: the quoted cell "Red|Ball" comes out as Red Ball with blanks on, and as
// Red|Ball with them off.
std::string Cell(std::string_view text, bool blanks) {
    const std::string_view trimmed = CsvText::Trim(text, CSVReader::TRIM_CHARS);
    return blanks ? CsvText::Replace(trimmed, CSVReader::space, ' ') : std::string(trimmed);
}

std::vector<CsvRow> Rows(std::string_view text, std::string_view lineEnds, bool blanks, bool logLines) {
    platform::ThreadCulture::UseUsEnglish();
    const std::vector<std::string_view> lines = CsvText::Split(text, lineEnds);
    if (logLines) platform::Log::Info("Line: " + std::to_string(lines.size()));
    if (lines.size() < 2) return {};
    const std::vector<std::string_view> header = CsvText::Split(lines[0], CSVReader::SPLIT_RE);
    std::vector<CsvRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = CsvText::Split(lines[i], CSVReader::SPLIT_RE);
        // Tested before trimming, so a first field holding just a pair of quotes is not empty and
        // its line is kept.
        if (fields[0].empty()) continue;
        CsvRow row;
        for (size_t j = 0; j < header.size() && j < fields.size(); ++j)
            row.Set(header[j], Cell(fields[j], blanks));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::map<std::string, std::string> KeyValues(std::optional<std::string_view> text,
                                             std::string_view lineEnds) {
    platform::ThreadCulture::UseUsEnglish();
    std::map<std::string, std::string> values;
    if (!text) return values;
    const std::vector<std::string_view> lines = CsvText::Split(*text, lineEnds);
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> fields = CsvText::Split(lines[i], CSVReader::SPLIT_RE);
        if (fields[0].empty() || fields.size() < 2) continue;
        // Keys are compared after cleaning, so "hp" with and without quotes is one key, and the
        // later line's value stays.
        values.insert_or_assign(Cell(fields[0], true), Cell(fields[1], true));
    }
    return values;
}

}  // namespace

std::vector<CsvRow> CSVReader::Read(const platform::TextAsset* data) {
    if (!data) {
        // Set here as well, since this path returns before Rows would do it.
        platform::ThreadCulture::UseUsEnglish();
        return {};
    }
    return Rows(data->text(), kLineEnds, false, false);
}

std::vector<CsvRow> CSVReader::Read(std::string_view file) {
    const std::optional<platform::TextAsset> asset = platform::TextAsset::Load(file);
    return Read(asset ? &*asset : nullptr);
}

std::vector<CsvRow> CSVReader::ReadStringData(std::optional<std::string_view> data) {
    if (!data || data->empty()) {
        platform::ThreadCulture::UseUsEnglish();
        return {};
    }
    // With blanks as line ends, the text id;name 1;Red|Ball is two lines, so it logs "Line: 2" and
    // gives one row whose name is Red Ball.
    return Rows(*data, kBlankAndLineEnds, true, true);
}

std::vector<CsvRow> CSVReader::ReadStringDataType(std::optional<std::string_view> data) {
    if (!data || data->empty()) {
        platform::ThreadCulture::UseUsEnglish();
        return {};
    }
    return Rows(*data, kLineEnds, true, false);
}

std::map<std::string, std::string> CSVReader::ReadKeyValue(std::optional<std::string_view> data) {
    return KeyValues(data, kLineEnds);
}

std::map<std::string, std::string> CSVReader::ReadKeyValueType(std::optional<std::string_view> data) {
    return KeyValues(data, kBlankAndLineEnds);
}

std::vector<CsvRow> CSVReader::LoadCSV(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        platform::Log::Error("File not found at path: " + path);
        return {};
    }
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    // An empty file puts the failure on content, not on in, so it passes the check below and is
    // reported as having no content.
    if (in) content << in.rdbuf();
    if (!in || std::filesystem::is_directory(path, ec)) {
        platform::Log::Error("File not found at path: " + path + " (it cannot be read)");
        return {};
    }
    std::string_view text = content.view();
    // Drops a UTF-8 byte order mark, which would otherwise become part of the first column's name.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    // Lines end at "\r\n", "\n" or "\r"; a last line end opens no further line.
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' && text[i] != '\r') continue;
        lines.push_back(text.substr(start, i - start));
        // Steps over the second half of a "\r\n" pair, which would otherwise end an empty line and
        // add a surplus row.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(text.substr(start));
    if (lines.size() < 2) {
        platform::Log::Error("CSV file has no content.");
        return {};
    }
    const std::vector<std::string_view> header = CsvText::Split(lines[0], ",");
    std::vector<CsvRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        // Quotes have no meaning here, so "a,b" makes two cells, and a line with an empty first
        // field still gives a row.
        const std::vector<std::string_view> fields = CsvText::Split(lines[i], ",");
        CsvRow row;
        for (size_t j = 0; j < header.size() && j < fields.size(); ++j)
            row.Set(header[j], std::string(fields[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace Varno::Utilities::LoadCsv
