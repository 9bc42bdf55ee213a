// Counting frames off the engine's frame-end event.
#include "App/FrameTimer.h"

#include <chrono>
#include <ostream>

#include "engine/Engine.h"

namespace {

// Times frames from the engine's frame-end event: the constructor subscribes, each event moves the
// end marks, and Report prints their distance from the start marks. The engine must outlive the
// timer, because the destructor unsubscribes from it.
double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

FrameTimer::FrameTimer(engine::Engine& engine, std::ostream& out) : _engine(engine), _out(out) {
    _engine.FrameEnded.Add(this, &FrameTimer::FrameEnded);
}

FrameTimer::~FrameTimer() { _engine.FrameEnded.Remove(this, &FrameTimer::FrameEnded); }

void FrameTimer::FrameEnded() {
    ++_frames;
    if (_frames == 1) _out << "first-frame" << std::endl;  // flushed: the measure reads it as it comes
    // The clocks start as frame 10 ends, so a run of 25 frames reports 15.
    if (_frames == WarmUpFrames) {
        _startWall = WallSeconds();
        _startCpu = std::clock();
    }
    _endWall = WallSeconds();
    _endCpu = std::clock();
}

void FrameTimer::Report(std::ostream& out) const {
    if (_frames <= WarmUpFrames) return;
    out << "frame-stats frames=" << _frames - WarmUpFrames << " seconds=" << _endWall - _startWall
        << " cpu-seconds=" << static_cast<double>(_endCpu - _startCpu) / CLOCKS_PER_SEC << std::endl;
}
