#pragma once

namespace Varno::Controller {

/// A participant of the loop registry.
class ILoop {
public:
    virtual ~ILoop() = default;
    /// Once per frame.
    virtual void VUpdate() = 0;
    /// Once per fixed step.
    virtual void VFixUpdate() = 0;
};

}  // namespace Varno::Controller
