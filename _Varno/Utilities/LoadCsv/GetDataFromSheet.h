#pragma once
#include <string>
#include <vector>

#include "_Varno/Utilities/LoadCsv/CsvRow.h"
#include "platform/core/Component.h"

namespace Varno::Utilities::LoadCsv {

/// A debugging component: loads one sheet, online or from a local CSV file, and writes its rows to
/// the log as JSON. The developer runs it through `train-puzzle-tools sheet` (there is no editor).
class GetDataFromSheet : public platform::Component {
public:
    /// True: online (docID, sheetID); false: the local file at `path`.
    bool IsUseID = true;
    std::string path;
    /// The spreadsheet document; no identifier is built in.
    std::string docID;
    int sheetID = 0;

    /// Loads the sheet of document `dataID` (or the file) and logs it; gives the rows it logged.
    std::vector<CsvRow> LoadData(const std::string& dataID);
    /// LoadData of docID.
    std::vector<CsvRow> LoadDataSlice();

    /// Compact JSON: an array of objects, one per row, column name to cell text.
    static std::string RowsToJson(const std::vector<CsvRow>& rows);
};

}  // namespace Varno::Utilities::LoadCsv
