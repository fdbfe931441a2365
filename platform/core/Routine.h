#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <utility>

namespace platform {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, Child };
    Kind kind = Kind::None;
    double deadline = 0;          // GameSeconds / RealSeconds: clock value to reach
    int64_t frame = 0;            // frame the wait began in
    bool beganInEndOfFrame = false;
    std::function<bool()> until;  // Until
};

/// A resumable routine: a C++20 coroutine that co_awaits waits. Start it on a host component.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // a nested routine to run before resuming
        bool failed = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Hands the coroutine frame to the scheduler.
    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return bool(handle_); }

    /// co_await a nested routine: it runs at once, and the caller resumes when it ends.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child; }
        void await_suspend(Handle parent) noexcept { parent.promise().child = child; }
        void await_resume() const noexcept {}
    };
    ChildAwaiter operator co_await() && { return ChildAwaiter{Release()}; }

private:
    Handle handle_;
};

/// A started routine; empty when nothing started. Stopping a finished one is harmless.
struct RoutineHandle {
    uint64_t id = 0;
    bool empty() const { return id == 0; }
    /// Still scheduled (not finished, not stopped).
    bool running() const;
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
/// Records a wait on the suspending routine; the scheduler reads it.
void BeginWait(Routine::Handle h, RoutineWait wait);
double GameClock();
double RealClock();
}  // namespace detail

/// Wait seconds of game (scaled) time. Reusable: each co_await waits the full length from then.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::GameSeconds;
        w.deadline = detail::GameClock() + seconds;
        detail::BeginWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

/// Wait seconds of real time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float seconds;
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    bool await_ready() const noexcept { return seconds <= 0; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::RealSeconds;
        w.deadline = detail::RealClock() + seconds;
        detail::BeginWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

/// Resume in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::NextFrame;
        detail::BeginWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

/// Resume at the end of the current frame, after every update.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::EndOfFrame;
        detail::BeginWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

/// Resume once the condition holds; tested now and then once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Until;
        w.until = condition;
        detail::BeginWait(h, std::move(w));
    }
    void await_resume() const noexcept {}
};

/// Resume once the condition stops holding.
inline WaitUntil WaitWhile(std::function<bool()> c) {
    return WaitUntil([c = std::move(c)] { return !c(); });
}

/// Resume once another started routine has ended.
inline WaitUntil WaitForRoutine(RoutineHandle other) {
    return WaitUntil([other] { return !other.running(); });
}

}  // namespace platform
