/*
 * Fetches rows from the online sheet or the local file, as IsUseID chooses, then logs them as JSON
 * and returns them.
 */
#include "_Varno/Utilities/LoadCsv/GetDataFromSheet.h"

#include "_Varno/Utilities/LoadCsv/CSVReader.h"
#include "_Varno/Utilities/LoadCsv/CsvOnlineReader.h"
#include "platform/io/JsonWriter.h"
#include "platform/io/Log.h"

namespace Varno::Utilities::LoadCsv {

std::vector<CsvRow> GetDataFromSheet::LoadData(const std::string& dataID) {
    std::vector<CsvRow> rows;
    if (IsUseID) {
        rows = CsvOnlineReader::ReadGSheet(dataID, sheetID);
    } else {
        // In this branch dataID and sheetID play no part.
        rows = CSVReader::LoadCSV(path);
        platform::Log::Info("Loaded raw data: " + std::to_string(rows.size()) + " rows");
    }
    // No rows counts as a failed load, and the empty vector is still returned.
    if (rows.empty())
        platform::Log::Error("CellData load failed");
    else
        platform::Log::Info("Loaded raw data: " + RowsToJson(rows));
    return rows;
}

std::vector<CsvRow> GetDataFromSheet::LoadDataSlice() { return LoadData(docID); }

std::string GetDataFromSheet::RowsToJson(const std::vector<CsvRow>& rows) {
    platform::JsonWriter json;
    json.BeginArray();
    for (const CsvRow& row : rows) {
        json.BeginObject();
        // Each value is written as a string, so a cell 5 becomes "5"; keys follow the row's column
        // order.
        for (const auto& [column, text] : row) json.Key(column).String(text);
        json.EndObject();
    }
    json.EndArray();
    return json.str();
}

}  // namespace Varno::Utilities::LoadCsv
