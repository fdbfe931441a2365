/*
 * Checks the semicolon-separated readers, the key/value readers and the comma-separated file
 * loader against small texts with their exact expected rows. The semicolon readers differ in how
 * they treat "|" and blanks, so one table runs each text through a chosen reader. File tests write
 * into the fixture's resource folder first and then read by name or by path. The last tests watch
 * a side effect: parsing switches the calling thread's locale, which makes the order of locale
 * resets and parses matter.
 */
#include <gtest/gtest.h>
#include <locale.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "_Varno/AssetsFixture.h"
#include "_Varno/Utilities/LoadCsv/CSVReader.h"
#include "_Varno/Utilities/LoadCsv/CsvOnlineReader.h"
#include "platform/io/TextAsset.h"
#include "platform/io/ThreadCulture.h"

namespace {

namespace fs = std::filesystem;
using Varno::Utilities::LoadCsv::CsvOnlineReader;
using Varno::Utilities::LoadCsv::CSVReader;
using Varno::Utilities::LoadCsv::CsvRow;
using Rows = std::vector<CsvRow>;
using Pairs = std::map<std::string, std::string>;

// Lets a table row name its entry point, because the three readers take different argument types.
enum class Reader { Asset, StringData, StringDataType };

// The asset is built in each call, though just one branch reads it. The final return is reached
// only by a value outside the enumerators.
Rows ReadWith(Reader reader, const std::string& text) {
    const platform::TextAsset asset("table", text);
    switch (reader) {
        case Reader::Asset:
            return CSVReader::Read(&asset);
        case Reader::StringData:
            return CSVReader::ReadStringData(text);
        case Reader::StringDataType:
            return CSVReader::ReadStringDataType(text);
    }
    return {};
}

TEST(CSVReaderTest, RowReadersOnTheirCases) {
    struct Case {
        const char* name;
        Reader reader;
        std::string text;
        Rows rows;
    };
    // Two rules interact in StringData: a blank ends a line, while "|" turns into a blank inside a
    // cell. So "x;Hello|World y;z" gives the rows x / "Hello World" and y / "z"; turning "|" into
    // a blank before splitting would cut the first value in two. Lines are matched to the header
    // by position: "1" fills just a, and the 3 of "1;2;3" has no column and is dropped.
    const Case cases[] = {
        {"a text asset keeps \"|\"",
         Reader::Asset,
         "name;text\nx;Hello|World",
         {{{"name", "x"}, {"text", "Hello|World"}}}},
        {"\"|\" is a blank",
         Reader::StringDataType,
         "name;text\nx;Hello|World",
         {{{"name", "x"}, {"text", "Hello World"}}}},
        {"a blank ends a line",
         Reader::StringData,
         "name;text\nx;Hello|World y;z",
         {{{"name", "x"}, {"text", "Hello World"}}, {{"name", "y"}, {"text", "z"}}}},
        {"quotes come off cells, not the header",
         Reader::Asset,
         "\"name\";text\n\"x\";\"\"y\"",
         {{{"\"name\"", "x"}, {"text", "y"}}}},
        {"a carriage return is a line end of its own",
         Reader::StringDataType,
         "a;b\r\n1;2\r3;4",
         {{{"a", "1"}, {"b", "2"}}, {{"a", "3"}, {"b", "4"}}}},
        {"a repeated column: last wins", Reader::Asset, "a;a\n1;2", {{{"a", "2"}}}},
        {"an empty first field skips the line",
         Reader::StringDataType,
         "a;b\n;2\n3;4",
         {{{"a", "3"}, {"b", "4"}}}},
        {"short and long lines give the columns both have",
         Reader::StringData,
         "a;b\n1\n1;2;3",
         {{{"a", "1"}}, {{"a", "1"}, {"b", "2"}}}},
        {"a header alone gives no rows", Reader::StringDataType, "a;b", {}},
        {"an empty text gives no rows", Reader::StringData, "", {}},
        {"commas do not split", Reader::Asset, "a;b\n1,2;3", {{{"a", "1,2"}, {"b", "3"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadWith(c.reader, c.text), c.rows);
    }
}

TEST(CSVReaderTest, StringDataLogsItsNumberOfLines) {
    platform::LogCapture log;
    // The header counts too, and the blank ends a line: "a;b", "1;2" and "3;4" make 3.
    CSVReader::ReadStringData("a;b\n1;2 3;4");
    EXPECT_TRUE(log.Contains("Line: 3"));
}

TEST(CSVReaderTest, KeyValueReaders) {
    // The first line is a header and gives no pair. "hello" first gets "Hi there" and is then
    // overwritten by "Again"; "lonely" has no value and ";skipped" has no key, so neither gives a
    // pair.
    const std::string text = "key;value\nhello;Hi|there\ntitle;\"Big\"\nhello;Again\nlonely\n;skipped";
    EXPECT_EQ(CSVReader::ReadKeyValue(text), (Pairs{{"hello", "Again"}, {"title", "Big"}}));
    EXPECT_EQ(CSVReader::ReadKeyValueType("k;v\na;1 b;2|3\r\nc;4"),
              (Pairs{{"a", "1"}, {"b", "2 3"}, {"c", "4"}}));
    // A single line is taken as the header, so even a well-formed pair in it is not returned.
    EXPECT_EQ(CSVReader::ReadKeyValue("a;1"), Pairs{});
    EXPECT_EQ(CSVReader::ReadKeyValue(std::nullopt), Pairs{});
}

TEST(CSVReaderTest, MissingInputGivesNoRows) {
    // The cast picks the text-asset overload, as Read also accepts an asset name.
    EXPECT_TRUE(CSVReader::Read(static_cast<const platform::TextAsset*>(nullptr)).empty());
    EXPECT_TRUE(CSVReader::ReadStringData(std::nullopt).empty());
    EXPECT_TRUE(CSVReader::ReadStringDataType(std::nullopt).empty());
    EXPECT_TRUE(CSVReader::ReadKeyValueType(std::nullopt).empty());
}

using CSVReaderFilesTest = Varno::testing::AssetsFixture;

TEST_F(CSVReaderFilesTest, ReadsATextAssetByName) {
    // The stream is a temporary, so it is flushed and closed at the end of the statement, before
    // Read opens the file.
    std::ofstream(fs::path(platform::Resources::Root()) / "Words.csv") << "id;text\n1;a|b";
    std::ofstream(fs::path(platform::Resources::Root()) / "Notes.txt") << "id;text\n2;c";
    EXPECT_EQ(CSVReader::Read("Words"), (Rows{{{"id", "1"}, {"text", "a|b"}}}));
    EXPECT_EQ(CSVReader::Read("Notes"), (Rows{{{"id", "2"}, {"text", "c"}}}));
    EXPECT_TRUE(CSVReader::Read("Missing").empty());
    // A name that climbs out of the resource folder ends like a missing one, with no rows.
    EXPECT_TRUE(CSVReader::Read("../outside").empty());
}

TEST_F(CSVReaderFilesTest, LoadCsvReadsTheFileAsWritten) {
    const fs::path file = fs::path(platform::Resources::Root()) / "table.csv";
    // Binary mode keeps the mixed line ends as written. The leading bytes are a UTF-8 byte order
    // mark, which must not become part of the first column's name.
    std::ofstream(file, std::ios::binary) << "\xEF\xBB\xBF"
                                             "a,b,a\r\n\"1\", 2,3\n\nx\n4,5,6,7\n";
    EXPECT_EQ(CSVReader::LoadCSV(file.string()),
              (Rows{{{"a", "3"}, {"b", " 2"}}, {{"a", ""}}, {{"a", "x"}}, {{"a", "6"}, {"b", "5"}}}));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(CSVReaderFilesTest, LoadCsvErrorsAreLoggedLines) {
    const fs::path root(platform::Resources::Root());
    std::ofstream(root / "one-line.csv") << "a,b\n";
    struct Case {
        fs::path path;
        const char* error;
    };
    // The last case passes a directory: the path exists, so it gets past the not-found check and
    // fails on reading.
    const Case cases[] = {
        {root / "nowhere.csv", "File not found at path: "},
        {root / "one-line.csv", "CSV file has no content."},
        {root, "(it cannot be read)"},
    };
    for (const Case& c : cases) {
        // Without clearing, a message from an earlier case could satisfy the check of a later one.
        log_.Clear();
        EXPECT_TRUE(CSVReader::LoadCSV(c.path.string()).empty()) << c.path;
        EXPECT_TRUE(HasError(c.error)) << c.path;
    }
    // The log still holds the directory case, whose message has to name the path.
    EXPECT_TRUE(HasError(root.string()));
}

/// The thread's C locale, as uselocale reports it.
bool UsesGlobalLocale() { return uselocale(static_cast<locale_t>(0)) == LC_GLOBAL_LOCALE; }

TEST(CultureTest, EveryParseButLoadCsvLeavesTheThreadInUsEnglish) {
    // Missing and empty inputs are included on purpose: the locale has to be switched even when a
    // reader has nothing to parse and returns early.
    const std::vector<std::pair<const char*, std::function<void()>>> parses = {
        {"ReadNew", [] { CsvOnlineReader::ReadNew("a\n1"); }},
        {"Read", [] { CsvOnlineReader::Read("a\n1"); }},
        {"Read missing", [] { CsvOnlineReader::Read(std::nullopt); }},
        {"CSVReader::Read", [] { CSVReader::Read(static_cast<const platform::TextAsset*>(nullptr)); }},
        {"ReadStringData", [] { CSVReader::ReadStringData(""); }},
        {"ReadStringDataType", [] { CSVReader::ReadStringDataType("a;b\n1;2"); }},
        {"ReadKeyValue", [] { CSVReader::ReadKeyValue("a;b\n1;2"); }},
        {"ReadKeyValueType", [] { CSVReader::ReadKeyValueType(std::nullopt); }},
    };
    platform::LogCapture quiet;
    for (const auto& [name, parse] : parses) {
        // Puts the thread back on the process locale each time; otherwise the switch made by the
        // previous parse would let this one pass.
        uselocale(LC_GLOBAL_LOCALE);
        parse();
        EXPECT_FALSE(UsesGlobalLocale()) << name;
        EXPECT_EQ(platform::ThreadCulture::DecimalPoint(), '.') << name;
    }
    uselocale(LC_GLOBAL_LOCALE);
    CSVReader::LoadCSV("/no/such/file.csv");
    EXPECT_TRUE(UsesGlobalLocale());
}

TEST(CultureTest, NumbersPrintWithAPointAfterAParseWhateverTheProcessLocale) {
    const char* comma = nullptr;
    // setlocale returns null for a locale that is not installed and then changes nothing, so the
    // loop stops at the first name that works.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"})
        if (setlocale(LC_ALL, name)) {
            comma = name;
            break;
        }
    if (!comma) GTEST_SKIP() << "no German or French locale installed";
    // The thread must follow the process locale here, or a locale left by an earlier parse would
    // hide the decimal comma.
    uselocale(LC_GLOBAL_LOCALE);
    char before[32];
    std::snprintf(before, sizeof before, "%.1f", 1.5);
    CSVReader::ReadStringDataType("a;b\n1;2");
    char after[32];
    std::snprintf(after, sizeof after, "%.1f", 1.5);
    // Both strings are already formatted, so the process locale can go back before the checks run.
    setlocale(LC_ALL, "C");
    EXPECT_STREQ(before, "1,5");
    EXPECT_STREQ(after, "1.5");
    EXPECT_EQ(std::stod("2.25"), 2.25);
    // Undoes the switch made by the parse, so that later tests on this thread start from the
    // process locale.
    uselocale(LC_GLOBAL_LOCALE);
}

}  // namespace
