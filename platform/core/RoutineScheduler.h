#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"

namespace platform {

class Component;

/// Runs the routines of one world. Each routine is a stack of coroutine frames: nested
/// routines push onto it, and the top frame is the one resumed.
///
/// A routine's frames are never freed while its body or its wait condition runs: stopping it
/// then (or destroying its host) only marks it, and it is freed as soon as that code returns.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(Component& host, Routine routine);
    void Stop(RoutineHandle handle);
    /// Costs only the host's own routines: every deactivated or destroyed component calls it.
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
        bool running = false;  // its body or condition is on the call stack
    };

    /// Resumes the top frame, then whichever frame comes next (a parent whose child ended, a child
    /// just awaited), until the routine waits or ends.
    void RunToNextWait(Entry& e);
    /// Whether the top frame's wait is over; tests a condition as a running routine.
    bool WaitIsOver(Entry& e, int64_t frame, bool endOfFrame);
    void ResumeDue(int64_t frame, bool endOfFrame);
    /// Marks e stopped; its frames are freed now, or when the code running it returns.
    void Stop(Entry& e);
    /// Clears e's running mark, freeing its frames if it was stopped meanwhile.
    void EndRun(Entry& e);
    /// Ends the routine on an error from its body or its condition, logged once with the host's name.
    void Fail(Entry& e, const std::exception_ptr& error);
    static void Free(Entry& e);
    Entry* Find(uint64_t id) const;
    /// Drops stopped entries once no scheduler call is under way.
    void Compact();
    static uint64_t HostKey(Handle host);

    std::vector<std::unique_ptr<Entry>> entries_;  // in id order
    /// Each host's entries, so stopping a host's routines never walks anyone else's.
    std::unordered_map<uint64_t, std::vector<Entry*>> byHost_;
    uint64_t nextId_ = 1;
    size_t stoppedEntries_ = 0;  // stopped but not yet dropped
    int depth_ = 0;              // scheduler calls under way: entries are dropped only at zero
};

}  // namespace platform
