#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/AnimatorMotion.h"

namespace platform {

/// Where layer 0 of an animator stands.
struct AnimatorStateInfo {
    std::string name;
    /// Seconds for one pass at speed 1.
    float length = 0;
    /// Progress through the state: 0 at its start, 1 at its end. A state that does not loop stays
    /// at 1 once finished; a looping one wraps back to 0 (loops counts the passes completed).
    float normalizedTime = 0;
    bool loop = false;
    int loops = 0;

    /// False for the empty state of an animator without states.
    bool IsName(std::string_view n) const { return !name.empty() && name == n; }
};

/// A state machine model for the presentation layer: named states on layer 0 with their length,
/// bool parameters, a playback speed. The first state added is the default one; it is entered on
/// enable, and the animator goes back to it (parameters reset too) when disabled, unless
/// keepStateOnDisable is set. Time runs on the game clock: every frame by deltaTime × speed.
class Animator : public Component {
public:
    void AddState(std::string name, float length, bool loop = false);
    /// A state with the motion the presentation layer draws it by.
    void AddState(std::string name, float length, bool loop, const AnimatorMotion& motion);
    bool HasState(int layer, std::string_view name) const;
    /// Starts the state from normalizedTime (from its start by default, even when already in it).
    /// Unknown names and layers other than 0 are ignored with a warning.
    void Play(std::string_view name, int layer = 0, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    /// The current state's motion at its normalised time; the rest pose without a current state
    /// or when the state has no motion.
    AnimatorMotion::Pose CurrentPose() const;

    float speed() const { return speed_; }
    void setSpeed(float s) { speed_ = s; }

    /// Declares a bool parameter.
    void AddBool(std::string name, bool initial = false);
    bool HasParameter(std::string_view name) const;
    /// Undeclared names are ignored (SetBool) or read false (GetBool), with one warning per name.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    /// Advances by deltaTime × speed at once; Update(0) evaluates without moving on.
    void Update(float deltaTime);
    /// Number of evaluations, for the presentation layer to notice a change.
    int evaluations() const { return evaluations_; }

    bool keepStateOnDisable = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    struct State {
        std::string name;
        float length;
        bool loop;
        AnimatorMotion motion;
    };
    struct Param {
        std::string name;
        bool value;
        bool initial;
    };

    const State* FindState(std::string_view name) const;
    const Param* FindParam(std::string_view name) const;
    void WarnOnce(std::string_view what, std::string_view name) const;

    std::vector<State> states_;
    std::vector<Param> params_;
    int current_ = -1;  // index into states_
    float time_ = 0;    // seconds into the current pass
    int loops_ = 0;
    float speed_ = 1;
    int evaluations_ = 0;
    mutable std::vector<std::string> warned_;
};

}  // namespace platform
