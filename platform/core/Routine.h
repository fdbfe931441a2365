#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace platform {

/// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until };
    Kind kind = Kind::None;
    double deadline = 0;  // GameSeconds / RealSeconds: clock value to reach
    int64_t frame = 0;    // frame the wait began in
    bool beganInEndOfFrame = false;
    bool (*until)(void* wait) = nullptr;  // Until: tests the condition held by the wait object
    void* untilWait = nullptr;            // ... which lives in the suspended frame until it resumes
};

/// A resumable routine: a C++20 coroutine that co_awaits waits. Start it on a host component.
///
/// GCC 12 destroys twice a lambda with captures that own something (a string, a shared pointer) or a
/// braced temporary written inside a co_await expression. WaitUntil and WaitWhile refuse that shape at
/// compile time; for a nested routine's arguments, build such values before the co_await.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        /// A nested routine awaited but not yet taken over by the scheduler: it dies with this frame.
        std::coroutine_handle<promise_type> child;
        /// What the body threw; the scheduler reports it and ends the whole routine.
        std::exception_ptr error;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type() {
            if (child) child.destroy();
        }

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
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

    /// co_await a nested routine: it runs at once, and the caller resumes when it ends. If it throws,
    /// the whole routine ends.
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

/// Suspends until test(wait) holds; wait is the object holding the condition, alive in the frame.
struct ConditionAwaiter {
    void* wait;
    bool (*test)(void* wait);
    bool await_ready() const { return test(wait); }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::Until;
        w.until = test;
        w.untilWait = wait;
        BeginWait(h, w);
    }
    void await_resume() const noexcept {}
};

/// WaitUntil and WaitWhile: the condition is kept in the wait object and tested in place, never copied.
template <class Condition, bool kResumeWhen>
class ConditionWait {
public:
    static_assert(std::is_invocable_r_v<bool, Condition&>,
                  "a wait condition is called with no arguments and returns bool");

    explicit ConditionWait(Condition condition) : condition_(std::move(condition)) {}

    /// A named wait: it may be awaited again and again.
    ConditionAwaiter operator co_await() & { return {this, &Test}; }
    /// A temporary wait, written inside the co_await.
    ConditionAwaiter operator co_await() && {
        static_assert(
            std::is_trivially_copyable_v<Condition>,
            "a temporary wait must not own memory: GCC 12 destroys twice what a lambda inside co_await "
            "captures by value (a string, a shared_ptr, a std::function). Name the wait first, "
            "`WaitUntil wait([s] { ... }); co_await wait;`, or capture by reference or pointer.");
        return {this, &Test};
    }

private:
    static bool Test(void* self) {
        return bool(static_cast<ConditionWait*>(self)->condition_()) == kResumeWhen;
    }

    Condition condition_;
};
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
        detail::BeginWait(h, w);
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
        detail::BeginWait(h, w);
    }
    void await_resume() const noexcept {}
};

/// Resume in the next frame's routine pass.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::NextFrame;
        detail::BeginWait(h, w);
    }
    void await_resume() const noexcept {}
};

/// Resume at the end of the current frame, after every update.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const {
        RoutineWait w;
        w.kind = RoutineWait::Kind::EndOfFrame;
        detail::BeginWait(h, w);
    }
    void await_resume() const noexcept {}
};

/// Resume once the condition holds; tested now and then once per frame.
/// `co_await WaitUntil([this] { return ready_; });`
template <class Condition>
class WaitUntil : public detail::ConditionWait<Condition, true> {
public:
    explicit WaitUntil(Condition condition) : detail::ConditionWait<Condition, true>(std::move(condition)) {}
};

/// Resume once the condition stops holding.
template <class Condition>
class WaitWhile : public detail::ConditionWait<Condition, false> {
public:
    explicit WaitWhile(Condition condition) : detail::ConditionWait<Condition, false>(std::move(condition)) {}
};

/// Resume once another started routine has ended.
inline auto WaitForRoutine(RoutineHandle other) {
    return WaitUntil([other] { return !other.running(); });
}

}  // namespace platform
