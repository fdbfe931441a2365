#pragma once
#include <cstdint>
#include <string>
#include <vector>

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

    /// The live object behind a handle, or null once it was freed. Inline: it runs for every
    /// component in every per-frame pass.
    static EngineObject* Resolve(Handle h) {
        const Registry& r = registry();
        if (h.index >= r.slots.size()) return nullptr;
        const Slot& s = r.slots[h.index];
        return s.generation == h.generation && h.generation != 0 ? s.object : nullptr;
    }
    /// Number of live engine objects (for leak checks in tests).
    static size_t LiveCount();
    /// Moves on whenever an engine object is freed: pointers taken while it stays the same are
    /// still good.
    static uint64_t FreedCount() { return registry().freed; }
    /// The counter itself, for a loop that reads it after every call: no registry lookup each time.
    static const uint64_t& FreedCounter() { return registry().freed; }

private:
    struct Slot {
        EngineObject* object = nullptr;
        uint32_t generation = 0;
    };
    struct Registry {
        std::vector<Slot> slots{Slot{}};  // index 0 is never handed out
        std::vector<uint32_t> free;
        size_t live = 0;
        uint64_t freed = 0;
        uint64_t nextId = 1;
    };
    static Registry& registry() {
        static Registry r;
        return r;
    }

    Handle handle_;
    uint64_t instanceId_;
};

}  // namespace platform
