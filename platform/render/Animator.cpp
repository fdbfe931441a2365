/*
 * Plays one timed state at a time: current_ indexes states_, with -1 for none, and time_ holds
 * seconds into the current pass. AddState, OnEnable and Play choose the state, the timed Update
 * moves time_ on, and GetCurrentStateInfo and CurrentPose turn it into a 0 to 1 progress. A state
 * has to be added before Play can find it.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/Time.h"

namespace platform {

void Animator::AddState(std::string name, float length, bool loop) { AddState(std::move(name), length, loop, {}); }

void Animator::AddState(std::string name, float length, bool loop, const AnimatorMotion& motion) {
    if (FindState(name)) {
        Log::Warning("Animator on \"" + gameObject().name() + "\": state \"" + name + "\" added twice; the first stays");
        return;
    }
    // A negative length is stored as 0, so later code only has to guard its divisions against
    // zero.
    states_.push_back({std::move(name), length > 0 ? length : 0, loop, motion});
    // An animator enabled before it had states entered nothing in OnEnable, so the first state to
    // arrive is entered here.
    if (current_ < 0 && isActiveAndEnabled()) current_ = 0;
}

const Animator::State* Animator::FindState(std::string_view name) const {
    for (const State& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    for (const Param& p : params_)
        if (p.name == name) return &p;
    return nullptr;
}

// The kind is part of the key, so a state and a parameter of the same name each get their own
// warning.
void Animator::WarnOnce(std::string_view what, std::string_view name) const {
    std::string key = std::string(what) + ":" + std::string(name);
    if (std::find(warned_.begin(), warned_.end(), key) != warned_.end()) return;
    warned_.push_back(key);
    Log::Warning("Animator on \"" + gameObject().name() + "\" has no " + std::string(what) + " \"" +
                 std::string(name) + "\"");
}

bool Animator::HasState(int layer, std::string_view name) const { return layer == 0 && FindState(name); }

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
    // Layer -1 is accepted as well and plays on layer 0.
    if (layer != 0 && layer != -1) {
        WarnOnce("layer", std::to_string(layer));
        return;
    }
    const State* s = FindState(name);
    if (!s) {
        WarnOnce("state", name);
        return;
    }
    // An index stays valid when a later AddState makes states_ reallocate; a pointer would not.
    current_ = static_cast<int>(s - states_.data());
    loops_ = 0;
    time_ = std::clamp(normalizedTime, 0.0f, 1.0f) * s->length;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer != 0 || current_ < 0) return info;
    const State& s = states_[current_];
    info.name = s.name;
    info.length = s.length;
    info.loop = s.loop;
    info.loops = loops_;
    info.normalizedTime = s.length > 0 ? time_ / s.length : 1.0f;
    return info;
}

AnimatorMotion::Pose Animator::CurrentPose() const {
    if (current_ < 0) return {};
    const State& s = states_[current_];
    if (s.motion.IsStill()) return {};
    return s.motion.At(s.length > 0 ? time_ / s.length : 1.0f);
}

void Animator::AddBool(std::string name, bool initial) {
    if (FindParam(name)) return;
    params_.push_back({std::move(name), initial, initial});
}

bool Animator::HasParameter(std::string_view name) const { return FindParam(name) != nullptr; }

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = const_cast<Param*>(FindParam(name)))
        p->value = value;
    else
        WarnOnce("parameter", name);
}

bool Animator::GetBool(std::string_view name) const {
    if (const Param* p = FindParam(name)) return p->value;
    WarnOnce("parameter", name);
    return false;
}

void Animator::Update(float deltaTime) {
    ++evaluations_;
    if (current_ < 0) return;
    const State& s = states_[current_];
    // Leaves before the division by the length below; such a state reads as finished, at progress
    // 1.
    if (s.length <= 0) {
        time_ = 0;
        return;
    }
    time_ += deltaTime * speed_;
    if (!s.loop) {
        // Both ends hold, so a negative speed stops at the start.
        time_ = std::clamp(time_, 0.0f, s.length);
        return;
    }
    // Wrap into one pass, counting the passes made (backwards play unwinds them).
    float passes = std::floor(time_ / s.length);
    // With length 2, time 5 gives 2 passes and leaves 1 second; time -0.5 gives -1 pass and leaves
    // 1.5, taking one off loops_ but never below 0.
    if (passes != 0) {
        time_ -= passes * s.length;
        if (time_ >= s.length) time_ = 0;  // rounding at the seam
        loops_ = std::max(0, loops_ + static_cast<int>(passes));
    }
}

void Animator::Update() { Update(Time::deltaTime()); }

void Animator::OnEnable() {
    // A state chosen by Play while disabled, or retained through keepStateOnDisable, is not
    // replaced by the default.
    if (current_ < 0 && !states_.empty()) {
        current_ = 0;
        time_ = 0;
        loops_ = 0;
    }
}

void Animator::OnDisable() {
    if (keepStateOnDisable) return;
    current_ = -1;
    time_ = 0;
    loops_ = 0;
    for (Param& p : params_) p.value = p.initial;
}

}  // namespace platform
