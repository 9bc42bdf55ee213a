// Start-up and frame times for the frame-rate measure (bench/fps.py): the first frame is reported
// as it is shown; after a warm-up the remaining frames are timed by the wall clock and by the
// processor time of every thread of the process (a software renderer draws on threads of its own).
#pragma once

#include <ctime>
#include <iosfwd>

namespace engine {
class Engine;
}

class FrameTimer {
public:
    static constexpr int WarmUpFrames = 10;

    // Listens to the engine's frames until destroyed; out takes the first-frame line at once.
    FrameTimer(engine::Engine& engine, std::ostream& out);
    ~FrameTimer();
    FrameTimer(const FrameTimer&) = delete;
    FrameTimer& operator=(const FrameTimer&) = delete;

    // One line: the frames timed, their wall seconds and processor seconds; nothing timed, nothing said.
    void Report(std::ostream& out) const;

private:
    void FrameEnded();

    engine::Engine& _engine;
    std::ostream& _out;
    int _frames = 0;
    double _startWall = 0.0;
    std::clock_t _startCpu = 0;
    double _endWall = 0.0;
    std::clock_t _endCpu = 0;
};
