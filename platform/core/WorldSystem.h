#pragma once

namespace platform {

class GameObject;

/// A service stepped by the world at fixed points of the frame (input, physics, UI, presentation).
/// Systems run in ascending order(), then in the order they were made.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    virtual int order() const { return 0; }
    /// First thing in a frame: poll or take injected input.
    virtual void BeginFrame() {}
    /// Once per fixed step, before the fixed-step hooks.
    virtual void FixedStep() {}
    /// Last thing in a frame: draw.
    virtual void Render() {}
    /// An object left the active hierarchy (deactivated or about to be destroyed).
    virtual void OnObjectDeactivated(GameObject& /*object*/) {}
};

}  // namespace platform
