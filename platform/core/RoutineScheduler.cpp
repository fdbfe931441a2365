#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/io/Log.h"

namespace platform {

bool RoutineHandle::running() const {
    if (id == 0 || !World::HasCurrent()) return false;
    return World::Get().routines().IsRunning(*this);
}

namespace detail {

void BeginWait(Routine::Handle h, RoutineWait wait) {
    World& w = World::Get();
    wait.frame = w.frameCount();
    wait.beganInEndOfFrame = w.inEndOfFrame();
    h.promise().wait = wait;
}

double GameClock() { return World::Get().gameTime(); }
double RealClock() { return World::Get().realTime(); }

}  // namespace detail

namespace {

/// Counts a scheduler call under way, on every way out of it.
class CallScope {
public:
    explicit CallScope(int& depth) : depth_(depth) { ++depth_; }
    ~CallScope() { --depth_; }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

private:
    int& depth_;
};

std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "an unknown exception";
    }
}

}  // namespace

RoutineScheduler::~RoutineScheduler() { Clear(); }

uint64_t RoutineScheduler::HostKey(Handle h) { return uint64_t(h.index) << 32 | h.generation; }

void RoutineScheduler::Clear() {
    {
        CallScope call(depth_);
        // By index: freeing a frame runs its locals' destructors, which may start routines.
        for (size_t i = 0; i < entries_.size(); ++i) Stop(*entries_[i]);
    }
    Compact();
}

void RoutineScheduler::Stop(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    ++stoppedEntries_;
    if (!e.running) Free(e);
}

void RoutineScheduler::EndRun(Entry& e) {
    e.running = false;
    if (e.stopped) Free(e);
}

void RoutineScheduler::Free(Entry& e) {
    // Taken out first: a destructor that stops this routine again then finds nothing to free.
    std::vector<Routine::Handle> stack = std::move(e.stack);
    e.stack.clear();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) it->destroy();
}

void RoutineScheduler::Fail(Entry& e, const std::exception_ptr& error) {
    Component* host = e.host.get();
    std::string where = host ? "\"" + host->gameObject().name() + "\"" : "a destroyed object";
    Log::Error("A routine on " + where + " stopped on an exception: " + Describe(error));
    Stop(e);
}

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
    if (!routine.valid()) return {};
    if (!host.gameObject().activeInHierarchy()) {
        Log::Warning("A routine cannot start on the inactive object \"" + host.gameObject().name() + "\"");
        return {};
    }
    auto entry = std::make_unique<Entry>();
    entry->id = nextId_++;
    entry->host = &host;
    entry->stack.push_back(routine.Release());
    Entry& e = *entry;
    entries_.push_back(std::move(entry));
    byHost_[HostKey(host.handle())].push_back(&e);
    RoutineHandle handle{e.id};
    CallScope call(depth_);
    RunToNextWait(e);
    return handle;
}

void RoutineScheduler::RunToNextWait(Entry& e) {
    e.running = true;
    while (!e.stopped && !e.stack.empty()) {
        Routine::Handle top = e.stack.back();
        top.promise().wait = {};
        top.resume();
        if (top.done() && top.promise().error) {
            Fail(e, top.promise().error);  // the parents do not go on as if it had succeeded
            break;
        }
        if (e.stopped) break;
        if (top.done()) {
            top.destroy();
            e.stack.pop_back();
            continue;  // the parent resumes at once
        }
        if (Routine::Handle child = std::exchange(top.promise().child, {})) {
            e.stack.push_back(child);
            continue;  // a nested routine runs at once up to its first wait
        }
        break;  // suspended on a wait
    }
    if (e.stack.empty()) Stop(e);  // finished
    EndRun(e);
}

bool RoutineScheduler::WaitIsOver(Entry& e, int64_t frame, bool endOfFrame) {
    const RoutineWait& w = e.stack.back().promise().wait;
    using K = RoutineWait::Kind;
    if (endOfFrame) {
        return w.kind == K::EndOfFrame && (w.frame < frame || !w.beganInEndOfFrame);
    }
    switch (w.kind) {
        case K::GameSeconds: return World::Get().gameTime() + World::kClockSlack >= w.deadline;
        case K::RealSeconds: return World::Get().realTime() + World::kClockSlack >= w.deadline;
        case K::NextFrame: return w.frame < frame;
        case K::EndOfFrame: return false;
        case K::Until: {
            // The condition is game code: it may stop this routine or destroy its host.
            bool over = false;
            e.running = true;
            try {
                over = w.until(w.untilWait);
            } catch (...) {
                Fail(e, std::current_exception());
            }
            EndRun(e);
            return over && !e.stopped;
        }
        default: return true;
    }
}

void RoutineScheduler::ResumeDue(int64_t frame, bool endOfFrame) {
    {
        CallScope call(depth_);
        // Routines started during the pass wait for the next one.
        const size_t n = entries_.size();
        for (size_t i = 0; i < n; ++i) {
            Entry& e = *entries_[i];
            if (e.stopped || e.running) continue;
            Component* host = e.host.get();
            if (!host || !host->gameObject().activeInHierarchy()) {
                Stop(e);
                continue;
            }
            if (WaitIsOver(e, frame, endOfFrame)) RunToNextWait(e);
        }
    }
    Compact();
}

void RoutineScheduler::Tick(int64_t frame) { ResumeDue(frame, false); }

void RoutineScheduler::TickEndOfFrame(int64_t frame) { ResumeDue(frame, true); }

void RoutineScheduler::Compact() {
    if (depth_ > 0 || stoppedEntries_ == 0) return;
    auto droppable = [](const Entry* e) { return e->stopped && !e->running; };
    // Out of the host index first, while every entry it points at is still alive.
    for (const auto& e : entries_) {
        if (!droppable(e.get())) continue;
        auto it = byHost_.find(HostKey(e->host.handle()));
        if (it == byHost_.end()) continue;
        std::erase_if(it->second, droppable);
        if (it->second.empty()) byHost_.erase(it);
    }
    std::erase_if(entries_, [&](const auto& e) { return droppable(e.get()); });
    stoppedEntries_ =
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return e->stopped; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    // Ids grow with the vector's order, so a binary search finds it.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e) return;
    CallScope call(depth_);
    Stop(*e);
}

void RoutineScheduler::StopAll(const Component& host) {
    auto it = byHost_.find(HostKey(host.handle()));
    if (it == byHost_.end()) return;
    CallScope call(depth_);  // keeps the list: entries leave the index only in Compact
    std::vector<Entry*>& list = it->second;
    // By index: freeing a frame may start routines, on this host too (they are stopped as well).
    for (size_t i = 0; i < list.size(); ++i) Stop(*list[i]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    Entry* e = Find(handle.id);
    return e && !e->stopped;
}

size_t RoutineScheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
}

}  // namespace platform
