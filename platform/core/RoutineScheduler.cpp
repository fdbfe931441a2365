#include "platform/core/RoutineScheduler.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/io/Log.h"
#include "platform/core/World.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    failed = true;
    try {
        throw;
    } catch (const std::exception& ex) {
        Log::Error(std::string("A routine stopped on an exception: ") + ex.what());
    } catch (...) {
        Log::Error("A routine stopped on an unknown exception");
    }
}

bool RoutineHandle::running() const {
    if (id == 0 || !World::HasCurrent()) return false;
    return World::Get().routines().IsRunning(*this);
}

namespace detail {

void BeginWait(Routine::Handle h, RoutineWait wait) {
    World& w = World::Get();
    wait.frame = w.frameCount();
    wait.beganInEndOfFrame = w.inEndOfFrame();
    h.promise().wait = std::move(wait);
}

double GameClock() { return World::Get().gameTime(); }
double RealClock() { return World::Get().realTime(); }

}  // namespace detail

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // By index: freeing a frame runs its locals' destructors, which may start routines.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        e.stopped = true;
        if (!e.running) Free(e);
    }
    std::erase_if(entries_, [](const auto& e) { return !e->running; });
}

void RoutineScheduler::Free(Entry& e) {
    for (auto it = e.stack.rbegin(); it != e.stack.rend(); ++it) it->destroy();
    e.stack.clear();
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
    RoutineHandle handle{e.id};
    Advance(e);
    return handle;
}

void RoutineScheduler::Advance(Entry& e) {
    e.running = true;
    while (!e.stopped && !e.stack.empty()) {
        Routine::Handle top = e.stack.back();
        top.promise().wait = {};
        top.resume();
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
    e.running = false;
    if (e.stopped || e.stack.empty()) {
        e.stopped = true;
        Free(e);
    }
}

bool RoutineScheduler::Ready(const Entry& e, int64_t frame, bool endOfFrame) const {
    const RoutineWait& w = e.stack.back().promise().wait;
    using K = RoutineWait::Kind;
    if (endOfFrame) {
        return w.kind == K::EndOfFrame && (w.frame < frame || !w.beganInEndOfFrame);
    }
    constexpr double kSlack = 1e-9;  // clocks are sums of frame deltas
    switch (w.kind) {
        case K::GameSeconds: return World::Get().gameTime() + kSlack >= w.deadline;
        case K::RealSeconds: return World::Get().realTime() + kSlack >= w.deadline;
        case K::NextFrame: return w.frame < frame;
        case K::Until: return w.until && w.until();
        case K::EndOfFrame: return false;
        default: return true;
    }
}

void RoutineScheduler::Pass(int64_t frame, bool endOfFrame) {
    frame_ = frame;
    ++passDepth_;
    // Routines started during the pass wait for the next one.
    size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.stack.empty()) continue;
        Component* host = e.host.get();
        if (!host || !host->gameObject().activeInHierarchy()) {
            e.stopped = true;
            Free(e);
            continue;
        }
        if (Ready(e, frame, endOfFrame)) Advance(e);
    }
    --passDepth_;
    Compact();
}

void RoutineScheduler::Tick(int64_t frame) { Pass(frame, false); }

void RoutineScheduler::TickEndOfFrame(int64_t frame) {
    inEndOfFrame_ = true;
    Pass(frame, true);
    inEndOfFrame_ = false;
}

void RoutineScheduler::Compact() {
    if (passDepth_ > 0) return;
    std::erase_if(entries_, [](const auto& e) { return e->stopped && !e->running; });
}

RoutineScheduler::Entry* RoutineScheduler::Find(uint64_t id) const {
    // Ids grow with the vector's order, so a binary search finds it.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::unique_ptr<Entry>& e, uint64_t v) { return e->id < v; });
    return it != entries_.end() && (*it)->id == id ? it->get() : nullptr;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* e = Find(handle.id);
    if (!e || e->stopped) return;
    e->stopped = true;
    if (!e->running) Free(*e);
}

void RoutineScheduler::StopAll(const Component& host) {
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = *entries_[i];
        if (e.stopped || e.host.get() != &host) continue;
        e.stopped = true;
        if (!e.running) Free(e);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    Entry* e = Find(handle.id);
    return e && !e->stopped;
}

size_t RoutineScheduler::count() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->stopped; });
}

}  // namespace platform
