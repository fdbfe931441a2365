#pragma once
#include <cstdint>
#include <string>

namespace platform {

/// Generational id of an engine object; zero generation means empty.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
    bool empty() const { return generation == 0; }
};

/// Base of everything game code may hold a reference to: objects, components, scenes.
/// Each one owns a slot in a process-wide registry; the slot's generation moves on when
/// the object is freed, so every old handle reads as empty from then on.
class EngineObject {
public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    Handle handle() const { return handle_; }
    /// Unique for the whole run, never reused.
    uint64_t instanceId() const { return instanceId_; }

    /// The live object behind a handle, or null once it was freed.
    static EngineObject* Resolve(Handle h);
    /// Number of live engine objects (for leak checks in tests).
    static size_t LiveCount();

private:
    Handle handle_;
    uint64_t instanceId_;
};

}  // namespace platform
