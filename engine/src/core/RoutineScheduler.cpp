// The routine pass: wake conditions, resuming, finishing and stopping coroutines.
#include "core/RoutineScheduler.h"

#include <algorithm>

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine::detail {

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
    const auto handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_shared<RoutineState>();
    state->Handle = handle;
    state->Scheduler = this;
    state->Owner = owner;
    handle.promise().State = state.get();
    if (owner != nullptr) ++owner->_routineCount;
    _routines.push_back(state);
    Resume(*state);
    return RoutineHandle(state);
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Behaviour* onlyIfOwnedBy) {
    if (!handle._state) return;
    if (onlyIfOwnedBy != nullptr && handle._state->Owner != onlyIfOwnedBy) return;
    Stop(*handle._state);
}

void RoutineScheduler::StopAllOwnedBy(Behaviour& owner) {
    if (owner._routineCount == 0) return;
    for (std::size_t i = 0; i < _routines.size(); ++i) {
        RoutineState& s = *_routines[i];
        if (s.Owner == &owner && !s.Done) Stop(s);
    }
}

void RoutineScheduler::StopAll() {
    // Finishing a routine frees its frame, which may hold handles to others: go until none is left.
    for (std::size_t i = 0; i < _routines.size(); ++i) Stop(*_routines[i]);
    _routines.clear();
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(_routines.begin(), _routines.end(), [](const auto& s) { return !s->Done; }));
}

bool RoutineScheduler::Ready(const RoutineState& s) const {
    if (_time.FrameCount() <= s.SuspendedFrame) return false;
    switch (s.Waiting) {
        case RoutineState::Wait::None:
        case RoutineState::Wait::NextFrame: return true;
        case RoutineState::Wait::ScaledTime: return _time.ElapsedAsDouble() >= s.WakeAt;
        case RoutineState::Wait::RealTime: return _time.RealtimeSinceStartupAsDouble() >= s.WakeAt;
        case RoutineState::Wait::Routine: return !s.Awaited || s.Awaited->Done;
        case RoutineState::Wait::Until: return s.Condition == nullptr || !*s.Condition || (*s.Condition)();
    }
    return true;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass have run their first part already; they wait for later.
    const std::size_t count = _routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        RoutineState& s = *_routines[i];
        if (s.Done || s.Running || !Ready(s)) continue;
        Resume(s);
        // The routine waiting for this one goes on in the same pass, as if the two were one.
        for (RoutineState* w = &s; w->Done && w->Waiter != nullptr;) {
            RoutineState* next = w->Waiter;
            w->Waiter = nullptr;
            if (next->Done || next->Running || next->Awaited.get() != w || !Ready(*next)) break;
            Resume(*next);
            w = next;
        }
    }
    if (_anyFinished) {
        _anyFinished = false;
        std::erase_if(_routines, [](const auto& s) { return s->Done; });
    }
}

void RoutineScheduler::Resume(RoutineState& s) {
    s.Running = true;
    s.Waiting = RoutineState::Wait::None;
    if (s.Awaited && s.Awaited->Waiter == &s) s.Awaited->Waiter = nullptr;
    s.Awaited.reset();
    s.Condition = nullptr;
    s.Handle.resume();
    s.Running = false;
    if (s.StopRequested || s.Handle.done()) Finish(s);
}

void RoutineScheduler::Stop(RoutineState& s) {
    if (s.Done) return;
    // A routine cannot free its own frame while it runs; it ends at its next co_await.
    if (s.Running) {
        s.StopRequested = true;
        return;
    }
    Finish(s);
}

void RoutineScheduler::Finish(RoutineState& s) {
    if (s.Done) return;
    s.Done = true;
    _anyFinished = true;
    if (s.Owner != nullptr) {
        --s.Owner->_routineCount;
        s.Owner = nullptr;
    }
    if (s.Awaited && s.Awaited->Waiter == &s) s.Awaited->Waiter = nullptr;
    s.Awaited.reset();
    s.Condition = nullptr;
    const auto handle = s.Handle;
    s.Handle = nullptr;
    if (handle) handle.destroy();
}

}  // namespace engine::detail
