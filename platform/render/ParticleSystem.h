#pragma once
#include "platform/math/Color.h"
#include "platform/core/Component.h"

namespace platform {

/// An effect's playback model: plays for duration seconds of game time, or until stopped when it
/// loops. Particles themselves are the presentation layer's business. Like the engine we model,
/// Play and Stop reach the systems on active children too, and a system plays when its object
/// becomes active if playOnAwake is set (the default); deactivation stops it.
class ParticleSystem : public Component {
public:
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    /// Seconds since the last Play, within the current pass for a looping system.
    float time() const { return time_; }
    /// Times Play started it, for the presentation layer to restart its particles.
    int playCount() const { return playCount_; }

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake = true;
    Color startColor = Color::white();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaySelf();

    float duration_ = 5;
    bool loop_ = true;
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
};

}  // namespace platform
