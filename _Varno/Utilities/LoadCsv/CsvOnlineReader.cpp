/*
 * Fetches a spreadsheet as comma-separated text and parses it, and also parses text handed in by
 * the caller. ReadGSheet checks the id, builds the export address through the tool settings,
 * downloads it and passes the body to ReadNew. ReadNew walks the text character by character so
 * that quoted cells may hold commas and line breaks, while the Read overloads cut the text into
 * lines first and then into pieces.
 */
#include "_Varno/Utilities/LoadCsv/CsvOnlineReader.h"

#include "_Varno/Utilities/LoadCsv/CsvText.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/io/TextAsset.h"
#include "platform/io/ThreadCulture.h"
#include "platform/services/HttpClient.h"
#include "platform/services/Url.h"

namespace Varno::Utilities::LoadCsv {

bool CsvOnlineReader::IsDocumentId(std::string_view sheet) {
    if (sheet.size() != 44) return false;
    for (char c : sheet)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
              c == '_'))
            return false;
    return true;
}

std::vector<CsvRow> CsvOnlineReader::ReadGSheet(std::string_view sheet, int gid) {
    if (!IsDocumentId(sheet)) {
        platform::Log::Error("\"" + std::string(sheet) +
                             "\" is not a spreadsheet document id (44 letters, digits, \"-\" or \"_\")");
        return {};
    }
    const ToolSettings& settings = ToolSettings::Current();
    const std::string id(sheet);
    std::string error;
    const std::string address = settings.Address(
        ToolSettings::kSheetOrigin,
        "/spreadsheets/d/" + platform::Url::PathEncode(id) +
            "/export?format=csv&id=" + platform::Url::FormEncode(id) + "&gid=" + std::to_string(gid),
        error);
    // An empty address means none could be built; error then holds the reason to log.
    if (address.empty()) {
        platform::Log::Error(error);
        return {};
    }
    platform::Log::Info("Load:\n" + address);
    const platform::HttpResponse response = platform::HttpClient(settings.TimeoutSeconds).Get(address);
    // The body of a failed request is still read like any other text; the warning says why it may be odd.
    if (!response.Succeeded())
        platform::Log::Warning("Load failed: " + (response.error.empty()
                                                      ? "status " + std::to_string(response.status)
                                                      : response.error));
    platform::Log::Info("Raw CSV Data:\n" + response.body);
    return ReadNew(response.body);
}

std::vector<CsvRow> CsvOnlineReader::ReadNew(std::optional<std::string_view> data) {
    platform::ThreadCulture::UseUsEnglish();
    // Works on a copy, as the line end added next closes the last line and lets the loop store its
    // final field and row like the rest.
    std::string text(data.value_or(std::string_view()));
    text += '\n';

    std::vector<std::string> header;
    std::vector<CsvRow> rows;
    CsvRow row;
    std::string field;
    size_t column = 0;
    size_t line = 0;
    bool inQuotes = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if ((c == '\n' || c == ',') && !inQuotes) {
            // Only "\n" ends a line, so the "\r" of a "\r\n" pair is still on the last field and
            // comes off here.
            std::string value(CsvText::Trim(field, "\r"));
            // The first line fills the header; on later lines, fields beyond its width are
            // dropped.
            if (line == 0)
                header.push_back(std::move(value));
            else if (column < header.size())
                row.Add(header[column], std::move(value));
            if (c == ',') {
                ++column;
            } else {
                if (line > 0) {
                    rows.push_back(std::move(row));
                    // A moved-from row has no promised content, so the next line starts from a
                    // fresh one.
                    row = CsvRow();
                }
                column = 0;
                ++line;
            }
            field.clear();
            inQuotes = false;
        } else if (c == '"' && inQuotes && i + 1 < text.size() && text[i + 1] == '"') {
            // A doubled quote within quotes stands for one: "say ""hi""" gives say "hi". The extra
            // step keeps the second quote from closing the cell.
            field += '"';
            ++i;
        } else if (c == '"') {
            // A lone quote opens or closes quoting and is not stored.
            inQuotes = !inQuotes;
        } else {
            field += c;
        }
    }
    return rows;
}

std::vector<CsvRow> CsvOnlineReader::Read(std::optional<std::string_view> data) {
    platform::ThreadCulture::UseUsEnglish();
    if (!data) {
        platform::Log::Error("[ReadData] Read data null");
        return {};
    }
    // Lines are cut before anything else, so unlike in ReadNew a line break ends the line even
    // between quotes.
    const std::vector<std::string_view> lines = CsvText::Split(*data, "\n\r");
    if (lines.size() < 2) return {};
    const std::vector<std::string_view> header = CsvText::Split(lines[0], SPLIT_RE);
    std::vector<CsvRow> rows;
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string_view> pieces = CsvText::Split(lines[i], SPLIT_RE);
        if (pieces[0].empty()) continue;
        CsvRow row;
        // Column names are trimmed, while pieces go in as they stand; the loop ends at the shorter
        // of header and line.
        for (size_t j = 0; j < header.size() && j < pieces.size(); ++j)
            row.Set(CsvText::Trim(header[j], TrimChars), std::string(pieces[j]));
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<CsvRow> CsvOnlineReader::Read(const platform::TextAsset* data) {
    if (!data) {
        platform::ThreadCulture::UseUsEnglish();
        platform::Log::Error("[ReadData] Read data null");
        return {};
    }
    return Read(std::optional<std::string_view>(data->text()));
}

}  // namespace Varno::Utilities::LoadCsv
