/*
 * Runs the quote-aware and the simple comma-separated parser over the same texts, and then the
 * download that feeds a spreadsheet export to the quote-aware one. The parser tests need no setup,
 * as text goes in and rows come out. The download tests point the shared tool settings at a local
 * HTTP server, so the request target, the failure handling and the refusals can be checked without
 * an outside network. Those settings are global to the process, which is why the fixture saves and
 * restores them.
 */
#include <gtest/gtest.h>

#include "_Varno/AssetsFixture.h"
#include "_Varno/Utilities/LoadCsv/CsvOnlineReader.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/io/TextAsset.h"
#include "platform/services/LocalHttpServer.h"

namespace {

using Varno::Utilities::ToolSettings;
using Varno::Utilities::LoadCsv::CsvOnlineReader;
using Varno::Utilities::LoadCsv::CsvRow;
using Rows = std::vector<CsvRow>;

// Holds one text with both expected results side by side, so that a difference between the parsers
// is stated rather than hidden in separate tests.
struct ParseCase {
    const char* name;
    std::string text;
    Rows quoteAware;  // ReadNew
    Rows simple;      // Read
};

TEST(CsvOnlineReaderTest, BothParsersOnTheSameTexts) {
    // The simple parser cuts at each comma and line feed, even inside quotes: "x,\ny",2 becomes
    // the two rows "x / empty and y" / 2, where the quote-aware one gives a single row. It also
    // skips a line whose first field is empty, which is why a final line feed adds a row for
    // ReadNew and none for Read. In the case with three columns, """x,y""" is cut at its comma,
    // and the remainder is dropped as a fourth field without a header.
    const ParseCase cases[] = {
        {"one row", "a,b\n1,2", {{{"a", "1"}, {"b", "2"}}}, {{{"a", "1"}, {"b", "2"}}}},
        {"a last line feed opens a row of the first column",
         "a,b\n1,2\n",
         {{{"a", "1"}, {"b", "2"}}, {{"a", ""}}},
         {{{"a", "1"}, {"b", "2"}}}},
        {"a quoted comma and line feed stay in the value",
         "a,b\n\"x,\ny\",2",
         {{{"a", "x,\ny"}, {"b", "2"}}},
         {{{"a", "\"x"}, {"b", ""}}, {{"a", "y\""}, {"b", "2"}}}},
        {"carriage returns and line feeds read like line feeds",
         "a,b\r\n1,2\r\n3,4",
         {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}},
         {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a repeated column: first wins quote-aware, last wins simple",
         "a,a\n1,2",
         {{{"a", "1"}}},
         {{{"a", "2"}}}},
        {"a short line gives the columns it has",
         "a,b,c\n1,2",
         {{{"a", "1"}, {"b", "2"}}},
         {{{"a", "1"}, {"b", "2"}}}},
        {"a long line gives the header's columns",
         "a,b\n1,2,3",
         {{{"a", "1"}, {"b", "2"}}},
         {{{"a", "1"}, {"b", "2"}}}},
        {"blanks stay; quotes come off the header of the simple parser",
         "\"a\", b\n x ,\"y\"",
         {{{"a", " x "}, {" b", "y"}}},
         {{{"a", " x "}, {" b", "\"y\""}}}},
        {"a line with an empty first field: a row quote-aware, skipped simple",
         "a,b\n,2\n3,4",
         {{{"a", ""}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}},
         {{{"a", "3"}, {"b", "4"}}}},
        {"a doubled quote inside quotes is one quote, and the rows after it stay",
         "key,text\nbtn,\"Press \"\"Start\"\"\"\nquit,Quit\nhelp,Help",
         {{{"key", "btn"}, {"text", "Press \"Start\""}}, {{"key", "quit"}, {"text", "Quit"}},
          {{"key", "help"}, {"text", "Help"}}},
         {{{"key", "btn"}, {"text", "\"Press \"\"Start\"\"\""}}, {{"key", "quit"}, {"text", "Quit"}},
          {{"key", "help"}, {"text", "Help"}}}},
        {"a quote alone, an empty quoted field, and a quoted comma beside doubled quotes",
         "a,b,c\n\"\"\"\",\"\",\"\"\"x,y\"\"\"",
         {{{"a", "\""}, {"b", ""}, {"c", "\"x,y\""}}},
         {{{"a", "\"\"\"\""}, {"b", "\"\""}, {"c", "\"\"\"x"}}}},
        {"a header alone gives no rows", "a,b", {}, {}},
        {"an empty text gives no rows", "", {}, {}},
    };
    for (const ParseCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CsvOnlineReader::ReadNew(c.text), c.quoteAware);
        EXPECT_EQ(CsvOnlineReader::Read(c.text), c.simple);
        // The text-asset overload has to agree with the simple parser on the same text, not with
        // the quote-aware one.
        const platform::TextAsset asset("sheet", c.text);
        EXPECT_EQ(CsvOnlineReader::Read(&asset), c.simple);
    }
}

TEST(CsvOnlineReaderTest, AMissingTextIsAnErrorOfTheSimpleParserAndEmptyForTheQuoteAwareOne) {
    platform::LogCapture log;
    EXPECT_TRUE(CsvOnlineReader::ReadNew(std::nullopt).empty());
    // Counted before Read is called, so a zero here belongs to ReadNew alone. The two Read calls
    // below then log one error apiece, giving 2.
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
    EXPECT_TRUE(CsvOnlineReader::Read(std::nullopt).empty());
    EXPECT_TRUE(CsvOnlineReader::Read(static_cast<const platform::TextAsset*>(nullptr)).empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("[ReadData] Read data null", platform::LogLevel::Error));
}

TEST(CsvOnlineReaderTest, SetOrAddReplacesOrAdds) {
    // An int map shows that the helper is not tied to rows of text: a goes from 1 to 5 and b is
    // added.
    std::map<std::string, int> counts{{"a", 1}};
    CsvOnlineReader::SetOrAdd(counts, "a", 5);
    CsvOnlineReader::SetOrAdd(counts, "b", 2);
    EXPECT_EQ(counts, (std::map<std::string, int>{{"a", 5}, {"b", 2}}));
}

/// The spreadsheet export of a local server: "/spreadsheets/d/{id}/export?format=csv&id={id}&gid={n}".
class ReadGSheetTest : public Varno::testing::AssetsFixture {
protected:
    // Has the form IsDocumentId accepts: 44 characters, with letters, digits, a dash and an
    // underscore among them.
    static constexpr const char* kDoc = "1AbC-dEf_0123456789abcdefghijklmnopqrstuvwxy";

    // The server is a member, so it already has an origin when this runs. The settings are saved
    // before they are changed, and the short timeout keeps a stuck request from holding up the
    // run.
    void SetUp() override {
        AssetsFixture::SetUp();
        saved_ = ToolSettings::Current();
        ToolSettings::Current().SheetOrigin = server_.origin();
        ToolSettings::Current().TimeoutSeconds = 2;
    }
    // Assigns through the reference that Current returns, which puts the shared settings back for
    // tests in other fixtures.
    void TearDown() override {
        ToolSettings::Current() = saved_;
        AssetsFixture::TearDown();
    }

    // Compares the whole target, so the path, the order of the query fields and the repeated id
    // all have to match. Sheet 0 succeeds, sheet 9 fails but carries a readable body, and other
    // requests get 404.
    LocalHttpServer server_{[](const LocalHttpServer::Request& r) -> LocalHttpServer::Reply {
        const std::string base = std::string("/spreadsheets/d/") + kDoc + "/export?format=csv&id=" + kDoc;
        if (r.target == base + "&gid=0") return {200, "name,count\r\n\"Red, dark\",3\r\n"};
        if (r.target == base + "&gid=9") return {500, "id,error\n9,broken"};
        return {404, "unknown"};
    }};
    ToolSettings saved_;
};

TEST_F(ReadGSheetTest, ReadsTheExportOfOneSheet) {
    const Rows rows = CsvOnlineReader::ReadGSheet(kDoc, 0);
    // The quoted comma stays in the value, which shows the quote-aware parser at work. The line
    // feed at the end of the reply opens the second row, with an empty first column.
    EXPECT_EQ(rows, (Rows{{{"name", "Red, dark"}, {"count", "3"}}, {{"name", ""}}}));
    EXPECT_TRUE(log_.Contains("Load:\n" + server_.origin() + "/spreadsheets/d/" + kDoc));
    EXPECT_TRUE(log_.Contains("Raw CSV Data:\nname,count"));
    EXPECT_EQ(Warnings(), 0);
}

TEST_F(ReadGSheetTest, AFailedDownloadIsWarnedAndItsBodyStillRead) {
    // Status 500 leads to a warning, not to an early return: the body "id,error\n9,broken" is
    // parsed like a good one.
    EXPECT_EQ(CsvOnlineReader::ReadGSheet(kDoc, 9), (Rows{{{"id", "9"}, {"error", "broken"}}}));
    EXPECT_TRUE(log_.Contains("Load failed: status 500", platform::LogLevel::Warning));

    // Nothing listens on this port, so the connection itself fails. There is no body to parse, and
    // the result is empty.
    ToolSettings::Current().SheetOrigin = "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort());
    EXPECT_TRUE(CsvOnlineReader::ReadGSheet(kDoc, 0).empty());
    EXPECT_TRUE(log_.Contains("Load failed: ", platform::LogLevel::Warning));
}

TEST_F(ReadGSheetTest, ADocumentIdThatIsNoneIsRefusedBeforeAnyRequest) {
    // The last two are near misses of kDoc: one has the right length but ends in a slash, the
    // other is one character too long at 45.
    for (const char* bad :
         {"", "short", "../../../../../../../../../../../etc/passwd?",
          "1AbC-dEf_0123456789abcdefghijklmnopqrstuvwx/", "1AbC-dEf_0123456789abcdefghijklmnopqrstuvwxyz"}) {
        EXPECT_FALSE(CsvOnlineReader::IsDocumentId(bad)) << bad;
        EXPECT_TRUE(CsvOnlineReader::ReadGSheet(bad, 0).empty());
    }
    EXPECT_TRUE(CsvOnlineReader::IsDocumentId(kDoc));
    // Shows that the refusal comes before the network is touched, not from a 404 reply.
    EXPECT_TRUE(server_.requests().empty());
    EXPECT_TRUE(HasError("is not a spreadsheet document id"));
}

TEST_F(ReadGSheetTest, NoSheetOriginNamesTheSettingAndItsFile) {
    // The document id stays valid, so the missing origin is the one reason left to refuse.
    // TearDown brings the origin back.
    ToolSettings::Current().SheetOrigin.clear();
    EXPECT_TRUE(CsvOnlineReader::ReadGSheet(kDoc, 0).empty());
    EXPECT_TRUE(HasError("No SheetOrigin is set"));
    EXPECT_TRUE(HasError("authoring/tools.json (field \"SheetOrigin\")"));
    EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
