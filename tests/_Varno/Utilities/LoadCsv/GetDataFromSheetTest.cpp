/*
 * Loads a sheet through the component, once from a local file and once from a local HTTP server,
 * and checks both the returned rows and the JSON text it logs. IsUseID chooses between the two
 * sources, and an empty result is reported as a failed load in either case. The JSON conversion is
 * also tested alone, for escaping and column order.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "_Varno/AssetsFixture.h"
#include "_Varno/Utilities/LoadCsv/GetDataFromSheet.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/services/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;
using Varno::Utilities::ToolSettings;
using Varno::Utilities::LoadCsv::CsvRow;
using Varno::Utilities::LoadCsv::GetDataFromSheet;

using GetDataFromSheetTest = Varno::testing::AssetsFixture;

TEST_F(GetDataFromSheetTest, LogsALocalFileAsJson) {
    const fs::path file = fs::path(platform::Resources::Root()) / "sheet.csv";
    std::ofstream(file) << "id,text\n1,say \"hi\"\n";
    GetDataFromSheet sheet;
    // Selects the local file, so the document id handed to LoadData plays no part.
    sheet.IsUseID = false;
    sheet.path = file.string();
    EXPECT_EQ(sheet.LoadData("ignored").size(), 1u);
    EXPECT_TRUE(log_.Contains("Loaded raw data: 1 rows"));
    EXPECT_TRUE(log_.Contains(R"(Loaded raw data: [{"id":"1","text":"say \"hi\""}])"));

    sheet.path = (fs::path(platform::Resources::Root()) / "missing.csv").string();
    EXPECT_TRUE(sheet.LoadData("").empty());
    EXPECT_TRUE(HasError("CellData load failed"));
}

TEST_F(GetDataFromSheetTest, LoadDataSliceLoadsTheComponentsDocumentOnline) {
    // Has 44 characters, as the document id check wants; another length would be refused before a
    // request is sent. The server's handler captures it by reference, so it is declared first and
    // outlives the server.
    const std::string doc = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ01234567";
    LocalHttpServer server([&](const LocalHttpServer::Request& r) -> LocalHttpServer::Reply {
        if (r.target == "/spreadsheets/d/" + doc + "/export?format=csv&id=" + doc + "&gid=3")
            return {200, "k,v\nx,1"};
        return {404, ""};
    });
    const ToolSettings saved = ToolSettings::Current();
    ToolSettings::Current().SheetOrigin = server.origin();
    GetDataFromSheet sheet;
    sheet.docID = doc;
    sheet.sheetID = 3;
    EXPECT_EQ(sheet.LoadDataSlice(), (std::vector<CsvRow>{{{"k", "x"}, {"v", "1"}}}));
    EXPECT_TRUE(log_.Contains(R"(Loaded raw data: [{"k":"x","v":"1"}])"));
    // The server answers this sheet with 404 and an empty body, which parses to no rows and so
    // ends as a failed load.
    sheet.sheetID = 4;
    EXPECT_TRUE(sheet.LoadDataSlice().empty());
    EXPECT_TRUE(HasError("CellData load failed"));
    ToolSettings::Current() = saved;
}

TEST(GetDataFromSheetJsonTest, RowsToJsonEscapesAndKeepsColumnOrder) {
    EXPECT_EQ(GetDataFromSheet::RowsToJson({}), "[]");
    // Column z comes before a in the output, so columns keep the row's order and are not sorted.
    // The line feed becomes a backslash and an n, the backslash is doubled, and a row without
    // cells still gives {}.
    EXPECT_EQ(GetDataFromSheet::RowsToJson({CsvRow{{"z", "a\nb"}, {"a", "\\"}}, CsvRow{}}),
              R"([{"z":"a\nb","a":"\\"},{}])");
}

}  // namespace
