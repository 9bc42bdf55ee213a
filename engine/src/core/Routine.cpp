// What each co_await inside a routine records as the wait, and owning a not-yet-started routine.
#include "engine/Routine.h"

#include "core/RoutineScheduler.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

namespace {

// Turns the operand of each co_await into a record on the routine's state, which the scheduler's
// Ready checks later. The await_transform overloads fill in the deadline, condition or awaited
// routine, and Suspend adds the kind of wait and the current frame. An operand that is already
// satisfied returns {true} and records no wait. A Routine owns its coroutine frame until Start
// releases the handle.
detail::RoutineAwaiter Suspend(detail::RoutineState* state, detail::RoutineState::Wait wait) {
    state->Waiting = wait;
    state->SuspendedFrame = state->Scheduler->Clock().FrameCount();
    return {false};
}

}  // namespace

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (_handle) _handle.destroy();
        _handle = o._handle;
        // Emptied so that only one Routine destroys the frame.
        o._handle = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

void Routine::promise_type::unhandled_exception() noexcept {
    Log::Warning("A routine ended with an exception");
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitForSeconds& wait) {
    // With 10.0 seconds elapsed and a wait of 2.5, WakeAt is 12.5. Ready also demands a later
    // frame, so a wait of zero still lasts until the next one.
    State->WakeAt = State->Scheduler->Clock().ElapsedAsDouble() + static_cast<double>(wait.Seconds);
    return Suspend(State, detail::RoutineState::Wait::ScaledTime);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitForSecondsRealtime& wait) {
    State->WakeAt = State->Scheduler->Clock().RealtimeSinceStartupAsDouble() + static_cast<double>(wait.Seconds);
    return Suspend(State, detail::RoutineState::Wait::RealTime);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(NextFrame) {
    return Suspend(State, detail::RoutineState::Wait::NextFrame);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const WaitUntil& wait) {
    if (!wait.Condition || wait.Condition()) return {true};
    // Only a pointer is kept. The operand lives in the suspended coroutine's frame, and Resume
    // clears the pointer before the routine goes on.
    State->Condition = &wait.Condition;
    return Suspend(State, detail::RoutineState::Wait::Until);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(const RoutineHandle& other) {
    if (other.IsDone()) return {true};
    State->Awaited = other._state;
    // There is one Waiter slot, for the routine Tick continues in the same pass; further waiters
    // are picked up when Ready sees Awaited done.
    if (other._state->Waiter == nullptr) other._state->Waiter = State;
    return Suspend(State, detail::RoutineState::Wait::Routine);
}

detail::RoutineAwaiter Routine::promise_type::await_transform(Routine&& nested) {
    // Start runs the nested routine up to its first wait at once, so one that never waits is done
    // here and costs no frame. Sharing the owner lets StopAllOwnedBy reach both.
    const RoutineHandle handle = State->Scheduler->Start(std::move(nested), State->Owner);
    return await_transform(handle);
}

}  // namespace engine
