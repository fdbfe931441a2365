#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"

namespace platform {

/// An effect: plays for duration seconds of game time, or until stopped when it loops. Like the
/// engine we model, Play and Stop reach the systems on active children too, and a system plays
/// when its object becomes active if playOnAwake is set (the default); deactivation stops it.
///
/// Each Play (and each new pass of a looping system) bursts maxParticles particles from the
/// object's origin in random directions; they move in the object's local space on the game clock,
/// one step per frame, and fade out over their lifetime. The random draws come from the system's
/// own generator, seeded by seed and the play count, so the shared generator (and the game's
/// replays) are untouched and every run shows the same particles. A stop, a deactivation or the
/// end of a pass that does not loop takes all particles away.
class ParticleSystem : public Component {
public:
    struct Particle {
        Vec3 position;  // local to the system's object
        Vec3 velocity;
        float age = 0, lifetime = 1;
        float size = 1;  // at birth, in local units; it shrinks to half over the lifetime
        Color color;
        /// 1 at birth, 0 at the end of its life.
        float alpha() const { return lifetime > 0 ? 1 - age / lifetime : 0; }
        float sizeNow() const { return size * (1 - 0.5f * age / lifetime); }
    };

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    bool isStopped() const { return !playing_; }
    /// Seconds since the last Play, within the current pass for a looping system.
    float time() const { return time_; }
    /// Times Play started it.
    int playCount() const { return playCount_; }

    float duration() const { return duration_; }
    void setDuration(float seconds) { duration_ = seconds > 0 ? seconds : 0; }
    bool loop() const { return loop_; }
    void setLoop(bool loop) { loop_ = loop; }
    bool playOnAwake = true;
    Color startColor = Color::white();
    /// Particles of one burst, their speed (local units a second), size (local units) and longest
    /// life (seconds; never past the end of a pass that does not loop).
    int maxParticles = 30;
    float startSpeed = 5;
    float startSize = 0.3f;
    float startLifetime = 1;
    /// Pull along the object's local -y, local units a second squared.
    float gravity = 0;
    uint32_t seed = 1;

    /// The living particles.
    const std::vector<Particle>& particles() const { return particles_; }
    /// Enabled systems that have living particles, in the order they were enabled.
    static std::vector<ParticleSystem*> allWithParticles();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void PlaySelf();
    void Halt();
    void Burst();

    float duration_ = 5;
    bool loop_ = true;
    bool playing_ = false;
    float time_ = 0;
    int playCount_ = 0;
    int passes_ = 0;
    std::vector<Particle> particles_;
};

}  // namespace platform
