// Runs routines: resumes each one whose wait is over, once per frame, and stops them on request.
#pragma once

#include <memory>
#include <vector>

#include "engine/Routine.h"

namespace engine {

class Time;

namespace detail {

class RoutineScheduler {
public:
    explicit RoutineScheduler(const Time& time) : _time(time) {}
    ~RoutineScheduler();

    RoutineHandle Start(Routine routine, Behaviour* owner);
    void Stop(const RoutineHandle& handle, const Behaviour* onlyIfOwnedBy = nullptr);
    void StopAllOwnedBy(Behaviour& owner);
    void StopAll();
    // The routine pass of a frame.
    void Tick();

    const Time& Clock() const { return _time; }
    int RunningCount() const;

private:
    bool Ready(const RoutineState& state) const;
    void Resume(RoutineState& state);
    void Stop(RoutineState& state);
    void Finish(RoutineState& state);

    const Time& _time;
    std::vector<std::shared_ptr<RoutineState>> _routines;
    bool _anyFinished = false;
};

}  // namespace detail
}  // namespace engine
