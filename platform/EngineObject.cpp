/*
 * Keeps the process-wide table that turns a Handle back into a live object. Construction takes a
 * slot, a freed one if there is one, and destruction empties it and puts its index up for reuse.
 * Resolve trusts a handle only while its generation equals the slot's.
 */
#include "platform/EngineObject.h"

#include <vector>

namespace platform {
namespace {

struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 0;
};

struct Registry {
    std::vector<Slot> slots{Slot{}};  // index 0 is never handed out
    std::vector<uint32_t> free;
    size_t live = 0;
    uint64_t nextId = 1;
};

// Built on first use, so engine objects constructed during static initialisation find it ready.
Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

EngineObject::EngineObject() {
    Registry& r = Reg();
    uint32_t index;
    if (!r.free.empty()) {
        index = r.free.back();
        r.free.pop_back();
    } else {
        index = static_cast<uint32_t>(r.slots.size());
        r.slots.push_back({});
    }
    Slot& s = r.slots[index];
    s.object = this;
    if (++s.generation == 0) s.generation = 1;
    handle_ = {index, s.generation};
    instanceId_ = r.nextId++;
    ++r.live;
}

EngineObject::~EngineObject() {
    Registry& r = Reg();
    Slot& s = r.slots[handle_.index];
    s.object = nullptr;
    // The first object in slot 1 has generation 1; freeing it makes 2, and the next one there gets
    // 3.
    if (++s.generation == 0) s.generation = 1;
    r.free.push_back(handle_.index);
    --r.live;
}

EngineObject* EngineObject::Resolve(Handle h) {
    if (h.generation == 0) return nullptr;
    const Registry& r = Reg();
    if (h.index >= r.slots.size()) return nullptr;
    const Slot& s = r.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

size_t EngineObject::LiveCount() { return Reg().live; }

}  // namespace platform
