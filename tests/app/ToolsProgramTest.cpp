/*
 * Runs the command line tools in process, from their arguments to the exit code, the printed text
 * and the files left on disk. Option parsing is tested by itself first; the fixture then builds a
 * scratch folder with settings and a project, and its Run helper passes that folder to
 * ToolsProgram::Run. A local HTTP server stands in for the translation and spreadsheet services,
 * so a test decides which requests get an answer. The exit code separates kUsage, for bad
 * arguments or settings, from kFailed, for work that was started with good ones and could not be
 * finished. Settings, game configuration and resource root are shared by the process, so they are
 * put back after a test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "ToolsOptions.h"
#include "ToolsProgram.h"
#include "_Varno/DataScripts/GameConfig.h"
#include "_Varno/Localization/Scripts/Data/DataLanguageFile.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/io/Log.h"
#include "platform/io/Resources.h"
#include "platform/services/LocalHttpServer.h"

namespace {

namespace fs = std::filesystem;
using platform::SystemLanguage;
using Varno::Localization::Scripts::Data::DataLanguageFile;
using Varno::Localization::Scripts::Data::LanguageData;

TEST(ToolsOptionsTest, CommandsAndTheirOperands) {
    struct Case {
        std::vector<std::string> args;
        const char* error;  // empty: parsed
    };
    // Some refusals depend on the order of the checks. "-1" begins with a dash and is taken for an
    // option before it can be read as a sheet number, while "two" gets as far as the number check.
    // An empty value for --project counts as no value.
    const Case cases[] = {
        {{"translate", "t.json"}, ""},
        {{"language-ids", "t.json", "--project", "p"}, ""},
        {{"sheet", "DOC", "3", "--sheet-host", "https://x.org", "--timeout", "0.5"}, ""},
        {{"sheet", "--file", "a.csv"}, ""},
        {{"--help"}, ""},
        {{}, "no command given"},
        {{"paint"}, "unknown command \"paint\""},
        {{"translate"}, "translate takes one language table file"},
        {{"translate", "a", "b"}, "translate takes one language table file"},
        {{"sheet", "DOC"}, "sheet takes a document id and a sheet number"},
        {{"sheet", "DOC", "-1"}, "unknown option \"-1\""},
        {{"sheet", "DOC", "two"}, "the sheet number is a whole number from 0, not \"two\""},
        {{"sheet", "DOC", "1", "--file", "a.csv"}, "sheet --file CSV takes no document or sheet"},
        {{"translate", "t.json", "--file", "a.csv"}, "--file goes with the sheet command"},
        {{"translate", "t.json", "--timeout", "0"}, "--timeout takes a number of seconds above 0"},
        {{"translate", "t.json", "--timeout"}, "--timeout needs a value"},
        {{"translate", "t.json", "--project", ""}, "--project needs a value"},
        {{"translate", "t.json", "--verbose"}, "unknown option \"--verbose\""},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto options = ToolsOptions::Parse(c.args, error);
        EXPECT_EQ(options.has_value(), !*c.error) << error;
        if (*c.error) {
            // The expected text may stand anywhere in the message, so wording around it can change
            // without breaking the table.
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    std::string error;
    const auto sheet = ToolsOptions::Parse({"sheet", "DOC", "3", "--timeout", "0.5"}, error);
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->doc, "DOC");
    EXPECT_EQ(sheet->sheet, 3);
    EXPECT_EQ(sheet->timeout, 0.5);
    // Without --project the header goes under the current folder.
    EXPECT_EQ(ToolsOptions::Parse({"language-ids", "t.json"}, error)->project, ".");
}

/// A scratch folder with an assets root (GameConfig and the tools' settings) and a project folder.
class ToolsProgramTest : public ::testing::Test {
protected:
    // The three languages are English, French and German, in that order, which is also the order
    // of the entries translate writes. The settings leave out the service origins, so a test that
    // needs one has to supply it.
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders; a folder left by an earlier run with the same id is removed before use.
        root_ = fs::temp_directory_path() / ("tools_program_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_ / "assets" / "authoring");
        fs::create_directories(root_ / "project");
        Write("assets/GameConfig.json", R"({"SystemLanguages": [10, 14, 15]})");
        Write("assets/authoring/tools.json", R"({"TimeoutSeconds": 2})");
        // A copy of the settings shared by the process, taken before a run can load the scratch
        // ones over them.
        saved_ = Varno::Utilities::ToolSettings::Current();
    }
    // The loaded configuration and the resource root point into the scratch folder, so they are
    // dropped together with it; otherwise the next test could start from the values of this one.
    void TearDown() override {
        Varno::Utilities::ToolSettings::Current() = saved_;
        Varno::DataScripts::GameConfig::Unload();
        platform::Resources::SetRoot("");
        fs::remove_all(root_);
    }
    // Replaces the file if it exists. The temporary stream closes at the end of the statement, so
    // the text is on disk before a following Run reads it. The parent folder must exist, since a
    // stream does not create it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(root_ / name) << text; }
    // Gives the raw bytes of the file, or an empty string if it cannot be opened.
    std::string Read(const std::string& name) const {
        std::ifstream in(root_ / name);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    std::string Path(const std::string& name) const { return (root_ / name).string(); }
    // Adds the scratch assets folder to the arguments and empties both streams first, so what a
    // test finds in them comes from the latest run alone.
    int Run(std::vector<std::string> args) {
        args.push_back("--assets");
        args.push_back(Path("assets"));
        out_.str("");
        err_.str("");
        return ToolsProgram::Run(args, out_, err_);
    }

    // Two IDs with an English text each. With three configured languages, that leaves four texts
    // for translate to fetch.
    static constexpr const char* kTable = R"({"dataLanguageAlls": [
        {"ID": "Setting", "Languages": [{"Language": 10, "TextLanguage": "Settings", "IsDefaultLanguage": true, "IsFix": true}]},
        {"ID": "Retry", "Languages": [{"Language": 10, "TextLanguage": "Retry", "IsDefaultLanguage": true, "IsFix": true}]}]})";

    fs::path root_;
    std::ostringstream out_, err_;
    platform::LogCapture log_;
    Varno::Utilities::ToolSettings saved_;
};

TEST_F(ToolsProgramTest, LanguageIdsWritesTheHeaderUnderTheProject) {
    Write("table.json", kTable);
    // SetUp makes just the project folder itself; the command has to create the folders below it
    // that lead to the header.
    EXPECT_EQ(Run({"language-ids", Path("table.json"), "--project", Path("project")}), ToolsProgram::kDone);
    EXPECT_NE(out_.str().find("Added 2 IDs to"), std::string::npos) << out_.str();
    EXPECT_NE(
        Read("project/_Varno/Localization/Scripts/LanguageID.h").find("        Setting,\n        Retry,\n"),
        std::string::npos);
    // The second run finds both IDs in the header written by the first and adds nothing, so the
    // command can be repeated without making duplicates.
    EXPECT_EQ(Run({"language-ids", Path("table.json"), "--project", Path("project")}), ToolsProgram::kDone);
    EXPECT_EQ(out_.str(), "No new IDs to add.\n");
    // A table that is not there is a failure of the work, not of the arguments.
    EXPECT_EQ(Run({"language-ids", Path("missing.json"), "--project", Path("project")}),
              ToolsProgram::kFailed);
}

TEST_F(ToolsProgramTest, TranslateWritesTheChangedTableBack) {
    Write("table.json", kTable);
    // Only the French request for "Settings" gets an answer. The other three, German for
    // "Settings" and both languages for "Retry", fail with 503. The answer holds an HTML entity,
    // which must be decoded before it reaches the table.
    LocalHttpServer server([](const LocalHttpServer::Request& r) -> LocalHttpServer::Reply {
        if (r.target.find("&tl=fr&") != std::string::npos && r.target.ends_with("&q=Settings"))
            return {200, R"([[["Param&egrave;tres","Settings"]])"};
        return {503, ""};
    });
    // Neither the settings nor the arguments name a translation host, and the message must say
    // which file and field to fill in.
    EXPECT_EQ(Run({"translate", Path("table.json")}), ToolsProgram::kUsage);
    EXPECT_NE(err_.str().find("No TranslateOrigin is set: give it in " + Path("assets") +
                              "/authoring/tools.json (field \"TranslateOrigin\")"),
              std::string::npos)
        << err_.str();

    // One answer is enough for the run to count as done; the three texts that failed are reported
    // and written as empty.
    EXPECT_EQ(Run({"translate", Path("table.json"), "--translate-host", server.origin()}),
              ToolsProgram::kDone);
    EXPECT_NE(out_.str().find("3 texts are empty"), std::string::npos) << out_.str();
    const auto table = DataLanguageFile::Load(Path("table.json"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->dataLanguageAlls.size(), 2u);
    // The English entry keeps its text and both flags. The new entries have both flags false, and
    // German gets its entry even though no text came back for it.
    EXPECT_EQ(
        table->dataLanguageAlls[0].Languages,
        (std::vector<LanguageData>{LanguageData(SystemLanguage::English, "Settings", true, true),
                                   LanguageData(SystemLanguage::French, "Param\u00e8tres", false, false),
                                   LanguageData(SystemLanguage::German, "", false, false)}));

    // Plain http to another host is refused as a usage error, although the local server's origin
    // is accepted.
    EXPECT_EQ(Run({"translate", Path("table.json"), "--translate-host", "http://example.org"}),
              ToolsProgram::kUsage);
    EXPECT_NE(err_.str().find("--translate-host: "), std::string::npos);
}

TEST_F(ToolsProgramTest, TranslateLeavesATableThatDidNotReadWholeAsItIs) {
    // Written back, each of these would lose the authored English text.
    const char* tables[] = {
        R"({"dataLanguageAlls": [{"ID": "Setting", "Languages": [
            {"Language": "10", "TextLanguage": "Settings", "IsDefaultLanguage": true, "IsFix": true}]}]})",
        R"({"dataLanguageAlls": [{"ID": "Setting", "Languages": [
            {"Language": 10, "TextLangauge": "Settings", "IsDefaultLanguage": true, "IsFix": true}]}]})",
        R"({"dataLanguageAlls": [{"ID": "Setting", "Languages": [
            {"Language": 10, "TextLanguage": "Settings", "IsDefaultLanguage": "yes", "IsFix": true}]}]})",
        R"({"dataLanguageAlls": [{"ID": "Setting", "Languages": [
            "Settings", {"Language": 10, "TextLanguage": "Settings", "IsDefaultLanguage": true}]}]})",
    };
    // This server would answer any request, so a failure cannot come from missing translations.
    LocalHttpServer server([](const LocalHttpServer::Request&) -> LocalHttpServer::Reply {
        return {200, R"([[["Traduit","x"]])"};
    });
    for (const char* table : tables) {
        SCOPED_TRACE(table);
        Write("table.json", table);
        EXPECT_EQ(Run({"translate", Path("table.json"), "--translate-host", server.origin()}),
                  ToolsProgram::kFailed);
        EXPECT_NE(err_.str().find("not every field could be read"), std::string::npos) << err_.str();
        // Compared byte for byte, so even a rewrite that changed only the layout would show.
        EXPECT_EQ(Read("table.json"), table);
    }
    // The table is refused before the first request is sent.
    EXPECT_TRUE(server.requests().empty());
}

TEST_F(ToolsProgramTest, TranslateWithoutASingleAnswerLeavesTheTableAsItIs) {
    // The hand-made French text would go, and nothing would come in its place.
    const std::string table = R"({"dataLanguageAlls": [{"ID": "Setting", "Languages": [
        {"Language": 10, "TextLanguage": "Settings", "IsDefaultLanguage": true, "IsFix": true},
        {"Language": 14, "TextLanguage": "Param\u00e8tres", "IsDefaultLanguage": false, "IsFix": true}]}]})";
    LocalHttpServer server([](const LocalHttpServer::Request&) -> LocalHttpServer::Reply {
        return {503, ""};
    });
    // Two ways to get no translation: a server that answers with an error, and a port where
    // nothing listens.
    const std::string origins[] = {server.origin(),
                                   "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort())};
    for (const std::string& origin : origins) {
        SCOPED_TRACE(origin);
        Write("table.json", table);
        // This differs from the run above that ended as kDone with three empty texts: there one
        // answer had arrived, here none does.
        EXPECT_EQ(Run({"translate", Path("table.json"), "--translate-host", origin}), ToolsProgram::kFailed);
        EXPECT_NE(err_.str().find("no translation came back from " + origin), std::string::npos)
            << err_.str();
        EXPECT_EQ(Read("table.json"), table);
    }
}

TEST_F(ToolsProgramTest, TranslateRefusesAConfigurationWithoutLanguages) {
    Write("table.json", kTable);
    Write("assets/GameConfig.json", "{}");
    // A host is given so that the missing origin cannot be the reason for the refusal.
    EXPECT_EQ(Run({"translate", Path("table.json"), "--translate-host", "https://t.example.org"}),
              ToolsProgram::kUsage);
    EXPECT_NE(err_.str().find("lists no SystemLanguages"), std::string::npos);
    EXPECT_EQ(Read("table.json"), kTable);
}

TEST_F(ToolsProgramTest, SheetPrintsTheRowsAsJson) {
    const std::string doc = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJ01234567";
    LocalHttpServer server([&](const LocalHttpServer::Request& r) -> LocalHttpServer::Reply {
        // The whole target is compared: the document id appears in the path and again in the
        // query, and the sheet number is sent as gid.
        if (r.target == "/spreadsheets/d/" + doc + "/export?format=csv&id=" + doc + "&gid=2")
            return {200, "a,b\n1,2"};
        return {404, "nope"};
    });
    // Here the origin comes from the settings file rather than an option. This replaces the file
    // from SetUp, including its timeout.
    Write("assets/authoring/tools.json", R"({"SheetOrigin": ")" + server.origin() + R"("})");
    EXPECT_EQ(Run({"sheet", doc, "2"}), ToolsProgram::kDone);
    // The first row gives the keys, and values stay strings even when they look like numbers.
    EXPECT_EQ(out_.str(), "[{\"a\":\"1\",\"b\":\"2\"}]\n");
    EXPECT_EQ(Run({"sheet", doc, "5"}), ToolsProgram::kFailed);
    // A document id with a path in it is refused as a bad argument; had it been requested, the 404
    // would have given kFailed as in the line above.
    EXPECT_EQ(Run({"sheet", "../etc", "5"}), ToolsProgram::kUsage);

    Write("local.csv", "x,y\n3,4\n");
    EXPECT_EQ(Run({"sheet", "--file", Path("local.csv")}), ToolsProgram::kDone);
    EXPECT_EQ(out_.str(), "[{\"x\":\"3\",\"y\":\"4\"}]\n");
    EXPECT_EQ(Run({"sheet", "--file", Path("none.csv")}), ToolsProgram::kFailed);
}

TEST_F(ToolsProgramTest, ABadSettingsFileIsAUsageErrorNamingIt) {
    Write("assets/authoring/tools.json", R"({"SheetOrigin": "ftp://x"})");
    // The CSV file does not exist in this test, and a missing CSV alone gives kFailed. Getting
    // kUsage shows that the settings are checked before the file is opened.
    EXPECT_EQ(Run({"sheet", "--file", Path("local.csv")}), ToolsProgram::kUsage);
    EXPECT_NE(err_.str().find(Path("assets/authoring/tools.json") + ": field \"SheetOrigin\""),
              std::string::npos)
        << err_.str();
    // The bad settings file is still in place, yet the message names the other one: --settings is
    // read instead of the file under the assets root.
    EXPECT_EQ(Run({"sheet", "--file", "x.csv", "--settings", Path("nowhere.json")}), ToolsProgram::kUsage);
    EXPECT_NE(err_.str().find("nowhere.json: cannot be read"), std::string::npos);
    EXPECT_EQ(Run({"bogus"}), ToolsProgram::kUsage);
    EXPECT_NE(err_.str().find("--help"), std::string::npos);
}

}  // namespace
