/*
 * Checks that labels and language buttons follow the player's language. The texts sit in a table
 * held by GameData, while the player's record behind User() holds the language and raises
 * OnChangeLanguage when it is set. A label listens while it is enabled and looks its key up again
 * on each change; a button sets the language on the same record when clicked. Listeners run within
 * the call that sets the language, so the tests read the widgets right after it, and several of
 * them depend on the order in which listeners were added.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "_Varno/AppFixture.h"
#include "_Varno/Localization/Scripts/ButtonLanguage.h"
#include "_Varno/Localization/Scripts/SetTextLanguageId.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Text.h"

namespace {

using platform::GameObject;
using platform::SystemLanguage;
using Varno::Localization::Scripts::ButtonLanguage;
using Varno::Localization::Scripts::LanguageID;
using Varno::Localization::Scripts::SetTextLanguageId;
using Varno::Localization::Scripts::Data::DataLanguage;
using Varno::Localization::Scripts::Data::DataLanguageAll;
using Varno::Localization::Scripts::Data::LanguageData;

constexpr auto En = SystemLanguage::English;
constexpr auto Fr = SystemLanguage::French;
constexpr auto Vi = SystemLanguage::Vietnamese;

/// Labels and language buttons over a small table: "Setting" in English (default), French and
/// Vietnamese, and the languages' own names.
class LocalizedWidgetsTest : public Varno::testing::AppFixture {
protected:
    // The table has to be in place before a label wakes, because a label looks up its text at that
    // moment.
    void SetUp() override {
        AppFixture::SetUp();
        auto table = std::make_shared<DataLanguageAll>();
        table->dataLanguageAlls = {
            Key("Setting", {{En, "Settings", true, true},
                            {Fr, "Paramètres", false, true},
                            {Vi, "Cài đặt", false, true}}),
            Key("CountryLanguage", {{En, "English", true, true}, {Fr, "Français", false, true}}),
        };
        Varno::DataScripts::GameData::Instance().Languages = table;
    }
    static DataLanguage Key(std::string id, std::vector<LanguageData> entries) {
        DataLanguage key;
        key.ID = std::move(id);
        key.Languages = std::move(entries);
        return key;
    }
    /// A label object with a plain text (and a rich one when asked), built inactive and then woken
    /// as a scene would be.
    SetTextLanguageId* MakeLabel(LanguageID key, bool isUpper = false, bool rich = false) {
        GameObject* o = Make("Label");
        // On an inactive object the new component does not wake yet, so the key and the capitals
        // flag are set before its first lookup.
        o->SetActive(false);
        o->AddComponent<platform::Text>()->setText("authored");
        if (rich) o->AddComponent<platform::RichText>()->setText("authored");
        auto* label = o->AddComponent<SetTextLanguageId>();
        label->languageID = key;
        label->isUpper = isUpper;
        o->SetActive(true);
        return label;
    }
    static std::string Shown(SetTextLanguageId* label) {
        return label->gameObject().GetComponent<platform::Text>()->text();
    }
    // Collects what is logged during the test, for the check on the warning about a missing text.
    platform::LogCapture log_;
};

TEST_F(LocalizedWidgetsTest, LabelsShowThePlayersLanguageAndFollowEveryChange) {
    // A fresh record holds 0 (Afrikaans), which the table lacks: the default entry shows.
    SetTextLanguageId* plain = MakeLabel(LanguageID::Setting);
    SetTextLanguageId* upper = MakeLabel(LanguageID::Setting, true, true);
    EXPECT_EQ(Shown(plain), "Settings");
    EXPECT_EQ(Shown(upper), "SETTINGS");

    // The order matters: French comes again after German, so a label that has fallen back to the
    // default must find its own entry again.
    const struct {
        SystemLanguage language;
        const char* plain;
        const char* upper;
    } cases[] = {
        {Fr, "Paramètres", "PARAMÈTRES"},
        {Vi, "Cài đặt", "CÀI ĐẶT"},
        {SystemLanguage::German, "Settings", "SETTINGS"},  // no German entry: the default
        {Fr, "Paramètres", "PARAMÈTRES"},
    };
    for (const auto& c : cases) {
        User().SetSystemLanguage(c.language);
        EXPECT_EQ(Shown(plain), c.plain);
        EXPECT_EQ(Shown(upper), c.upper);
        // Both widgets of a label show the same text.
        EXPECT_EQ(upper->gameObject().GetComponent<platform::RichText>()->text(), c.upper);
    }
}

TEST_F(LocalizedWidgetsTest, ADisabledLabelStandsStillAndCatchesUpWhenEnabledAgain) {
    // Both ways of switching a label off have to behave the same: disabling the component and
    // making its object inactive.
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object made inactive" : "component disabled");
        // The round before ended in French, so English is set again before the new label is made.
        User().SetSystemLanguage(En);
        SetTextLanguageId* label = MakeLabel(LanguageID::Setting);
        // Counted with the label already listening. Switched off it must be gone from the event
        // (one less), and switched on again it must be back exactly once, as a second listener
        // would raise the count.
        const size_t listening = User().OnChangeLanguage.listenerCount();
        if (wholeObject)
            label->gameObject().SetActive(false);
        else
            label->SetEnabled(false);
        EXPECT_EQ(User().OnChangeLanguage.listenerCount(), listening - 1);
        // The label misses this change, so the French text seen further down can only come from
        // the lookup on enabling.
        User().SetSystemLanguage(Fr);
        EXPECT_EQ(Shown(label), "Settings");
        if (wholeObject)
            label->gameObject().SetActive(true);
        else
            label->SetEnabled(true);
        EXPECT_EQ(Shown(label), "Paramètres");
        EXPECT_EQ(User().OnChangeLanguage.listenerCount(), listening);
        GameObject::DestroyImmediate(&label->gameObject());
    }
}

// The table has no "Quit" key, so there is not even a default entry to fall back on. The text set
// by MakeLabel stays, and the warning names both the key and the language number.
TEST_F(LocalizedWidgetsTest, WithoutTextALabelKeepsWhatItShowsAndSaysWhichKey) {
    SetTextLanguageId* missing = MakeLabel(LanguageID::Quit);
    EXPECT_EQ(Shown(missing), "authored");
    EXPECT_TRUE(log_.Contains(R"(no text for the key "Quit" in language 0; the label keeps its text)",
                              platform::LogLevel::Warning));
    // No table at all, and a label with no text widget: nothing to show, nothing breaks.
    Varno::DataScripts::GameData::Instance().Languages.reset();
    User().SetSystemLanguage(Fr);
    EXPECT_EQ(Shown(missing), "authored");
    // The calls on this label carry no expectation; getting through them without a text widget or
    // a table is the check.
    GameObject* bare = Make("Bare");
    bare->AddComponent<SetTextLanguageId>()->languageID = LanguageID::Setting;
    User().SetSystemLanguage(En);
}

// A listener of the language change may take labels away while the change runs: a label freed
// or disabled by an earlier listener is not refreshed (nor touched) later in that same change.
TEST_F(LocalizedWidgetsTest, ALabelTakenAwayByAnEarlierListenerIsLeftAlone) {
    SetTextLanguageId* first = MakeLabel(LanguageID::Setting);
    // A Ref turns empty once its object is destroyed, so the listener and the checks below can ask
    // whether the label still exists. A plain pointer would dangle.
    platform::Ref<SetTextLanguageId> freed;
    platform::Ref<SetTextLanguageId> disabled;
    // Added after the first label but before the other two, so a change reaches the first label,
    // then this listener, then the labels it takes away.
    User().OnChangeLanguage.AddListener([&] {
        if (SetTextLanguageId* l = freed.get()) GameObject::DestroyImmediate(&l->gameObject());
        if (SetTextLanguageId* l = disabled.get()) l->SetEnabled(false);
    });
    freed = MakeLabel(LanguageID::Setting);
    disabled = MakeLabel(LanguageID::Setting);

    User().SetSystemLanguage(Fr);
    EXPECT_EQ(Shown(first), "Paramètres");
    EXPECT_FALSE(freed);
    // Still the English default: the label was disabled before its turn came, though it was
    // listening when the change began.
    EXPECT_EQ(Shown(disabled.get()), "Settings");
    disabled->SetEnabled(true);
    EXPECT_EQ(Shown(disabled.get()), "Paramètres");
}

// Builds on the label fixture, so that a test can have buttons and labels over the same table and
// the same player record.
class ButtonLanguageTest : public LocalizedWidgetsTest {
protected:
    /// A language button: a button with its label on a child.
    ButtonLanguage* MakeButton(SystemLanguage language, bool withButton = true) {
        GameObject* o = Make("ButtonLanguage");
        o->SetActive(false);
        if (withButton) o->AddComponent<platform::Button>();
        Make("Caption", &o->transform())->AddComponent<platform::Text>()->setText("authored");
        auto* b = o->AddComponent<ButtonLanguage>();
        // Set while the object is asleep, so the button knows its language when it wakes and can
        // pick its name.
        b->SetLanguage(language);
        o->SetActive(true);
        // Lets one frame pass, so that a test gets a button whose first frame is behind it.
        Step();
        return b;
    }
    // MakeButton does not set txtLabel, so this also shows that the component found the caption on
    // the child by itself.
    static std::string Label(ButtonLanguage* b) { return b->txtLabel->text(); }
};

// The name comes from the "CountryLanguage" key in the button's own language, not in the player's.
// That is why the English button still says "English" after the click has made French the player's
// language.
TEST_F(ButtonLanguageTest, EachButtonNamesItsLanguageInThatLanguageAndKeepsTheName) {
    ButtonLanguage* french = MakeButton(Fr);
    ButtonLanguage* english = MakeButton(En);
    ButtonLanguage* vietnamese = MakeButton(Vi);  // no name of its own: the default entry's
    EXPECT_EQ(Label(french), "Français");
    EXPECT_EQ(Label(english), "English");
    EXPECT_EQ(Label(vietnamese), "English");
    french->btnLanguage->onClick.Invoke();
    EXPECT_EQ(Label(french), "Français");
    EXPECT_EQ(Label(english), "English");
}

// The label is made before the listener that records it, so it has already changed to French when
// "language Paramètres" is noted. The click event follows, when the record already holds 14.
TEST_F(ButtonLanguageTest, AClickChangesTheLanguageThenRaisesItsEventAndWritesNothingYet) {
    SetTextLanguageId* label = MakeLabel(LanguageID::Setting);
    ButtonLanguage* french = MakeButton(Fr);
    std::vector<std::string> order;
    User().OnChangeLanguage.AddListener([&] { order.push_back("language " + Shown(label)); });
    french->OnClickEvent.AddListener([&] {
        order.push_back("click, language " + std::to_string(static_cast<int>(User().SystemLanguage())));
    });
    // The stored record before the click, to compare with afterwards: changing the language alone
    // must not write it.
    const std::string stored = Stored("UserData");

    french->btnLanguage->onClick.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"language Paramètres", "click, language 14"}));
    EXPECT_EQ(User().SystemLanguage(), Fr);
    // The choice goes with the record's next write.
    EXPECT_EQ(Stored("UserData"), stored);
    // Any write of the record would do here; setting the coins causes one, and the language goes
    // out with it.
    User().SetCoin(5);
    EXPECT_NE(Stored("UserData").find(R"("SystemLanguage":14)"), std::string::npos) << Stored("UserData");
}

// The click handler sets the language first, and a listener of that change destroys the button
// while its handler is still running. After the change the handler must see that the button is
// gone and not raise OnClickEvent. The language stays French, as it was set before the listeners
// ran.
TEST_F(ButtonLanguageTest, AButtonFreedByTheLanguageChangeRaisesNothingMore) {
    ButtonLanguage* french = MakeButton(Fr);
    int clicks = 0;
    french->OnClickEvent.AddListener([&] { ++clicks; });
    // The listener goes through a Ref, since the button may be gone when it is called.
    platform::Ref<ButtonLanguage> button(french);
    User().OnChangeLanguage.AddListener([&] {
        if (ButtonLanguage* b = button.get()) GameObject::DestroyImmediate(&b->gameObject());
    });
    french->btnLanguage->onClick.Invoke();
    EXPECT_FALSE(button);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(User().SystemLanguage(), Fr);
}

TEST_F(ButtonLanguageTest, WithoutAButtonItOnlyShowsItsName) {
    ButtonLanguage* french = MakeButton(Fr, false);
    EXPECT_EQ(french->btnLanguage, nullptr);
    EXPECT_EQ(Label(french), "Français");
}

}  // namespace
