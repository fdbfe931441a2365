#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;

/// Runs the routines of one world. Each routine is a stack of coroutine frames: nested
/// routines push onto it, and the top frame is the one resumed.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    bool IsRunning(RoutineHandle handle) const;
    size_t count() const;

    /// The frame's routine pass: resumes routines whose wait is over.
    void Tick(int64_t frame);
    /// The end-of-frame pass: resumes routines waiting for the end of the frame.
    void TickEndOfFrame(int64_t frame);
    void Clear();

private:
    struct Entry {
        uint64_t id = 0;
        Ref<Component> host;
        std::vector<Routine::Handle> stack;
        bool stopped = false;
        bool running = false;  // inside a resume: frames are freed only after it returns
    };

    void Advance(Entry& e);
    bool Ready(const Entry& e, int64_t frame, bool endOfFrame) const;
    void Pass(int64_t frame, bool endOfFrame);
    static void Free(Entry& e);
    Entry* Find(uint64_t id) const;
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    bool inEndOfFrame_ = false;
    int64_t frame_ = 0;
    int passDepth_ = 0;
};

}  // namespace platform
