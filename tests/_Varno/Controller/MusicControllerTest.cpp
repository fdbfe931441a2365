/*
 * Checks how the music controller routes sounds to three audio sources and keeps their volumes in
 * line with the saved settings. MakeController builds the sources and the controller by hand, and
 * the tests then change the settings, step frames and read the sources directly. The sound switch
 * governs the interface and effect sources, the music switch the music source. A switch that is
 * off shows as volume 0, while the stored volume is kept for when it is turned on again.
 */
#include "_Varno/Controller/MusicController.h"

#include "_Varno/AppFixture.h"
#include "_Varno/Controller/AppScenes.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"

namespace {

using platform::AudioSource;
using platform::GameObject;
using Varno::Controller::MusicController;
using Varno::DataScripts::SoundName;
using Varno::DataScripts::SourceAudio;

class MusicControllerTest : public Varno::testing::AppFixture {
protected:
    /// The controller with its three sources, woken at once in the test scene.
    MusicController* MakeController() {
        GameObject* root = Make("MusicController");
        // Kept inactive while it is put together, so the controller does not wake before its three
        // sources are assigned.
        root->SetActive(false);
        auto source = [&](const char* name) {
            return Make(name, &root->transform())->AddComponent<AudioSource>();
        };
        effect_ = source("Effect");
        music_ = source("Music");
        music_->loop = true;
        ui_ = source("UI");
        auto* c = root->AddComponent<MusicController>();
        c->effectSource = effect_;
        c->musicSource = music_;
        c->soundUISource = ui_;
        // Activation wakes the controller with its sources in place; this is when the first
        // volumes are applied.
        root->SetActive(true);
        return c;
    }

    AudioSource *effect_ = nullptr, *music_ = nullptr, *ui_ = nullptr;
};

TEST_F(MusicControllerTest, VolumesFollowTheSwitchesFromCreationAndWithinAFrameOfAChange) {
    // The first four fields are the settings to apply, the last three the volumes expected on the
    // sources.
    struct Case {
        bool sound, music;
        float soundVolume, musicVolume;
        float ui, musicOut, effect;
    };
    // With sound off and music on, 0.7 and 0.4 come out as 0 for interface and effects and 0.4 for
    // music.
    const Case cases[] = {
        {true, true, 0.7f, 0.4f, 0.7f, 0.4f, 0.7f},
        {false, true, 0.7f, 0.4f, 0.0f, 0.4f, 0.0f},
        {true, false, 0.7f, 0.4f, 0.7f, 0.0f, 0.7f},
        {false, false, 0.7f, 0.4f, 0.0f, 0.0f, 0.0f},
    };
    // A fresh record: sound on at volume 1, music on at volume 0, applied at creation.
    MakeController();
    EXPECT_FLOAT_EQ(ui_->volume(), 1.0f);
    EXPECT_FLOAT_EQ(effect_->volume(), 1.0f);
    EXPECT_FLOAT_EQ(music_->volume(), 0.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "sound " << c.sound << " music " << c.music);
        Settings().SetSound(c.sound);
        Settings().SetMusic(c.music);
        Settings().SetSoundVolume(c.soundVolume);
        Settings().SetMusicVolume(c.musicVolume);
        // One frame is all the controller gets to pick up the four changes.
        Step();
        EXPECT_FLOAT_EQ(ui_->volume(), c.ui);
        EXPECT_FLOAT_EQ(music_->volume(), c.musicOut);
        EXPECT_FLOAT_EQ(effect_->volume(), c.effect);
    }
}

TEST_F(MusicControllerTest, SoundSwitchGatesTheInterfaceAndEffectChannels) {
    MusicController* c = MakeController();
    Settings().SetSound(false);
    c->PlayOneShot(SoundName::SfxClick, SourceAudio::UI, -1);
    c->PlaySingle(SoundName::SfxClick, SourceAudio::Effect, 0);
    // Nothing is queued for later either: after the switch is turned on, the count rises to 1, not
    // 2.
    EXPECT_EQ(ui_->oneShotCount(), 0u);
    EXPECT_EQ(effect_->clip(), nullptr);

    Settings().SetSound(true);
    c->PlayOneShot(SoundName::SfxClick, SourceAudio::UI, -1);
    EXPECT_EQ(ui_->oneShotCount(), 1u);
    c->PlaySingle(SoundName::SfxClick, SourceAudio::Effect, 0);
    ASSERT_NE(effect_->clip(), nullptr);
    EXPECT_EQ(effect_->clip()->name(), "sounds/click");
}

TEST_F(MusicControllerTest, MusicStartsHalfASecondLaterSilentWhenOffAndAudibleOnceTurnedOn) {
    Settings().SetMusicVolume(0.6f);
    Settings().SetMusic(false);
    MusicController* c = MakeController();
    world().setTimeScale(0);  // the delay is real time
    c->PlayMusic(SoundName::BackGround, -1);
    // The clip is assigned at once; only the playback waits.
    ASSERT_NE(music_->clip(), nullptr);
    EXPECT_EQ(music_->clip()->name(), "sounds/background");
    Step(27);  // 0.45 s
    EXPECT_FALSE(music_->isPlaying());
    // 31 frames in total, about 0.52 s, just past the half second.
    Step(4);
    EXPECT_TRUE(music_->isPlaying());
    // With music off the source still plays, muted, so turning the switch on needs only a volume
    // change and no new start.
    EXPECT_FLOAT_EQ(music_->volume(), 0.0f);
    Settings().SetMusic(true);
    Step();
    EXPECT_FLOAT_EQ(music_->volume(), 0.6f);
    Step(600);
    EXPECT_TRUE(music_->isPlaying()) << "music loops";
}

TEST_F(MusicControllerTest, LoopingIsTheAuthoredSourcesAndTheAppsMusicSourceLoops) {
    MusicController* c = MakeController();
    // PlayMusic must leave the loop flag as it finds it, whichever value that is.
    for (bool authored : {false, true}) {
        music_->loop = authored;
        c->PlayMusic(SoundName::BackGround, -1);
        EXPECT_EQ(music_->loop, authored);
    }
    // Removed first, so that Instance() below gives the controller made by AddAppControllers and
    // not this one.
    GameObject::DestroyImmediate(&c->gameObject());
    Varno::Controller::AppScenes::AddAppControllers();
    ASSERT_NE(MusicController::Instance(), nullptr);
    EXPECT_TRUE(MusicController::Instance()->musicSource->loop);
}

TEST_F(MusicControllerTest, PlaySingleOnAChannelThatDoesNotExistDoesNothing) {
    MusicController* c = MakeController();
    // The casts make values on both sides of the real channels, 3 and -1, and both play calls must
    // ignore them.
    c->PlaySingle(SoundName::SfxClick, static_cast<SourceAudio>(3), 0);
    c->PlayOneShot(SoundName::SfxClick, static_cast<SourceAudio>(-1), 0);
    for (AudioSource* s : {effect_, music_, ui_}) {
        EXPECT_EQ(s->clip(), nullptr);
        EXPECT_EQ(s->oneShotCount(), 0u);
    }
}

}  // namespace
