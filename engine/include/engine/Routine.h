// Timed routines as C++20 coroutines: waits on scaled time, real time, the next frame or another routine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;
class Routine;

namespace detail {
class RoutineScheduler;

// What a running routine is waiting for; shared by the scheduler and every handle to it.
struct RoutineState {
    enum class Wait : std::uint8_t { None, NextFrame, ScaledTime, RealTime, Routine, Until };

    std::coroutine_handle<> Handle;
    RoutineScheduler* Scheduler = nullptr;
    Behaviour* Owner = nullptr;  // null for routines the engine runs itself
    Wait Waiting = Wait::None;
    double WakeAt = 0.0;             // ScaledTime, RealTime
    std::uint64_t SuspendedFrame = 0;  // every wait lasts at least until the next frame
    std::shared_ptr<RoutineState> Awaited;  // Routine
    RoutineState* Waiter = nullptr;          // a routine waiting for this one to end
    const std::function<bool()>* Condition = nullptr;  // Until
    bool Running = false;
    bool StopRequested = false;
    bool Done = false;
};

// Returned by every co_await inside a Routine; the wait itself was recorded on the routine's state.
struct RoutineAwaiter {
    bool Ready = false;
    bool await_ready() const noexcept { return Ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
};
}  // namespace detail

// co_await WaitForSeconds{1.5f}: scaled time, so a time scale of 0 holds it. Make one and await it
// again and again; nothing is allocated per wait.
struct WaitForSeconds {
    float Seconds = 0.0f;
};
// co_await WaitForSecondsRealtime{1.5f}: wall time, unaffected by the time scale.
struct WaitForSecondsRealtime {
    float Seconds = 0.0f;
};
// co_await NextFrame{}: resumes in the next frame's routine pass.
struct NextFrame {};
// co_await WaitUntil{[&] { return ready; }}: checked once a frame, from the next frame on.
struct WaitUntil {
    std::function<bool()> Condition;
};

// Refers to a started routine; co_await it to wait for that routine's end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    // Finished, stopped, or never started.
    bool IsDone() const { return !_state || _state->Done; }
    bool IsRunning() const { return !IsDone(); }
    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const RoutineHandle& o) const { return _state == o._state; }

private:
    friend class detail::RoutineScheduler;
    friend class Routine;
    explicit RoutineHandle(std::shared_ptr<detail::RoutineState> state) : _state(std::move(state)) {}
    std::shared_ptr<detail::RoutineState> _state;
};

// The return type of a routine: Routine Blink() { while (true) { ...; co_await wait; } }
// It does nothing until started with Behaviour::StartCoroutine, then runs to its first co_await.
class Routine {
public:
    struct promise_type {
        detail::RoutineState* State = nullptr;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        detail::RoutineAwaiter await_transform(const WaitForSeconds& wait);
        detail::RoutineAwaiter await_transform(const WaitForSecondsRealtime& wait);
        detail::RoutineAwaiter await_transform(NextFrame);
        detail::RoutineAwaiter await_transform(const WaitUntil& wait);
        detail::RoutineAwaiter await_transform(const RoutineHandle& other);
        // A nested routine: started for the same owner, and waited for.
        detail::RoutineAwaiter await_transform(Routine&& nested);
    };

    Routine(Routine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

private:
    friend class detail::RoutineScheduler;
    explicit Routine(std::coroutine_handle<promise_type> h) : _handle(h) {}
    std::coroutine_handle<promise_type> Release() {
        auto h = _handle;
        _handle = nullptr;
        return h;
    }
    std::coroutine_handle<promise_type> _handle;
};

}  // namespace engine
