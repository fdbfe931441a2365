/*
 * Ties toggles and sliders to the saved settings and checks both directions: the widget takes its
 * first state from the record, and a later change by the player goes back into the record and its
 * stored text. Each widget is told which setting it serves before its object becomes active. The
 * toggles run inverted, being on when their setting is off, while sliders carry the volume as it
 * is.
 */
#include <string>

#include "_Varno/AppFixture.h"
#include "_Varno/Components/SliderSetting.h"
#include "_Varno/Components/ToggleSetting.h"
#include "platform/core/GameObject.h"
#include "platform/services/Haptics.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace {

using platform::GameObject;
using Varno::Components::SliderSetting;
using Varno::Components::ToggleSetting;
using Setting = ToggleSetting::SettingEnum;

class SettingWidgetsTest : public Varno::testing::AppFixture {
protected:
    // Plain pointers to what a test inspects; the objects themselves belong to the world.
    struct Widget {
        platform::Toggle* toggle;
        GameObject *on, *off;
    };
    Widget MakeToggle(Setting type) {
        GameObject* o = Make("Toggle");
        // The setting type and both icons must be assigned before activation, because the
        // component reads them when it sets itself up.
        o->SetActive(false);
        Widget w{o->AddComponent<platform::Toggle>(), Make("IconOn", &o->transform()),
                 Make("IconOff", &o->transform())};
        auto* s = o->AddComponent<ToggleSetting>();
        s->SettingType = type;
        s->IconOn = w.on;
        s->IconOff = w.off;
        o->SetActive(true);
        Step();
        return w;
    }
    // Read, Write and Key map the same enumerators to the record's accessors and stored names, so
    // a setting added to the loop below needs a case in all three.
    bool Read(Setting type) {
        switch (type) {
            case Setting::MUSIC: return Settings().Music();
            case Setting::SOUND: return Settings().Sound();
            case Setting::VIBRATION: return Settings().Vibration();
            case Setting::COUNTBLOCK: return Settings().CountBlock();
        }
        return false;
    }
    void Write(Setting type, bool v) {
        switch (type) {
            case Setting::MUSIC: Settings().SetMusic(v); break;
            case Setting::SOUND: Settings().SetSound(v); break;
            case Setting::VIBRATION: Settings().SetVibration(v); break;
            case Setting::COUNTBLOCK: Settings().SetCountBlock(v); break;
        }
    }
    // The quotes and colon are part of the search text, so looking for the music switch cannot
    // match the longer name of the music volume.
    static const char* Key(Setting type) {
        switch (type) {
            case Setting::MUSIC: return "\"Music\":";
            case Setting::SOUND: return "\"Sound\":";
            case Setting::VIBRATION: return "\"Vibration\":";
            case Setting::COUNTBLOCK: return "\"CountBlock\":";
        }
        return "";
    }
};

TEST_F(SettingWidgetsTest, TogglesReadInvertedAgainstTheirSettingsAndWriteThemBack) {
    for (Setting type : {Setting::MUSIC, Setting::SOUND, Setting::VIBRATION, Setting::COUNTBLOCK}) {
        for (bool initial : {true, false}) {
            SCOPED_TRACE(::testing::Message() << Key(type) << initial);
            // The record is filled before the widget exists, so the widget has to pick the value
            // up by itself.
            Write(type, initial);
            Widget w = MakeToggle(type);
            EXPECT_EQ(w.toggle->isOn(), !initial);
            EXPECT_EQ(w.on->activeSelf(), initial) << "IconOn shows while the setting is on";
            EXPECT_EQ(w.off->activeSelf(), !initial);
            EXPECT_EQ(Read(type), initial) << "setting up the toggle changes nothing";

            // The toggle stands at the opposite of the initial value, so this is a real change.
            // With music initially true, the toggle starts off, is set on, and the record then
            // stores false.
            w.toggle->setIsOn(initial);  // the player flips it
            EXPECT_EQ(Read(type), !initial);
            EXPECT_NE(Stored("SettingData").find(std::string(Key(type)) + (initial ? "false" : "true")),
                      std::string::npos)
                << Stored("SettingData");
            EXPECT_EQ(w.on->activeSelf(), !initial);
            EXPECT_EQ(w.off->activeSelf(), initial);
            // Vibration also has to reach the haptics service, not just the record.
            if (type == Setting::VIBRATION) {
                EXPECT_EQ(platform::Haptics::Enabled(), !initial);
            }
        }
    }
}

TEST_F(SettingWidgetsTest, VolumeSlidersStartAtTheSettingAndSaveEveryChange) {
    auto make = [&](Setting type) {
        GameObject* o = Make("Slider");
        o->SetActive(false);
        auto* slider = o->AddComponent<platform::Slider>();
        // Half is neither fresh volume, so reaching 0 or 1 proves that the setting was loaded, and
        // staying at 0.5 proves that the slider was left alone.
        slider->SetValueWithoutNotify(0.5f);
        o->AddComponent<SliderSetting>()->SettingType = type;
        o->SetActive(true);
        return slider;
    };
    // A fresh record: music at 0, sound at 1.
    platform::Slider* music = make(Setting::MUSIC);
    platform::Slider* sound = make(Setting::SOUND);
    platform::Slider* other = make(Setting::COUNTBLOCK);
    Step();
    EXPECT_FLOAT_EQ(music->value(), 0.0f);
    EXPECT_FLOAT_EQ(sound->value(), 1.0f);
    EXPECT_FLOAT_EQ(other->value(), 0.5f) << "not a volume: left alone";

    music->setValue(0.75f);
    sound->setValue(0.25f);
    // Moving the unrelated slider last shows that it overwrites neither volume.
    other->setValue(0.1f);
    EXPECT_FLOAT_EQ(Settings().MusicVolume(), 0.75f);
    EXPECT_FLOAT_EQ(Settings().SoundVolume(), 0.25f);
    // Quarters are exact in binary, so they print in this short form. The search also fixes the
    // order of the two fields.
    EXPECT_NE(Stored("SettingData").find(R"("SoundVolume":0.25,"MusicVolume":0.75)"), std::string::npos)
        << Stored("SettingData");
}

}  // namespace
