/*
 * Models playback as plain counters that Advance moves on each frame by unscaled time. Play, a
 * finished delay and enabling all go through StartClip, which resets the position and cancels any
 * wait. One-shots run in a list of their own, untouched by the clip's state until Stop clears
 * them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/Time.h"

namespace platform {

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip == clip_) return;
    clip_ = std::move(clip);
    playing_ = false;
    delay_ = -1;
    time_ = 0;
}

// NaN is handled first because clamp would let it through.
void AudioSource::setVolume(float v) { volume_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f); }

void AudioSource::StartClip() {
    delay_ = -1;
    time_ = 0;
    if (!clip_) {
        Log::Warning("Audio source on \"" + gameObject().name() + "\" has no clip to play");
        playing_ = false;
        return;
    }
    // A clip of no length is over as soon as it starts, unless it loops.
    playing_ = clip_->length() > 0 || loop;
    if (playing_) ++playCount_;
}

void AudioSource::Play() { StartClip(); }

void AudioSource::PlayDelayed(float seconds) {
    // Zero, negative and NaN all start at once.
    if (!(seconds > 0)) {
        StartClip();
        return;
    }
    playing_ = false;
    time_ = 0;
    delay_ = seconds;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("Audio source on \"" + gameObject().name() + "\": one-shot without a clip ignored");
        return;
    }
    if (clip->length() <= 0) {
        // The id is used up all the same, so oneShotCount includes this one.
        ++nextOneShot_;
        return;  // over before it starts
    }
    oneShots_.push_back({std::move(clip), volumeScale, nextOneShot_++, 0});
}

void AudioSource::Stop() {
    playing_ = false;
    delay_ = -1;
    time_ = 0;
    oneShots_.clear();
}

void AudioSource::Advance(float seconds) {
    if (seconds <= 0) return;
    for (OneShot& s : oneShots_) s.time += seconds;
    std::erase_if(oneShots_, [](const OneShot& s) { return s.time >= s.clip->length(); });
    float played = seconds;
    if (delay_ >= 0) {
        delay_ -= seconds;
        if (delay_ > 0) return;
        // With 0.25 s left and a step of 1 s, delay_ is -0.75 and the clip is already 0.75 s in.
        // Read it before StartClip resets delay_ to -1.
        played = -delay_;  // the part of this step after the start
        StartClip();
    }
    if (playing_) {
        float length = clip_->length();
        time_ += played;
        if (time_ >= length) {
            if (!loop) {
                playing_ = false;
                time_ = 0;
            } else {
                // One step may span several loops: time 7 in a clip of 3 goes on at 1.
                time_ = length > 0 ? std::fmod(time_, length) : 0;
            }
        }
    }
}

void AudioSource::Update() { Advance(Time::unscaledDeltaTime()); }

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) StartClip();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace platform
