// The seam between the engine and the machine: window, input, audio device, wall time, drawing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/RenderFrame.h"
#include "engine/Vector.h"

namespace engine {

// Fills frames * 2 interleaved stereo samples in -1..1; runs on the audio device's own thread.
using AudioFill = std::function<void(float* interleavedStereo, int frames)>;

// The mouse pointer's look: a hand over what takes a click, an arrow elsewhere.
enum class CursorShape { Arrow, Hand };

struct ScreenRect {
    Vector2 Min;  // pixels from the bottom-left corner
    Vector2 Max;
};

class Platform {
public:
    virtual ~Platform() = default;

    // Appends what happened since the last call.
    virtual void PollEvents(std::vector<InputEvent>& events) = 0;
    // Monotonic seconds since the platform was made.
    virtual double RealTimeSeconds() = 0;
    // Window size in pixels, and the part of it not covered by notches or bars.
    virtual Vector2 ScreenSize() const = 0;
    virtual ScreenRect SafeArea() const = 0;
    // The current resolution of the display the window is on (the window's own size where that is unknown).
    virtual Vector2 DisplaySize() const { return ScreenSize(); }
    // Keeps the screen awake while the game runs (true) or lets it sleep (false).
    virtual void SetScreenSleep(bool allowed) = 0;

    // Draws a frame and shows it. Headless: nothing is drawn.
    virtual void Present(const RenderFrame& frame) = 0;
    // The last presented frame's pixels written as a PNG; false where nothing is drawn.
    virtual bool SaveScreenshot(const std::string& pngPath) = 0;

    // The device's rate (48000 in headless runs); 0 when no audio device could be opened.
    virtual int AudioSampleRate() const = 0;
    // Installs the mixer; the backend calls it from its audio thread (headless: from MixAudio).
    virtual void SetAudioFill(AudioFill fill) = 0;
    // While muted the device plays silence; the mixer still runs, so sounds keep their time.
    virtual void SetAudioMuted(bool muted) { (void)muted; }

    // A window on the whole display, or back at its windowed size. Without a window: never.
    virtual bool IsFullscreen() const { return false; }
    virtual void SetFullscreen(bool fullscreen) { (void)fullscreen; }
    // The size in window units (points) the window has when not fullscreen, to open at next time.
    virtual Vector2 WindowedSize() const { return ScreenSize(); }
    virtual void SetCursor(CursorShape shape) { (void)shape; }
};

// No window, no device: time advances only as the test or the headless run says.
class HeadlessPlatform final : public Platform {
public:
    explicit HeadlessPlatform(Vector2 screenSize = {1280.0f, 720.0f});

    void PollEvents(std::vector<InputEvent>& events) override;
    double RealTimeSeconds() override { return _realTime; }
    Vector2 ScreenSize() const override { return _screenSize; }
    ScreenRect SafeArea() const override { return _safeArea; }
    Vector2 DisplaySize() const override { return _displaySize ? *_displaySize : _screenSize; }
    void SetScreenSleep(bool allowed) override { _screenSleepAllowed = allowed; }
    void Present(const RenderFrame& frame) override;
    bool SaveScreenshot(const std::string&) override { return false; }
    int AudioSampleRate() const override { return 48000; }
    void SetAudioFill(AudioFill fill) override { _audioFill = std::move(fill); }
    void SetAudioMuted(bool muted) override { _audioMuted = muted; }
    bool IsFullscreen() const override { return _fullscreen; }
    void SetFullscreen(bool fullscreen) override { _fullscreen = fullscreen; }
    void SetCursor(CursorShape shape) override { _cursor = shape; }

    // For tests and headless runs.
    void Queue(const InputEvent& event) { _queued.push_back(event); }
    void AdvanceRealTime(double seconds) { _realTime += seconds; }
    void SetSafeArea(ScreenRect area) { _safeArea = area; }
    void SetDisplaySize(Vector2 size) { _displaySize = size; }
    bool ScreenSleepAllowed() const { return _screenSleepAllowed; }
    // Runs the mixer for that many frames, as a device would (silence while muted).
    std::vector<float> MixAudio(int frames);
    bool AudioMuted() const { return _audioMuted; }
    CursorShape Cursor() const { return _cursor; }
    const RenderFrame& LastFrame() const { return _lastFrame; }

private:
    Vector2 _screenSize;
    ScreenRect _safeArea;
    std::optional<Vector2> _displaySize;  // unset: the screen's size
    double _realTime = 0.0;
    bool _screenSleepAllowed = true;
    std::vector<InputEvent> _queued;
    AudioFill _audioFill;
    bool _audioMuted = false;
    bool _fullscreen = false;
    CursorShape _cursor = CursorShape::Arrow;
    RenderFrame _lastFrame;
};

struct WindowSettings {
    std::string Title = "Tubeline";
    int Width = 1280;
    int Height = 720;
    bool Fullscreen = false;  // on the whole display; Width and Height are the size to go back to
    bool VSync = true;        // frames wait for the display
    // Samples per pixel of the picture (0 or 1: none); none: 4 on a graphics card and none on a
    // software renderer, which pays for every sample of every pixel.
    std::optional<int> Multisampling = {};
};

// The SDL2 + OpenGL 3.3 window; defined in the engine_sdl library. Null, with one log line, when
// no window or GL context can be made.
std::unique_ptr<Platform> CreateWindowPlatform(const WindowSettings& settings);

}  // namespace engine
