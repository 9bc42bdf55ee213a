// Game time: frame and fixed-step deltas, scaled and real elapsed time, the time scale, frame count.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled seconds of this frame; inside FixedUpdate, the fixed step.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    // Scaled seconds since the start at the beginning of this frame; inside FixedUpdate, of this step.
    float Elapsed() const { return static_cast<float>(ElapsedAsDouble()); }
    double ElapsedAsDouble() const { return _inFixedStep ? _fixedTime : _time; }
    float UnscaledElapsed() const { return static_cast<float>(_unscaledTime); }
    // Wall seconds since the engine started, read at the beginning of this frame.
    float RealtimeSinceStartup() const { return static_cast<float>(_realtime); }
    double RealtimeSinceStartupAsDouble() const { return _realtime; }

    float TimeScale() const { return _timeScale; }
    // 0 freezes scaled time, deltaTime and fixed steps; negative scales count as 0.
    void SetTimeScale(float scale) { _timeScale = scale > 0.0f ? scale : 0.0f; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { if (seconds > 0.0f) _fixedDeltaTime = seconds; }
    // A frame's delta is never longer than this, so a stall does not run a storm of fixed steps.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    void SetMaximumDeltaTime(float seconds) { if (seconds > 0.0f) _maximumDeltaTime = seconds; }

    // Frames begun so far: 1 during the first frame.
    std::uint64_t FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }

private:
    friend class Engine;

    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    double _time = 0.0;
    double _unscaledTime = 0.0;
    double _fixedTime = 0.0;
    double _realtime = 0.0;
    float _timeScale = 1.0f;
    float _fixedDeltaTime = 0.02f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace engine
