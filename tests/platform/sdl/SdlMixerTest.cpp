/*
 * Plays AudioSources through SdlMixer and reads the result back from SDL_mixer: which channels
 * play, which chunk they hold and how loud they are. A change to a source reaches its channels
 * only when the mixer syncs, so tests change the model, call Frame and then look. A source's clip
 * and its one-shots sit on separate channels, found through ClipChannel and OneShotChannels. The
 * audio driver comes from an environment variable that must be set before a mixer is built.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <memory>

#include "platform/WorldFixture.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/sdl/SdlMixer.h"

namespace platform {
namespace {

using testing::WorldFixture;

/// The game's own clips through a mixer on SDL's dummy device (it plays into nothing, in real time).
class SdlMixerTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // SDL reads the variable when audio starts, so this has to precede the mixer's
        // construction. The final 1 overwrites a value that is already set.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        mixer_ = std::make_unique<SdlMixer>();
        ASSERT_TRUE(mixer_->isOpen());
    }
    void TearDown() override {
        // The mixer goes first, while the world with the sources it follows still stands.
        mixer_.reset();
        WorldFixture::TearDown();
    }
    AudioSource* Source(const std::string& name, std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = Make(name)->AddComponent<AudioSource>();
        // With this off nothing sounds until the test itself calls Play.
        s->playOnAwake = false;
        s->loop = loop;
        s->setClip(std::move(clip));
        return s;
    }
    /// One frame, then the mixer catches up, as the window does.
    void Frame() {
        // The order matters: Sync after Step sees the state this frame ended with, not that of the
        // frame before.
        Step();
        mixer_->Sync();
    }
    // A volume of -1 asks SDL_mixer for the current value and leaves it unchanged.
    static int Volume(int channel) { return Mix_Volume(channel, -1); }

    // Eight seconds long: nothing ends by itself while a test looks.
    std::shared_ptr<AudioClip> music_ = AudioClip::Create("background", 8, "sounds/background");
    std::shared_ptr<AudioClip> click_ = AudioClip::Create("click", 0.06f, "sounds/click");
    std::unique_ptr<SdlMixer> mixer_;
};

TEST_F(SdlMixerTest, TheShippedClipsLoad) {
    for (auto& clip : {music_, click_}) {
        Mix_Chunk* chunk = mixer_->Chunk(*clip);
        ASSERT_NE(chunk, nullptr) << clip->path();
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // A loaded chunk is already converted to the device's format, so the device's rate turns
        // its bytes into seconds. The bit size needs the division by 8: 44100 Hz, 2 channels and
        // 16 bits make 176400 bytes a second.
        int bytesPerSecond = freq * channels * SDL_AUDIO_BITSIZE(format) / 8;
        // The model's length matches the file's.
        EXPECT_NEAR(static_cast<double>(chunk->alen) / bytesPerSecond, clip->length(), 0.01) << clip->path();
    }
}

TEST_F(SdlMixerTest, MusicLoopsAtTheSourcesVolumeAndFollowsItEveryFrame) {
    AudioSource* music = Source("Music", music_, true);
    music->setVolume(0.4f);
    music->Play();
    Frame();
    // The mixer picks the channel, so the test has to ask for it; -1 means that the source's clip
    // has none.
    int ch = mixer_->ClipChannel(*music);
    ASSERT_GE(ch, 0);
    EXPECT_TRUE(Mix_Playing(ch));
    EXPECT_EQ(Mix_GetChunk(ch), mixer_->Chunk(*music_));
    // SDL_mixer's volumes are whole numbers from 0 to 128, so 0.4 * 128 = 51.2 is expected as 51.
    EXPECT_EQ(Volume(ch), std::lround(0.4 * MIX_MAX_VOLUME));

    music->setVolume(1);
    Frame();
    EXPECT_EQ(Volume(ch), MIX_MAX_VOLUME) << "a settings change reaches the channel within a frame";
    music->mute = true;
    Frame();
    EXPECT_EQ(Volume(ch), 0);
    music->Stop();
    Frame();
    EXPECT_FALSE(Mix_Playing(ch));
    EXPECT_EQ(mixer_->ClipChannel(*music), -1);
}

TEST_F(SdlMixerTest, OneShotsPlayOverTheClipOnChannelsOfTheirOwn) {
    AudioSource* ui = Source("UI", click_, true);  // a looping clip, so it is still there
    ui->setVolume(0.5f);
    ui->Play();
    ui->PlayOneShot(music_, 0.5f);
    ui->PlayOneShot(music_, 1.0f);
    Frame();
    int clip = mixer_->ClipChannel(*ui);
    auto shots = mixer_->OneShotChannels(*ui);
    ASSERT_GE(clip, 0);
    // This must stop the test on a wrong count, since shots[0] and shots[1] are read below. The
    // shots are expected in the order of the PlayOneShot calls.
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_NE(shots[0], clip);
    EXPECT_NE(shots[0], shots[1]);
    // For channel -1 Mix_Playing returns how many channels are playing.
    EXPECT_EQ(Mix_Playing(-1), 3) << "all three at once";
    EXPECT_EQ(Volume(clip), std::lround(0.5 * MIX_MAX_VOLUME));
    // The source's 0.5 times the shot's 0.5 is 0.25, which is 32 of 128.
    EXPECT_EQ(Volume(shots[0]), std::lround(0.25 * MIX_MAX_VOLUME)) << "volume times the one-shot's scale";
    EXPECT_EQ(Volume(shots[1]), std::lround(0.5 * MIX_MAX_VOLUME));

    Frame();
    EXPECT_EQ(mixer_->OneShotChannels(*ui), shots) << "each one-shot starts once";
    ui->Stop();  // ends the one-shots too
    Frame();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerTest, SoundEndsWithItsSource) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*end)(AudioSource&);
    } cases[] = {
        {"object deactivated", [](AudioSource& s) { s.gameObject().SetActive(false); }},
        {"source disabled", [](AudioSource& s) { s.SetEnabled(false); }},
        {"object destroyed", [](AudioSource& s) { GameObject::Destroy(&s.gameObject()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource* s = Source("Source", music_, true);
        s->Play();
        s->PlayOneShot(music_);
        Frame();
        ASSERT_EQ(Mix_Playing(-1), 2);
        // The pointer s must not be used after this, since one of the cases destroys its object.
        c.end(*s);
        Frame();
        EXPECT_EQ(Mix_Playing(-1), 0);
        // A new source, maybe at the freed one's address, starts on its own.
        AudioSource* next = Source("Next", music_, false);
        next->Play();
        Frame();
        EXPECT_EQ(Mix_Playing(-1), 1);
        // Clearing this source away, with a frame for the mixer to notice, lets the next case
        // count its channels from zero.
        GameObject::Destroy(&next->gameObject());
        Frame();
    }
}

TEST_F(SdlMixerTest, AMissingClipFileIsNamedOnceAndNothingPlays) {
    AudioSource* s = Source("Broken", AudioClip::Create("nothing", 1, "sounds/no-such-clip"), false);
    s->Play();
    Frame();
    // A second frame gives the mixer the chance to try the file again, which must not log it
    // again.
    Frame();
    EXPECT_EQ(Mix_Playing(-1), 0);
    int named = 0;
    // Each comparison adds 0 or 1, so the sum is the number of log lines that name the file.
    for (const auto& line : log_.lines()) named += line.text.find("sounds/no-such-clip") != std::string::npos;
    EXPECT_EQ(named, 1);
}

// This is a plain TEST with its own LogCapture, because the fixture would select the dummy driver
// and insist on an open mixer.
TEST(SdlMixerSilentTest, WithoutAnAudioDeviceTheGameRunsSilentAndSaysSoOnce) {
    LogCapture log;
    SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        SdlMixer first;
        EXPECT_FALSE(first.isOpen());
        first.Sync();  // nothing to do, nothing breaks
    }
    // The first mixer is gone by now, yet the count below covers both, so a fresh mixer must not
    // repeat the message.
    SdlMixer second;
    EXPECT_FALSE(second.isOpen());
    int said = 0;
    for (const auto& line : log.lines()) said += line.text.find("runs silent") != std::string::npos;
    EXPECT_EQ(said, 1);
    // Puts the working driver back, as the variable outlives this test within the process.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
}  // namespace platform
