/*
 * Drives audio sources frame by frame through the world fixture and checks what they report as
 * playing. Frames last 1/60 s, so each step count picks a moment just before or after a clip's end
 * or a delay's end. The tests cover looping, delayed starts, one-shots laid over the main clip,
 * and clips that are missing or have a bad length.
 */
#include "platform/audio/AudioSource.h"

#include <gtest/gtest.h>

#include "platform/WorldFixture.h"

namespace platform {
namespace {

class AudioTest : public testing::WorldFixture {
protected:
    AudioSource* Source(std::shared_ptr<AudioClip> clip, bool loop) {
        auto* s = Make("Audio")->AddComponent<AudioSource>();
        // The object is already active when the component is added, so the automatic start is
        // switched off before a clip is set; tests then start sound themselves.
        s->playOnAwake = false;
        s->setClip(std::move(clip));
        s->loop = loop;
        return s;
    }
    std::shared_ptr<AudioClip> click_ = AudioClip::Create("SfxClick", 0.25f, "sounds/click.wav");
    std::shared_ptr<AudioClip> music_ = AudioClip::Create("BackGround", 1.0f, "sounds/music.ogg");
};

TEST_F(AudioTest, ClipStopsAfterItsLengthUnlessItLoops) {
    AudioSource* sfx = Source(click_, false);
    AudioSource* music = Source(music_, true);
    sfx->Play();
    music->Play();
    Step(14);  // 0.233 s
    EXPECT_TRUE(sfx->isPlaying());
    Step(2);  // 0.267 s
    EXPECT_FALSE(sfx->isPlaying());
    Step(60);  // 1.267 s
    EXPECT_TRUE(music->isPlaying());
    // 76 frames make 1.267 s, and a loop of 1 s has wrapped once, leaving 0.267 s.
    EXPECT_NEAR(music->time(), 0.2667f, 1e-3f);

    // Sound runs on the real clock: a stopped game clock does not hold it.
    world().setTimeScale(0);
    sfx->Play();
    Step(16);
    EXPECT_FALSE(sfx->isPlaying());

    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    music->Play();
    EXPECT_FLOAT_EQ(music->time(), 0);
}

TEST_F(AudioTest, PlayDelayedWaitsOnTheRealClock) {
    AudioSource* music = Source(music_, true);
    world().setTimeScale(0.1f);
    music->PlayDelayed(0.5f);
    EXPECT_TRUE(music->isScheduled());
    Step(29);  // 0.483 s real
    EXPECT_FALSE(music->isPlaying());
    Step(2);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(music->isScheduled());
    EXPECT_NEAR(music->time(), 31.0f / 60.0f - 0.5f, 1e-4f) << "counted from the moment the wait ended";

    // Play or Stop during the wait replaces it.
    music->PlayDelayed(0.5f);
    music->Stop();
    // A full second passes, twice the delay, so a wait that Stop had failed to cancel would show
    // up as playing.
    Step(60);
    EXPECT_FALSE(music->isPlaying());
    // A delay of zero starts the clip inside the call, with no frame needed.
    music->PlayDelayed(0);
    EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipOnceEach) {
    AudioSource* ui = Source(music_, true);
    ui->setVolume(0.5f);
    ui->Play();
    ui->PlayOneShot(click_);
    Step(6);
    ui->PlayOneShot(click_, 0.3f);
    ASSERT_EQ(ui->playingOneShots().size(), 2u);
    EXPECT_EQ(ui->playingOneShots()[1].clip, click_);
    EXPECT_FLOAT_EQ(ui->playingOneShots()[1].volumeScale, 0.3f);
    EXPECT_EQ(ui->playingOneShots()[1].id, 2u);
    EXPECT_TRUE(ui->isPlaying()) << "the clip goes on underneath";
    Step(10);  // first one-shot 0.267 s old
    ASSERT_EQ(ui->playingOneShots().size(), 1u);
    EXPECT_EQ(ui->playingOneShots()[0].id, 2u);
    // The second one-shot has now run 20 frames, 0.333 s, which is past its 0.25 s. The count of 2
    // checked below is of one-shots started, not of those still sounding.
    Step(10);
    EXPECT_TRUE(ui->playingOneShots().empty());
    EXPECT_EQ(ui->oneShotCount(), 2u);

    ui->PlayOneShot(nullptr);
    EXPECT_TRUE(log_.Contains("without a clip", LogLevel::Warning));
    ui->PlayOneShot(click_);
    ui->gameObject().SetActive(false);
    EXPECT_FALSE(ui->isPlaying());
    EXPECT_TRUE(ui->playingOneShots().empty());
}

TEST_F(AudioTest, VolumeAndAwkwardClips) {
    AudioSource* s = Source(nullptr, false);
    // Volume is clamped to 0..1: -1 becomes 0 and 3 becomes 1.
    for (auto [in, out] : {std::pair{0.4f, 0.4f}, {-1.0f, 0.0f}, {3.0f, 1.0f}}) {
        s->setVolume(in);
        EXPECT_FLOAT_EQ(s->volume(), out);
    }
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log_.Contains("no clip", LogLevel::Warning));

    // A negative length is stored as 0, and the warning names the clip's path.
    auto broken = AudioClip::Create("Broken", -2, "sounds/broken.wav");
    EXPECT_EQ(broken->length(), 0);
    EXPECT_TRUE(log_.Contains("sounds/broken.wav", LogLevel::Warning));

    // Play on awake starts a clip as soon as the object is active.
    GameObject* o = Make("Ambient");
    o->SetActive(false);
    auto* ambient = o->AddComponent<AudioSource>();
    ambient->setClip(music_);
    EXPECT_FALSE(ambient->isPlaying());
    o->SetActive(true);
    EXPECT_TRUE(ambient->isPlaying());
}

}  // namespace
}  // namespace platform
