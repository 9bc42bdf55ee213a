// The window platform's audio device, its refusal without a display, and its input translation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <fstream>
#include <mutex>

#include "engine/Log.h"
#include "platform/sdl/SdlInput.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

// Power of one frequency in the samples (Goertzel), per sample.
double PowerAt(const std::vector<float>& mono, double frequency, int rate) {
    // The coefficient is twice the cosine of the phase step per sample, so the frequency and the
    // rate must be in the same unit.
    const double k = 2.0 * std::cos(2.0 * 3.14159265358979 * frequency / rate);
    double s1 = 0.0;
    double s2 = 0.0;
    for (const float x : mono) {
        // A two-term resonator: each sample is added to a state that rings at the wanted
        // frequency, so that frequency builds up while others largely cancel.
        const double s = x + k * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    // Dividing by the square of the count makes the result independent of length: a sine of
    // amplitude A gives about A * A / 4. The samples must not be empty, or this is zero divided by
    // zero.
    return (s1 * s1 + s2 * s2 - k * s1 * s2) / static_cast<double>(mono.size() * mono.size());
}

TEST(AudioDeviceTest, ToneFromTheFillReachesTheDevice) {
    const auto file = TempDir() / "tone.raw";
    // A file left by an earlier run could otherwise be read as this run's output.
    std::filesystem::remove(file);
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    auto platform = CreateWindowPlatform({"audio test", 64, 64});
    if (!platform) GTEST_SKIP() << "no display";
    const int rate = platform->AudioSampleRate();
    ASSERT_GT(rate, 0);

    std::mutex mutex;
    std::condition_variable enough;
    long long produced = 0;
    double phase = 0.0;
    // SDL calls this on its audio thread. The phase is used only in here, while the frame count is
    // shared with the waiting test and so is changed under the mutex.
    platform->SetAudioFill([&](float* out, int frames) {
        for (int i = 0; i < frames; ++i) {
            const float v = 0.5f * static_cast<float>(std::sin(phase));
            // The phase carries over from one buffer to the next, so the sine has no jumps at
            // buffer edges that would spread power to other frequencies. At 48000 Hz a step is
            // about 0.0576 radians.
            phase += 2.0 * 3.14159265358979 * 440.0 / rate;
            out[2 * i] = v;
            out[2 * i + 1] = v;
        }
        std::lock_guard lock(mutex);
        produced += frames;
        enough.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        // The bound only guards against a device that never asks; it does not pace the test.
        ASSERT_TRUE(enough.wait_for(lock, std::chrono::seconds(30), [&] { return produced >= rate / 2; }));
    }
    platform.reset();  // closes the device and its file

    std::ifstream in(file, std::ios::binary);
    std::vector<float> stereo(std::filesystem::file_size(file) / sizeof(float));
    in.read(reinterpret_cast<char*>(stereo.data()), static_cast<std::streamsize>(stereo.size() * sizeof(float)));
    // The file holds raw interleaved floats, two per frame, so half a second of sound is rate / 2
    // frames times two values.
    ASSERT_GE(stereo.size(), static_cast<std::size_t>(rate / 2) * 2);

    std::vector<float> left;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        EXPECT_EQ(stereo[i], stereo[i + 1]) << "both channels carry the tone";
        left.push_back(stereo[i]);
        // Half a second holds 220 whole cycles of 440 Hz, 440 of 880 Hz and 150 of 300 Hz, so the
        // tone leaks next to nothing into the two frequencies it is compared with.
        if (left.size() >= static_cast<std::size_t>(rate / 2)) break;
    }
    const double tone = PowerAt(left, 440.0, rate);
    // The margin leaves room for some silence at the start: power falls with the square of the
    // sounding share, so about 89 percent of the samples must carry the tone.
    EXPECT_GT(tone, 0.05);  // a 0.5 sine gives 0.0625
    EXPECT_GT(tone, 100.0 * PowerAt(left, 880.0, rate));
    EXPECT_GT(tone, 100.0 * PowerAt(left, 300.0, rate));
}

TEST(WindowPlatformDeathTest, WithoutADisplayItSuggestsHeadless) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, so no display is already open
    // The exit code is turned round: the child exits with 0 when no platform was made. Its error
    // output must also mention the option. The environment changes stay in the child process.
    EXPECT_EXIT(
        {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::setenv("SDL_VIDEODRIVER", "x11", 1);
            const bool made = CreateWindowPlatform({}) != nullptr;
            std::exit(made ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "--headless");
}

// The two children read the exit code in opposite ways: in the first, 0 means that no platform was
// made, in the second that one was.
TEST(WindowPlatformDeathTest, AnInvisibleFallbackIsNoWindowUnlessAskedFor) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // With no desktop to reach, SDL falls back to its offscreen driver: nothing a player would see.
    EXPECT_EXIT(
        {
            ::unsetenv("DISPLAY");
            ::unsetenv("WAYLAND_DISPLAY");
            ::unsetenv("SDL_VIDEODRIVER");
            std::exit(CreateWindowPlatform({}) != nullptr ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "--headless");
    // Asked for by name, it is what was wanted.
    EXPECT_EXIT(
        {
            ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::exit(CreateWindowPlatform({}) != nullptr ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The device id defaults to an ordinary mouse; SDL_TOUCH_MOUSEID marks a mouse event that SDL made
// from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.x = x;
    e.button.y = y;
    e.button.button = button;
    e.button.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, measured from the top left.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

TEST(InputTranslatorTest, MousePositionsAreDrawablePixelsFromTheBottomLeft) {
    sdl::InputTranslator input;
    input.SetSizes({640.0f, 360.0f}, {1280.0f, 720.0f});  // a high-DPI screen at twice the points
    std::vector<InputEvent> events;
    // Points are doubled to pixels and y is flipped: (10, 0) becomes x = 20 and y = 720 - 0 = 720,
    // the top edge.
    input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 0, SDL_BUTTON_LEFT), events);
    // SDL numbers the right button 3, but the game's number for it is 1. The y of 360 is the
    // bottom edge, so it becomes 720 - 720 = 0.
    input.Translate(MouseButton(SDL_MOUSEBUTTONUP, 320, 360, SDL_BUTTON_RIGHT), events);
    SDL_Event move{};
    move.type = SDL_MOUSEMOTION;
    move.motion.x = 100;
    move.motion.y = 60;
    input.Translate(move, events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Type, InputEventType::MouseButtonDown);
    EXPECT_EQ(events[0].Button, 0);
    EXPECT_EQ(events[0].Position, (Vector2{20.0f, 720.0f}));
    EXPECT_EQ(events[1].Type, InputEventType::MouseButtonUp);
    EXPECT_EQ(events[1].Button, 1);
    EXPECT_EQ(events[1].Position, (Vector2{640.0f, 0.0f}));
    EXPECT_EQ(events[2].Type, InputEventType::MouseMove);
    EXPECT_EQ(events[2].Position, (Vector2{200.0f, 600.0f}));
}

TEST(InputTranslatorTest, TouchesKeepSmallIdsAndMouseCopiesOfThemAreDropped) {
    sdl::InputTranslator input;
    input.SetSizes({100.0f, 200.0f}, {100.0f, 200.0f});
    std::vector<InputEvent> events;
    // The fractions scale to the 100 by 200 screen with y flipped: x = 0.5 * 100 = 50 and y = 200
    // - 0.25 * 200 = 150. SDL's id 9001 becomes 0, the first small id.
    input.Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f), events);
    // Without the drop, this touch would reach the game twice, once as a finger and once as a
    // mouse press.
    input.Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 50, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), events);
    input.Translate(Finger(SDL_FINGERDOWN, 77, 0.0f, 1.0f), events);
    input.Translate(Finger(SDL_FINGERMOTION, 9001, 1.0f, 0.0f), events);
    input.Translate(Finger(SDL_FINGERUP, 9001, 1.0f, 0.0f), events);
    // Finger 77 still holds id 1, so the new finger gets 0, which was freed only after the
    // touch-up had been reported with it.
    input.Translate(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), events);  // takes the freed id
    ASSERT_EQ(events.size(), 5u);
    const struct {
        InputEventType type;
        int id;
        Vector2 position;
    } expected[] = {
        {InputEventType::TouchDown, 0, {50.0f, 150.0f}},
        {InputEventType::TouchDown, 1, {0.0f, 0.0f}},
        {InputEventType::TouchMove, 0, {100.0f, 200.0f}},
        {InputEventType::TouchUp, 0, {100.0f, 200.0f}},
        {InputEventType::TouchDown, 0, {10.0f, 180.0f}},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].Type, expected[i].type);
        EXPECT_EQ(events[i].TouchId, expected[i].id);
        EXPECT_EQ(events[i].Position, expected[i].position);
    }
}

TEST(InputTranslatorTest, KeysMapAndRepeatsAreDropped) {
    const struct {
        SDL_Keycode sdl;
        KeyCode key;
    } table[] = {
        {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},     {SDLK_F1, KeyCode::F1},        {SDLK_F12, KeyCode::F12},
        {SDLK_SPACE, KeyCode::Space},  {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RCTRL, KeyCode::RightControl},
        {SDLK_LSHIFT, KeyCode::LeftShift}, {SDLK_CAPSLOCK, KeyCode::None},
    };
    // The back key of a phone shares Escape with the keyboard. A key without a counterpart maps to
    // None.
    for (const auto& row : table) EXPECT_EQ(sdl::MapKey(row.sdl), row.key) << row.sdl;

    sdl::InputTranslator input;
    std::vector<InputEvent> events;
    input.Translate(Key(SDL_KEYDOWN, SDLK_w), events);
    input.Translate(Key(SDL_KEYDOWN, SDLK_w, 1), events);
    // A key that maps to None gives no event at all. With the repeat dropped as well, the five
    // inputs leave a key down, a key up and the quit.
    input.Translate(Key(SDL_KEYDOWN, SDLK_CAPSLOCK), events);
    input.Translate(Key(SDL_KEYUP, SDLK_w), events);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    input.Translate(quit, events);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].Type, InputEventType::KeyDown);
    EXPECT_EQ(events[0].Key, KeyCode::W);
    EXPECT_EQ(events[1].Type, InputEventType::KeyUp);
    EXPECT_EQ(events[2].Type, InputEventType::Quit);
}

}  // namespace

namespace {

TEST(WindowPlatformTest, ResizingReportsTheNewSizeAndScreenshotsFollow) {
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "resize-audio.raw").c_str(), 1);
    auto platform = CreateWindowPlatform({"resize test", 320, 240});
    if (!platform) GTEST_SKIP() << "no display";
    EXPECT_EQ(platform->ScreenSize(), (Vector2{320.0f, 240.0f}));
    // The platform's window is taken from the current GL context, so that it can be resized from
    // outside the platform, as a desktop would do it.
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 200, 100);
    // The X server answers in its own time; this waits for its answer, not for a duration.
    std::vector<InputEvent> events;
    // Searches afresh on each call, because polling can grow the vector and invalidate an iterator
    // kept from before.
    const auto resized = [&] {
        return std::find_if(events.begin(), events.end(),
                            [](const InputEvent& e) { return e.Type == InputEventType::WindowResized; });
    };
    for (int i = 0; i < 400 && resized() == events.end(); ++i) {
        platform->PollEvents(events);
        if (resized() == events.end()) SDL_Delay(5);
    }
    ASSERT_NE(resized(), events.end());
    // This is the first resize event in the list, so no event with another size may come before
    // it.
    EXPECT_EQ(resized()->Position, (Vector2{200.0f, 100.0f}));
    EXPECT_EQ(platform->ScreenSize(), (Vector2{200.0f, 100.0f}));
    EXPECT_EQ(platform->SafeArea().Max, (Vector2{200.0f, 100.0f}));

    RenderFrame frame;
    // An empty frame is enough, since only the size of the picture is checked.
    const Image image = Capture(*platform, frame, "resized");
    EXPECT_EQ(image.Width, 200);
    EXPECT_EQ(image.Height, 100);
}

TEST(WindowPlatformTest, ScreenshotBeforeAnyFrameIsRefused) {
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "early-audio.raw").c_str(), 1);
    auto platform = CreateWindowPlatform({"early screenshot", 64, 64});
    if (!platform) GTEST_SKIP() << "no display";
    int warnings = 0;
    // The sink counts warnings and ignores other levels. It refers to a local variable, so it has
    // to be replaced before the test returns.
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning ? 1 : 0; });
    EXPECT_FALSE(platform->SaveScreenshot((TempDir() / "never.png").string()));
    Log::SetSink({});
    // Exactly one warning: the refusal must neither be silent nor repeat itself.
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(std::filesystem::exists(TempDir() / "never.png"));
}

}  // namespace
