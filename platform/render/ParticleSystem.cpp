#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace platform {

void ParticleSystem::PlaySelf() {
    playing_ = true;
    time_ = 0;
    ++playCount_;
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
    if (!withChildren) {
        playing_ = false;
        return;
    }
    for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>()) p->playing_ = false;
    playing_ = false;
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { playing_ = false; }

void ParticleSystem::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    if (time_ < duration_) return;
    if (!loop_) {
        time_ = duration_;
        playing_ = false;
    } else {
        time_ = duration_ > 0 ? std::fmod(time_, duration_) : 0;
    }
}

}  // namespace platform
