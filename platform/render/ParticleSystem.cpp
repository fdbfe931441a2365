/*
 * Simulates bursts of particles: Play starts a system, Burst fills particles_, and Update ages and
 * moves them until the duration runs out, then halts or bursts again. Enabled systems sit in a
 * shared list, from which allWithParticles picks those with something to draw. Randomness comes
 * from a generator seeded anew for each burst, so equal seeds and counts repeat the same
 * particles.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Enabled systems, in the order they were enabled. Refs, so a system freed without its disable
// hook (a world torn down mid-frame) simply drops out.
std::vector<Ref<ParticleSystem>>& Enabled() {
    static std::vector<Ref<ParticleSystem>> systems;
    return systems;
}

void Forget(ParticleSystem* system) {
    std::erase_if(Enabled(), [system](const Ref<ParticleSystem>& r) { return !r || r.get() == system; });
}

/// A small generator of the system's own (splitmix64).
class Draws {
public:
    explicit Draws(uint64_t seed) : state_(seed) {}
    /// Float in [0, 1).
    float Next() {
        uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        z ^= z >> 31;
        // The top 24 bits fit a float exactly, so the largest result is 16777215/16777216 and
        // never rounds up to 1.
        return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
    }
    float Range(float lo, float hi) { return lo + (hi - lo) * Next(); }

private:
    uint64_t state_;
};

}  // namespace

std::vector<ParticleSystem*> ParticleSystem::allWithParticles() {
    std::vector<ParticleSystem*> out;
    for (auto& r : Enabled())
        if (ParticleSystem* p = r.get(); p && p->isActiveAndEnabled() && !p->particles_.empty()) out.push_back(p);
    return out;
}

void ParticleSystem::PlaySelf() {
    playing_ = true;
    time_ = 0;
    // Counted before Burst, which mixes it into the seed, so replaying gives a different spread.
    ++playCount_;
    passes_ = 0;
    particles_.clear();
    Burst();
}

void ParticleSystem::Halt() {
    playing_ = false;
    particles_.clear();
}

void ParticleSystem::Burst() {
    Draws draws((static_cast<uint64_t>(seed) << 32) ^ (static_cast<uint64_t>(playCount_) << 16) ^
                static_cast<uint64_t>(passes_));
    ++passes_;
    // Without looping, Update clears everything at the end of the duration, so lifetimes are
    // capped to fit: lifetime 5 with duration 2 draws from 1.2 to 2. When looping, particles may
    // live on into the next pass.
    const float longest = loop_ ? startLifetime : std::min(startLifetime, duration_);
    for (int i = 0; i < maxParticles; ++i) {
        // A direction evenly over the sphere: a height and an angle around it.
        float z = draws.Range(-1, 1), a = draws.Range(0, 6.2831853f), r = std::sqrt(1 - z * z);
        Vec3 dir(r * std::cos(a), r * std::sin(a), z);
        Particle p;
        p.velocity = dir * (startSpeed * draws.Range(0.5f, 1));
        p.lifetime = longest * draws.Range(0.6f, 1);
        p.size = startSize * draws.Range(0.6f, 1);
        p.color = startColor;
        // A zero lifetime yields no particles at all.
        if (p.lifetime > 0) particles_.push_back(p);
    }
}

void ParticleSystem::Play(bool withChildren) {
    if (!withChildren) {
        PlaySelf();
        return;
    }
    // Systems on inactive objects do not play (GetComponentsInChildren skips them).
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren)
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->Halt();
    // Halts this system even when the search through the children did not return it; halting twice
    // changes nothing.
    Halt();
}

void ParticleSystem::OnEnable() {
    Forget(this);
    Enabled().emplace_back(this);
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    Forget(this);
    Halt();
}

void ParticleSystem::Update() {
    if (!playing_) return;
    const float dt = Time::deltaTime();
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity changes before position, so a particle already feels gravity in its first step.
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    time_ += dt;
    if (time_ < duration_) return;
    if (!loop_) {
        // Halt leaves time_ alone, so a finished system rests exactly at its duration.
        time_ = duration_;
        Halt();
    } else {
        // The surplus carries over: duration 2 and time 2.1 continue from 0.1. A frame longer than
        // several durations still gives one burst, and a zero duration bursts every frame,
        // avoiding fmod by zero.
        time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
        Burst();
    }
}

}  // namespace platform
