/*
 * Checks how ToolSettings reads its JSON file, names the field at fault, falls back to defaults
 * and builds addresses from an origin. Load answers success as a bool and puts its message in an
 * out parameter, which the table-driven test matches by prefix and fragment. Address reports
 * failure the same way, but signals it with an empty result.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "_Varno/Utilities/ToolSettings.h"

namespace {

namespace fs = std::filesystem;
using Varno::Utilities::ToolSettings;

TEST(ToolSettingsTest, ReadsTheFileAndNamesTheFieldAtFault) {
    const fs::path file = fs::path(::testing::TempDir()) / "tools-settings-test.json";
    struct Case {
        const char* text;
        const char* error;  // empty: read
    };
    const Case cases[] = {
        {R"({"TranslateOrigin":"https://t.example.org","SheetOrigin":"http://127.0.0.1:9","TimeoutSeconds":2.5})",
         ""},
        {"{}", ""},
        {"{", "syntax error"},
        {"[]", "not a JSON object"},
        {R"({"TranslateOrigin":5})", "field \"TranslateOrigin\" must be a text"},
        {R"({"SheetOrigin":"http://example.org"})",
         "field \"SheetOrigin\": \"http://example.org\": plain http"},
        {R"({"SheetOrigin":"https://example.org/path"})",
         "field \"SheetOrigin\": \"https://example.org/path\" must be a scheme and host only"},
        {R"({"TimeoutSeconds":0})", "field \"TimeoutSeconds\" must be a number of seconds above 0"},
        {R"({"TimeoutSeconds":"9"})", "field \"TimeoutSeconds\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The temporary stream closes at the end of this statement, so Load sees the complete
        // text. Opening it also truncates what the previous case left.
        std::ofstream(file) << c.text;
        ToolSettings settings;
        std::string error;
        const bool read = ToolSettings::Load(file.string(), settings, error);
        EXPECT_EQ(read, !*c.error);
        if (*c.error) {
            // A search limited to position 0 can only match at the start, so this checks that the
            // message opens with the file's path.
            EXPECT_EQ(error.rfind(file.string() + ": ", 0), 0u) << error;
            EXPECT_NE(error.find(c.error), std::string::npos) << error;
        }
    }
    // The loop ended on a rejected case, so the full first case is written again to check the
    // values it yields.
    std::ofstream(file) << cases[0].text;
    ToolSettings settings;
    std::string error;
    ASSERT_TRUE(ToolSettings::Load(file.string(), settings, error));
    EXPECT_EQ(settings.TranslateOrigin, "https://t.example.org");
    EXPECT_EQ(settings.SheetOrigin, "http://127.0.0.1:9");
    EXPECT_EQ(settings.TimeoutSeconds, 2.5);
    fs::remove(file);
}

TEST(ToolSettingsTest, AMissingFileKeepsTheDefaults) {
    ToolSettings settings;
    std::string error;
    // A file that does not exist counts as success, unlike one that cannot be parsed.
    EXPECT_TRUE(ToolSettings::Load("/no/such/tools.json", settings, error));
    EXPECT_EQ(settings.TranslateOrigin, "");
    EXPECT_EQ(settings.TimeoutSeconds, 15.0);
}

TEST(ToolSettingsTest, AddressesJoinTheOriginOrNameTheMissingSetting) {
    ToolSettings settings;
    // The slash ending the origin and the one opening the path must merge into one.
    settings.TranslateOrigin = "https://t.example.org/";
    settings.File = "/x/tools.json";
    std::string error;
    EXPECT_EQ(settings.Address(ToolSettings::kTranslateOrigin, "/a?b=1", error),
              "https://t.example.org/a?b=1");
    EXPECT_EQ(settings.Address(ToolSettings::kSheetOrigin, "/a", error), "");
    EXPECT_EQ(
        error,
        "No SheetOrigin is set: give it in /x/tools.json (field \"SheetOrigin\") or on the command line");
    // Set directly, without Load, so Address has to apply the plain http rule itself.
    settings.SheetOrigin = "http://example.org";
    EXPECT_EQ(settings.Address(ToolSettings::kSheetOrigin, "/a", error), "");
    EXPECT_NE(error.find("plain http"), std::string::npos);
}

}  // namespace
