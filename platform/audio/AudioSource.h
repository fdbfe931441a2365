#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"

namespace platform {

/// A sound player's model: what plays, how loud, where in it. The mixer of the presentation layer
/// plays exactly this. Sound runs on the real clock (a paused game clock does not stop it).
///
/// A clip that does not loop stops by itself after its length; a looping one keeps going.
/// PlayDelayed waits on the real clock; isPlaying reads false until the wait is over. One-shots
/// play over the clip, each once, at volume × volumeScale. Stop ends all of it, one-shots too.
/// Disabling the source (or deactivating its object) stops it; playOnAwake starts the clip on enable.
class AudioSource : public Component {
public:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        float volumeScale = 1;
        /// Counts up from 1 over the source's life, so a mixer can tell which are new.
        uint64_t id = 0;
        /// Seconds played so far.
        float time = 0;
    };

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    /// Changing the clip stops what was playing (like the engine we model).
    void setClip(std::shared_ptr<AudioClip> clip);
    float volume() const { return volume_; }
    /// Kept within 0 … 1.
    void setVolume(float v);
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;

    /// The clip from its start; no clip: nothing plays (a warning is logged).
    void Play();
    /// The clip from its start, seconds of real time from now (zero or less: at once).
    void PlayDelayed(float seconds);
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1);
    void Stop();

    bool isPlaying() const { return playing_; }
    /// Waiting for PlayDelayed's time.
    bool isScheduled() const { return delay_ >= 0; }
    /// Seconds into the clip.
    float time() const { return time_; }
    const std::vector<OneShot>& playingOneShots() const { return oneShots_; }
    /// One-shots started over the source's life.
    uint64_t oneShotCount() const { return nextOneShot_ - 1; }
    /// Times the clip started playing, so a mixer can tell a restart from the clip going on.
    uint64_t playCount() const { return playCount_; }

    /// Moves playback on by seconds of real time; the world does it every frame.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void StartClip();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool playing_ = false;
    float time_ = 0;
    float delay_ = -1;  // seconds left before a delayed start; negative when none
    std::vector<OneShot> oneShots_;
    uint64_t nextOneShot_ = 1;
    uint64_t playCount_ = 0;
};

}  // namespace platform
