// The desktop platform: an SDL2 window with an OpenGL 3.3 core context, its input (game controllers
// too), its audio device, fullscreen and the pointer's look.
#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/sdl/SdlInput.h"

namespace engine {
namespace {

// A size kept from a larger screen (another monitor, a lower resolution now) would open the window
// partly off this one, out of reach of its own borders.
SDL_Point FitOnTheScreen(int width, int height) {
    SDL_Rect usable;
    // The usable bounds leave out the desktop's own bars. If SDL cannot tell them, the requested
    // size is used as it is.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return {width, height};
    if (width <= usable.w && height <= usable.h) return {width, height};
    // Each side is limited by itself, so the shape may change: 2560x1000 on a usable 1920x1040
    // opens at 1920x1000.
    const SDL_Point fitted{std::min(width, usable.w), std::min(height, usable.h)};
    Log::Info("The window's " + std::to_string(width) + "x" + std::to_string(height) + " is larger than the screen's " +
              std::to_string(usable.w) + "x" + std::to_string(usable.h) + "; it opens at " +
              std::to_string(fitted.x) + "x" + std::to_string(fitted.y));
    return fitted;
}

// One window with its GL context, input and sound. Open is called once, before anything else, and
// may stop halfway; the destructor then undoes just what was reached. After that the owner polls
// events and presents frames. SDL calls AudioCallback on its audio thread, so _fill is changed
// only under the device lock and _audioMuted is atomic.
class SdlPlatform final : public Platform {
public:
    ~SdlPlatform() override {
        // The device closes first because its callback uses this object and _fill; once the call
        // returns, the callback no longer runs.
        if (_audioDevice != 0) SDL_CloseAudioDevice(_audioDevice);
        for (SDL_GameController* controller : _controllers) SDL_GameControllerClose(controller);
        if (_handCursor) SDL_FreeCursor(_handCursor);
        // Freeing GL objects needs their context current, so the renderer goes after this call and
        // before the context is deleted. The window outlives the context made for it.
        if (_context) SDL_GL_MakeCurrent(_window, _context);
        _renderer.reset();
        if (_context) SDL_GL_DeleteContext(_context);
        if (_window) SDL_DestroyWindow(_window);
        // Subsystems are counted, so another platform in the process keeps its own.
        if (_audioStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        if (_controllersStarted) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        if (_videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }

    bool Open(const WindowSettings& settings) {
        // SDL keeps the screen awake by default. Both hints are read as video starts, so they have
        // to come before SDL_Init.
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_WINDOWS_DPI_AWARENESS, "permonitorv2");  // real pixels on scaled desktops
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            Log::Warning(std::string("No display could be opened (") + SDL_GetError() +
                         "); run with --headless to play without a window");
            return false;
        }
        // Set as soon as SDL_Init succeeds, so that the destructor also shuts video down when a
        // later step returns false.
        _videoStarted = true;
        // When the desktop turns SDL away it falls back to drawing where nobody sees it; unless asked
        // for, that is no window at all.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        const char* asked = std::getenv("SDL_VIDEODRIVER");
        // With SDL_VIDEODRIVER=dummy in the environment the dummy driver is accepted; with the
        // variable unset, the same driver counts as a failure.
        if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
            Log::Warning("No display could be opened (SDL has only its \"" + driver +
                         "\" video driver); run with --headless to play without a window");
            return false;
        }
        // SDL reads these attributes when it makes the window and the context, so they must be set
        // before both.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
        SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
        const SDL_Point size = FitOnTheScreen(settings.Width, settings.Height);
        // Kept even when the window starts fullscreen, so that SetFullscreen(false) has a size to
        // return to.
        _windowedSize = {static_cast<float>(size.x), static_cast<float>(size.y)};
        _window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                       (settings.Fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0));
        if (!_window) {
            Log::Warning(std::string("No window could be made (") + SDL_GetError() +
                         "); run with --headless to play without a window");
            return false;
        }
        _context = SDL_GL_CreateContext(_window);
        if (!_context) {
            Log::Warning(std::string("No OpenGL 3.3 context could be made (") + SDL_GetError() +
                         "); run with --headless to play without a window");
            return false;
        }
        SDL_GL_MakeCurrent(_window, _context);
        // The swap interval belongs to the current context, so this follows SDL_GL_MakeCurrent. A
        // refusal is logged only if vsync was wanted, and it does not stop the start.
        if (SDL_GL_SetSwapInterval(settings.VSync ? 1 : 0) != 0 && settings.VSync)
            Log::Info(std::string("No vsync: ") + SDL_GetError());
        _renderer = std::make_unique<sdl::GlRenderer>(settings.Multisampling);
        if (!_renderer->Ready()) {
            Log::Warning("The OpenGL renderer could not start; run with --headless to play without a window");
            return false;
        }
        // Fills in the drawable size and the translator's scales before the first event or frame
        // needs them.
        UpdateSizes();
        _start = SDL_GetPerformanceCounter();
        // Sound is optional: OpenAudio reports its own failure by a warning, and Open goes on.
        OpenAudio();
        // Controllers are a bonus: without them the game plays on keys, mouse and touch.
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
            _controllersStarted = true;
        else
            Log::Info(std::string("No game controllers (") + SDL_GetError() + ")");
        return true;
    }

    // Drains SDL's queue and appends to the list without clearing it. Window and controller-device
    // events are handled here because they change the platform's own state; the rest goes to the
    // translator.
    void PollEvents(std::vector<InputEvent>& events) override {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_WINDOWEVENT) {
                WindowEvent(event.window, events);
                continue;
            }
            // SDL also sends an added event for each controller already plugged in when its
            // subsystem starts, which is why Open does not look for them.
            if (event.type == SDL_CONTROLLERDEVICEADDED || event.type == SDL_CONTROLLERDEVICEREMOVED) {
                ControllerAddedOrRemoved(event.cdevice, events);
                continue;
            }
            _input.Translate(event, events);
        }
    }

    double RealTimeSeconds() override {
        // The ticks are subtracted as integers before the conversion, which keeps the small
        // differences exact however large the counter is.
        return static_cast<double>(SDL_GetPerformanceCounter() - _start) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    Vector2 ScreenSize() const override { return _drawable; }
    ScreenRect SafeArea() const override { return {{0.0f, 0.0f}, _drawable}; }
    Vector2 DisplaySize() const override {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(_window);
        // Falls back to the drawable size when the display or its mode cannot be read.
        if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.w <= 0) return _drawable;
        return {static_cast<float>(mode.w), static_cast<float>(mode.h)};
    }

    void SetScreenSleep(bool allowed) override {
        if (allowed)
            SDL_EnableScreenSaver();
        else
            SDL_DisableScreenSaver();
    }

    void Present(const RenderFrame& frame) override {
        SDL_GL_MakeCurrent(_window, _context);  // another window of the process may have had it
        // Read again for each frame, so that drawing uses the window's size as it is now, not as
        // of the last event.
        UpdateSizes();
        _renderer->Draw(frame, static_cast<int>(_drawable.x), static_cast<int>(_drawable.y));
        SDL_GL_SwapWindow(_window);
        // The frame and its size are stored together, so a screenshot taken after a resize still
        // has the size at which the frame was shown.
        _lastFrame = frame;
        _lastSize = _drawable;
    }

    bool SaveScreenshot(const std::string& pngPath) override {
        if (!_lastFrame) {
            Log::Warning("Screenshot: nothing has been shown yet, so " + pngPath + " is not written");
            return false;
        }
        // SaveScreenshot may come long after Present, when another context could be current.
        SDL_GL_MakeCurrent(_window, _context);
        return _renderer->SaveScreenshot(*_lastFrame, static_cast<int>(_lastSize.x), static_cast<int>(_lastSize.y),
                                         pngPath);
    }

    int AudioSampleRate() const override { return _audioRate; }
    // Relaxed order is enough because the flag stands alone: the audio thread reads no other data
    // on the strength of it.
    void SetAudioMuted(bool muted) override { _audioMuted.store(muted, std::memory_order_relaxed); }

    bool IsFullscreen() const override { return (SDL_GetWindowFlags(_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0; }
    void SetFullscreen(bool fullscreen) override {
        // Desktop fullscreen covers the screen at its present resolution and does not switch the
        // display mode.
        if (SDL_SetWindowFullscreen(_window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            Log::Warning(std::string("The window cannot go ") + (fullscreen ? "fullscreen" : "back to a window") + " (" +
                         SDL_GetError() + ")");
            return;
        }
        // Without a window manager SDL goes on believing the window has the screen's size after it has shrunk back,
        // and the game would draw past its edges; setting the size again puts SDL right.
        if (!fullscreen) SDL_SetWindowSize(_window, static_cast<int>(_windowedSize.x), static_cast<int>(_windowedSize.y));
    }
    Vector2 WindowedSize() const override { return _windowedSize; }

    void SetCursor(CursorShape shape) override {
        // Cursors are fetched at first use and then kept. Only the hand is created here, so only
        // the hand is freed in the destructor.
        if (shape == CursorShape::Hand && !_handCursor) _handCursor = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
        if (shape == CursorShape::Arrow && !_arrowCursor) _arrowCursor = SDL_GetDefaultCursor();
        SDL_Cursor* cursor = shape == CursorShape::Hand ? _handCursor : _arrowCursor;
        // If SDL could not supply the cursor, the one showing now stays.
        if (cursor) SDL_SetCursor(cursor);
    }

    void SetAudioFill(AudioFill fill) override {
        // The lock holds the callback off while _fill is replaced, so it cannot call a half-moved
        // function. Once this returns, the audio thread no longer runs the old fill. Without a
        // device there is no callback to hold off.
        if (_audioDevice != 0) SDL_LockAudioDevice(_audioDevice);
        _fill = std::move(fill);
        if (_audioDevice != 0) SDL_UnlockAudioDevice(_audioDevice);
    }

private:
    void WindowEvent(const SDL_WindowEvent& window, std::vector<InputEvent>& events) {
        InputEvent e;
        switch (window.event) {
            // One resize by the user can bring both events. The second finds the drawable size
            // unchanged and so adds nothing to the list.
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESIZED: {
                const Vector2 before = _drawable;
                UpdateSizes();
                // Fullscreen and maximised sizes are not remembered, so _windowedSize stays what
                // the window should return to.
                if ((SDL_GetWindowFlags(_window) & (SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_MAXIMIZED)) == 0) {
                    int w = 0;
                    int h = 0;
                    SDL_GetWindowSize(_window, &w, &h);
                    _windowedSize = {static_cast<float>(w), static_cast<float>(h)};
                }
                // This comes after _windowedSize is stored, so the windowed size is kept even when
                // no event is sent.
                if (before.x == _drawable.x && before.y == _drawable.y) return;
                e.Type = InputEventType::WindowResized;
                e.Position = _drawable;
                break;
            }
            case SDL_WINDOWEVENT_FOCUS_GAINED: e.Type = InputEventType::FocusGained; break;
            case SDL_WINDOWEVENT_FOCUS_LOST: e.Type = InputEventType::FocusLost; break;
            default: return;
        }
        events.push_back(e);
    }

    // Opens a controller when it is added, since SDL sends button and axis events only for opened
    // ones. On removal it closes the matching one and lets go of its input.
    void ControllerAddedOrRemoved(const SDL_ControllerDeviceEvent& device, std::vector<InputEvent>& events) {
        if (device.type == SDL_CONTROLLERDEVICEADDED) {
            // Added carries the device index; removed, the instance id.
            if (SDL_GameController* controller = SDL_GameControllerOpen(device.which)) {
                _controllers.push_back(controller);
                const char* name = SDL_GameControllerName(controller);
                Log::Info(std::string("Game controller: ") + (name ? name : "unnamed"));
            }
            return;
        }
        for (auto it = _controllers.begin(); it != _controllers.end(); ++it) {
            // The list holds only controllers that opened, so the removal of one that failed to
            // open matches nothing and adds no events.
            if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != device.which) continue;
            SDL_GameControllerClose(*it);
            // Erasing ends the iterator's validity, so the loop must be left right after.
            _controllers.erase(it);
            sdl::InputTranslator::ReleaseController(events);
            return;
        }
    }

    // Reads points and pixels together and passes both to the translator, because the pointer's
    // scale is their ratio: 1600 pixels over 800 points gives 2. Needs a window.
    void UpdateSizes() {
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(_window, &w, &h);
        int dw = 0;
        int dh = 0;
        SDL_GL_GetDrawableSize(_window, &dw, &dh);
        _drawable = {static_cast<float>(dw), static_cast<float>(dh)};
        _input.SetSizes({static_cast<float>(w), static_cast<float>(h)}, _drawable);
    }

    void OpenAudio() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("No audio device (") + SDL_GetError() + "); the game plays silent");
            return;
        }
        _audioStarted = true;
        SDL_AudioSpec want{};
        // Asks for 48000 stereo frames a second in blocks of 1024, about 21 ms each at that rate.
        want.freq = 48000;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = 1024;
        want.callback = &SdlPlatform::AudioCallback;
        // The callback gets a raw pointer, so the platform must stay at one address while the
        // device is open; CreateWindowPlatform keeps it on the heap.
        want.userdata = this;
        SDL_AudioSpec have{};
        // SDL converts format and channels for us; only the rate is taken as the device gives it.
        _audioDevice = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
        if (_audioDevice == 0) {
            Log::Warning(std::string("No audio device (") + SDL_GetError() + "); the game plays silent");
            return;
        }
        // The device may run at another rate than asked, so its answer is kept; AudioSampleRate
        // stays 0 when no device opened.
        _audioRate = have.freq;
        // SDL opens devices paused; the callback starts with this call.
        SDL_PauseAudioDevice(_audioDevice, 0);
    }

    static void AudioCallback(void* userdata, Uint8* stream, int length) {
        auto* self = static_cast<SdlPlatform*>(userdata);
        auto* samples = reinterpret_cast<float*>(stream);
        // A frame is two floats, 8 bytes, so a block of 8192 bytes holds 1024 frames.
        const int frames = length / static_cast<int>(sizeof(float) * 2);
        // Silence comes first, so the block is well defined when no fill is set or the fill writes
        // only part of it.
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
        if (self->_fill) self->_fill(samples, frames);
        // Muting wipes the block after the fill has run, so the fill goes on being called at the
        // usual pace while nothing is heard.
        if (self->_audioMuted.load(std::memory_order_relaxed)) SDL_memset(stream, 0, static_cast<std::size_t>(length));
    }

    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
    std::unique_ptr<sdl::GlRenderer> _renderer;
    sdl::InputTranslator _input;
    Vector2 _drawable;
    // The frame last shown, kept for a screenshot of it.
    std::optional<RenderFrame> _lastFrame;
    Vector2 _lastSize;
    Uint64 _start = 0;
    // 0 is never a valid id from SDL_OpenAudioDevice, so it stands for no device.
    SDL_AudioDeviceID _audioDevice = 0;
    int _audioRate = 0;
    // Called on the audio thread; SetAudioFill replaces it under the device lock.
    AudioFill _fill;
    std::atomic<bool> _audioMuted{false};
    bool _videoStarted = false;
    bool _audioStarted = false;
    bool _controllersStarted = false;
    std::vector<SDL_GameController*> _controllers;
    SDL_Cursor* _handCursor = nullptr;
    SDL_Cursor* _arrowCursor = nullptr;  // SDL's own; not freed
    Vector2 _windowedSize;
};

}  // namespace

std::unique_ptr<Platform> CreateWindowPlatform(const WindowSettings& settings) {
    auto platform = std::make_unique<SdlPlatform>();
    // On failure the half-opened platform is destroyed here, its destructor releasing what Open
    // had started, and the caller gets null.
    if (!platform->Open(settings)) return nullptr;
    return platform;
}

}  // namespace engine
