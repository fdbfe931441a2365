/*
 * Runs DataLanguage::UpdateLanguage against a local HTTP server that plays the translation
 * service. Each test writes the wanted language numbers to the GameConfig asset, gives a key some
 * entries, calls UpdateLanguage, and then compares both the entries and the requests the server
 * recorded. The service address comes from ToolSettings::Current(), which outlives a test, so the
 * fixture points it at the server and puts the saved copy back afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "_Varno/AssetsFixture.h"
#include "_Varno/Localization/Scripts/Data/DataLanguage.h"
#include "_Varno/Utilities/ToolSettings.h"
#include "platform/services/LocalHttpServer.h"

namespace {

using platform::SystemLanguage;
using Varno::Localization::Scripts::Data::DataLanguage;
using Varno::Localization::Scripts::Data::LanguageData;
using Varno::Utilities::ToolSettings;

constexpr auto En = SystemLanguage::English;
constexpr auto Fr = SystemLanguage::French;
constexpr auto De = SystemLanguage::German;
constexpr auto Es = SystemLanguage::Spanish;
constexpr auto It = SystemLanguage::Italian;
constexpr auto Ru = SystemLanguage::Russian;
constexpr auto Ja = SystemLanguage::Japanese;

/// "/translate_a/single?client=gtx&sl=..&tl=..&dt=t&q=.." answered by target language; the rest 404.
class UpdateLanguageTest : public Varno::testing::AssetsFixture {
protected:
    void SetUp() override {
        AssetsFixture::SetUp();
        saved_ = ToolSettings::Current();
        // The server's address is known only at run time, so it has to be set before a test calls
        // UpdateLanguage.
        ToolSettings::Current().TranslateOrigin = server_.origin();
        // Long enough for a loaded machine: no answer here waits for the time-out (HttpClientTest has it).
        ToolSettings::Current().TimeoutSeconds = 10;
    }
    void TearDown() override {
        ToolSettings::Current() = saved_;
        AssetsFixture::TearDown();
    }
    // Takes the numbers as the inside of a JSON array, so "10, 14" asks for English and French.
    void Languages(const std::string& numbers) {
        Write("GameConfig", R"({"SystemLanguages": [)" + numbers + "]}");
    }

    static LocalHttpServer::Reply Answer(const LocalHttpServer::Request& r) {
        const std::string prefix = "/translate_a/single?client=gtx&sl=";
        if (r.target.rfind(prefix, 0) != 0) return {404, ""};
        const size_t tl = r.target.find("&tl=");
        // The value starts 4 characters after the "&" of "&tl=" and runs to the next "&". For
        // "&tl=fr&dt=t" that "&" lies 6 further on, so 6 - 4 leaves the 2 letters "fr".
        const std::string to = r.target.substr(tl + 4, r.target.find('&', tl + 1) - tl - 4);
        if (to == "fr")
            return {200, R"([[["Bonjour &amp; bienvenue","Hello & welcome",null,null,10]],null,"en"])"};
        // The body could be sliced to "Hallo", so only the 500 status can make this answer a
        // failure.
        if (to == "de") return {500, R"([[["Hallo","Hello"]])"};
        if (to == "es") return {200, "[["};
        if (to == "it") return {200, R"([[["Ciao"]])"};
        if (to == "ru") return LocalHttpServer::Reply::HangUp();
        if (to == "en") return {200, R"([[["Hi there","Salut"]])"};
        return {404, ""};
    }

    // Built with the fixture, before SetUp asks for its origin, and new for each test, so the list
    // of requests starts empty.
    LocalHttpServer server_{&UpdateLanguageTest::Answer};
    ToolSettings saved_;
};

// The config lists English last, yet the result has the default entry first and the others in the
// order of the config. Japanese is not listed and is dropped.
TEST_F(UpdateLanguageTest, GivesEveryLanguageAnEntryTranslatedFromTheDefault) {
    Languages("14, 15, 34, 21, 30, 10");
    DataLanguage key;
    key.ID = "Setting";
    // The two flags are default and fixed, in that order.
    key.Languages = {LanguageData(En, "Hello & welcome", true, true), LanguageData(Fr, "Vieux", false, true),
                     LanguageData(Ja, "Old", false, false)};
    key.UpdateLanguage();

    // The earlier French text is gone though it was fixed; the failures (error status, short answer,
    // no separator, no answer) leave their new entries empty.
    const std::vector<LanguageData> expected = {LanguageData(En, "Hello & welcome", true, true),
                                                LanguageData(Fr, "Bonjour & bienvenue", false, false),
                                                LanguageData(De, "", false, false),
                                                LanguageData(Es, "", false, false),
                                                LanguageData(It, "", false, false),
                                                LanguageData(Ru, "", false, false)};
    EXPECT_EQ(key.Languages, expected);
    const auto requests = server_.requests();
    // One request for each of the five languages besides the default: a failure is not tried
    // again, and English, being the source, is not asked for.
    ASSERT_EQ(requests.size(), 5u);
    // The "&" of the text must go out as %26, or it would end the q parameter after "Hello ".
    // Spaces go out as "+".
    EXPECT_EQ(requests[0].target, "/translate_a/single?client=gtx&sl=en&tl=fr&dt=t&q=Hello+%26+welcome");
    EXPECT_TRUE(log_.Contains("Update Language Done !!!", platform::LogLevel::Info));
}

// Both listed languages have an entry here, and the list keeps its length and order, second
// English entry included.
TEST_F(UpdateLanguageTest, FixedTextsAreLeftAloneAndFailuresKeepTheTextThereWas) {
    Languages("10, 14");
    DataLanguage key;
    // A French default stays (it is the source), and the English entries are translated from it.
    key.Languages = {LanguageData(En, "Fixed", false, true), LanguageData(Fr, "Salut", true, false),
                     LanguageData(En, "second English", false, false)};
    key.UpdateLanguage();
    EXPECT_EQ(key.Languages, (std::vector<LanguageData>{LanguageData(En, "Fixed", false, true),
                                                        LanguageData(Fr, "Salut", true, false),
                                                        LanguageData(En, "second English", false, false)}));
    // No entry qualifies for a request: the first English one is fixed, the French one is the
    // source, and the second English one is passed over.
    EXPECT_TRUE(server_.requests().empty());

    // Without the fixed flag the entry may be translated, but nothing listens on the port set
    // below. The failed call must leave "Old" in place and not blank it.
    key.Languages[0].IsFix = false;
    key.Languages[0].TextLanguage = "Old";
    ToolSettings::Current().TranslateOrigin =
        "http://127.0.0.1:" + std::to_string(LocalHttpServer::UnusedPort());
    key.UpdateLanguage();
    EXPECT_EQ(key.Languages[0].TextLanguage, "Old");

    // With the server back, the same entry is translated, which shows that the failure before left
    // nothing behind that blocks a later try.
    ToolSettings::Current().TranslateOrigin = server_.origin();
    key.UpdateLanguage();
    EXPECT_EQ(key.Languages[0].TextLanguage, "Hi there");
    EXPECT_EQ(server_.requests().back().target, "/translate_a/single?client=gtx&sl=fr&tl=en&dt=t&q=Salut");
    EXPECT_EQ(key.Languages[2].TextLanguage,
              "second English");  // the second English entry is never looked up
}

// Missing entries are added, with empty text, even when there is nothing to translate from or
// nowhere to ask.
TEST_F(UpdateLanguageTest, WithoutADefaultOrAServiceNothingIsTranslated) {
    Languages("14");
    DataLanguage key;
    key.Languages = {LanguageData(En, "Hello", false, false)};
    key.UpdateLanguage();
    EXPECT_EQ(key.Languages, (std::vector<LanguageData>{LanguageData(En, "Hello", false, false),
                                                        LanguageData(Fr, "", false, false)}));
    EXPECT_TRUE(log_.Contains("Set Default Language", platform::LogLevel::Warning));

    // Now there is a default but no service address. The request check at the end covers both
    // halves of the test, as they share one server.
    ToolSettings::Current().TranslateOrigin.clear();
    key.Languages = {LanguageData(En, "Hello", true, true)};
    key.UpdateLanguage();
    EXPECT_EQ(key.Languages[1], LanguageData(Fr, "", false, false));
    EXPECT_TRUE(server_.requests().empty());
}

}  // namespace
