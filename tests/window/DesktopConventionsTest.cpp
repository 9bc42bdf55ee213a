// The window platform's desktop conventions: a game controller's buttons and axes (through a
// controller SDL makes up for the test), focus changes, and fullscreen there and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/SdlInput.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

// Polls until an event the test waits for arrives (the X server and SDL answer in their own time).
template <class Wanted>
std::vector<InputEvent> PollUntil(Platform& platform, Wanted wanted) {
    // The scan covers the whole list again on every check, so the wanted event is found wherever
    // it lands in a batch, and other events polled along with it are returned too.
    std::vector<InputEvent> events;
    const auto found = [&] { return std::any_of(events.begin(), events.end(), wanted); };
    // At most 1000 rounds with 5 ms sleeps, about five seconds. Running out is not reported: the
    // list comes back without the wanted event, so a caller that depends on it has to look for it
    // again.
    for (int i = 0; i < 1000 && !found(); ++i) {
        platform.PollEvents(events);
        if (!found()) SDL_Delay(5);
    }
    return events;
}

// Matches on the type alone, so the first event of that type ends the wait, whatever button or
// size it carries.
std::vector<InputEvent> PollUntil(Platform& platform, InputEventType type) {
    return PollUntil(platform, [type](const InputEvent& e) { return e.Type == type; });
}

TEST(DesktopConventionsTest, AControllerMovesAnAxisAndPressesAButton) {
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "controller-audio.raw").c_str(), 1);
    auto platform = CreateWindowPlatform({"controller test", 64, 64});
    if (!platform) GTEST_SKIP() << "no display";
    // This comes after the platform is created because SDL's joystick subsystem has to be running
    // first. With the full count of axes and buttons, the SDL_CONTROLLER constants serve directly
    // as indexes in the virtual setters below.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index < 0) GTEST_SKIP() << "no virtual controllers in this SDL: " << SDL_GetError();
    // The platform opens the controller as SDL announces it.
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    std::vector<InputEvent> events;
    // The lookup by instance id finds only controllers that are already open, so it turns non-null
    // once polling has made the platform open this one. After about two seconds the loop gives up,
    // and the assertion below reports it.
    for (int i = 0; i < 1000 && !SDL_GameControllerFromInstanceID(id); ++i) {
        platform->PollEvents(events);
        SDL_Delay(2);
    }
    SDL_Joystick* joystick = SDL_JoystickFromInstanceID(id);
    ASSERT_NE(joystick, nullptr) << "the platform opened the controller";

    // 32767 is the top of SDL's signed 16-bit axis range, a fully pulled trigger, so the
    // translated value must be 1.0. The threshold of 0.5 in the predicate passes over motion
    // events that report the trigger near rest.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    const auto isTrigger = [](const InputEvent& e) {
        return e.Type == InputEventType::GamepadAxisMotion && e.PadAxis == GamepadAxis::RightTrigger && e.AxisValue > 0.5f;
    };
    events = PollUntil(*platform, isTrigger);
    const auto trigger = std::find_if(events.begin(), events.end(), isTrigger);
    ASSERT_NE(trigger, events.end());
    EXPECT_FLOAT_EQ(trigger->AxisValue, 1.0f);

    // SDL applies a virtual button at its next joystick update, so the press shows up only through
    // the polling that follows.
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_START, 1);
    events = PollUntil(*platform, InputEventType::GamepadButtonDown);
    const auto start = std::find_if(events.begin(), events.end(),
                                    [](const InputEvent& e) { return e.Type == InputEventType::GamepadButtonDown; });
    ASSERT_NE(start, events.end());
    EXPECT_EQ(start->PadButton, GamepadButton::Start);

    // Start is still down here and the test never releases it, so the button-up awaited below can
    // only be a result of the controller going away. Detaching takes the device index, not the
    // instance id.
    SDL_JoystickDetachVirtual(index);
    const auto startUp = [](const InputEvent& e) {
        return e.Type == InputEventType::GamepadButtonUp && e.PadButton == GamepadButton::Start;
    };
    events = PollUntil(*platform, startUp);
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), startUp)) << "a controller that goes away lets go of what it held";
}

TEST(DesktopConventionsTest, ControllerEventsTranslateWithUpPositiveAndTriggersFromZero) {
    sdl::InputTranslator translator;
    std::vector<InputEvent> out;
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // The lowest 16-bit value must come out as exactly 1.0: the sign flips, because SDL counts
    // down as positive, and the extra step below -32767 must not push the result past one.
    e.caxis.value = -32768;  // SDL's up
    translator.Translate(e, out);
    e.caxis.axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    // About half of 32767: 16384 / 32767 is 0.500015, inside the tolerance of 1e-4 used below.
    e.caxis.value = 16384;
    translator.Translate(e, out);
    // SDL_Event is a union, so it is zeroed to keep the axis fields from showing through as button
    // fields.
    e = {};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.button = SDL_CONTROLLER_BUTTON_X;
    translator.Translate(e, out);
    e.cbutton.button = SDL_CONTROLLER_BUTTON_MAX;  // past what the game knows
    translator.Translate(e, out);
    // Four events went in and three came out: the unknown button adds nothing, not even an event
    // with an empty button.
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].PadAxis, GamepadAxis::LeftY);
    EXPECT_FLOAT_EQ(out[0].AxisValue, 1.0f);
    EXPECT_NEAR(out[1].AxisValue, 0.5f, 1e-4f);
    EXPECT_EQ(out[2].Type, InputEventType::GamepadButtonDown);
    EXPECT_EQ(out[2].PadButton, GamepadButton::West);
}

TEST(DesktopConventionsTest, FullscreenAndBackKeepsTheWindowedSize) {
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "fullscreen-audio.raw").c_str(), 1);
    auto platform = CreateWindowPlatform({"fullscreen test", 320, 240});
    if (!platform) GTEST_SKIP() << "no display";
    EXPECT_FALSE(platform->IsFullscreen());
    platform->SetFullscreen(true);
    EXPECT_TRUE(platform->IsFullscreen());
    // The result is ignored, so a resize that never arrives only costs the wait. Polling lets the
    // platform take in the new size before the windowed size is checked, which must not have
    // followed it.
    PollUntil(*platform, InputEventType::WindowResized);
    EXPECT_EQ(platform->WindowedSize(), (Vector2{320.0f, 240.0f})) << "the size to go back to";
    platform->SetFullscreen(false);
    EXPECT_FALSE(platform->IsFullscreen());
    // Back at its size, the game draws at that size too (with no window manager SDL kept the screen's).
    PollUntil(*platform, InputEventType::WindowResized);
    EXPECT_EQ(platform->ScreenSize(), (Vector2{320.0f, 240.0f}));
    EXPECT_EQ(platform->WindowedSize(), (Vector2{320.0f, 240.0f}));
}

TEST(DesktopConventionsTest, AWindowLargerThanTheScreenOpensWithinIt) {
    // A size kept from a larger screen; this display is 1280x720.
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "too-large-audio.raw").c_str(), 1);
    WindowSettings settings;
    settings.Width = 1080;
    settings.Height = 2340;
    auto platform = CreateWindowPlatform(settings);
    if (!platform) GTEST_SKIP() << "no display";
    const Vector2 display = platform->DisplaySize();
    // The height of 2340 cannot fit and has to shrink, while the width of 1080 fits in 1280 and
    // must stay. Scaling both sides alike would fail here: 1080 * 720 / 2340 is about 332.
    EXPECT_LE(platform->WindowedSize().x, display.x);
    EXPECT_LE(platform->WindowedSize().y, display.y);
    EXPECT_EQ(platform->WindowedSize().x, 1080.0f) << "a side that fits keeps its size";
}

TEST(DesktopConventionsTest, FocusChangesArriveAsEvents) {
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "focus-audio.raw").c_str(), 1);
    auto platform = CreateWindowPlatform({"focus test", 64, 64});
    if (!platform) GTEST_SKIP() << "no display";
    std::vector<InputEvent> events;
    for (int i = 0; i < 20; ++i) {
        platform->PollEvents(events);  // the window's own first focus, if the server gives it one
        SDL_Delay(5);
    }
    events.clear();
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // The event has to name the platform's own window, which is reached through the GL context
    // that is current on this thread.
    e.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // SDL copies the event into its queue, so the same variable can be changed and pushed again.
    SDL_PushEvent(&e);
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    SDL_PushEvent(&e);
    platform->PollEvents(events);
    std::vector<InputEventType> focus;
    for (const InputEvent& event : events)
        if (event.Type == InputEventType::FocusLost || event.Type == InputEventType::FocusGained) focus.push_back(event.Type);
    // Comparing the whole list checks the order and also that neither change is reported twice.
    EXPECT_EQ(focus, (std::vector<InputEventType>{InputEventType::FocusLost, InputEventType::FocusGained}));
}

}  // namespace
