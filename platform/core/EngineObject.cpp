/*
 * Gives each engine object a registry slot for its lifetime and counts births and deaths. The
 * freed count lets loops notice that raw pointers may have gone stale.
 */
#include "platform/core/EngineObject.h"

#include <vector>

namespace platform {

EngineObject::EngineObject() {
    Registry& r = registry();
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
    Registry& r = registry();
    Slot& s = r.slots[handle_.index];
    s.object = nullptr;
    // Moving on at death makes old handles fail even before the slot is reused; on wrap-around 0
    // is skipped, as it means empty.
    if (++s.generation == 0) s.generation = 1;
    r.free.push_back(handle_.index);
    --r.live;
    ++r.freed;
}

size_t EngineObject::LiveCount() { return registry().live; }

}  // namespace platform
