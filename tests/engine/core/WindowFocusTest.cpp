// The window's focus (losing it mutes the sound and is told to behaviours) and the desktop's
// fullscreen keys.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/Platform.h"

using namespace engine;

namespace {

// Runs an engine on a headless platform: a test queues window and key events, ticks the engine so
// that it handles them, then looks at the focus, the fullscreen state or the mixed audio. The
// fixture records each focus change it is told of, and fills the audio with a constant 0.5 so that
// muting shows up as zeros.
struct WindowFocus : testing::Test {
    HeadlessPlatform platform;
    // Built from the platform, so it must be declared after it; it is then also destroyed first.
    Engine engine{platform, EngineSettings{1.0 / 60.0}};
    std::vector<bool> told;

    void SetUp() override {
        engine.FocusChanged.Add(this, [this](bool focus) { told.push_back(focus); });
        platform.SetAudioFill([](float* out, int frames) {
            // Two samples per frame, so mixing 4 frames gives 8 values.
            for (int i = 0; i < frames * 2; ++i) out[i] = 0.5f;
        });
    }
    void Send(InputEventType type, KeyCode key = KeyCode::None) {
        InputEvent e;
        e.Type = type;
        e.Key = key;
        platform.Queue(e);
    }
};

TEST_F(WindowFocus, LosingFocusMutesAndTellsOnceUntilItComesBack) {
    EXPECT_TRUE(engine.HasFocus());
    EXPECT_EQ(platform.MixAudio(4)[0], 0.5f);
    Send(InputEventType::FocusLost);
    engine.Tick();
    EXPECT_FALSE(engine.HasFocus());
    EXPECT_EQ(told, std::vector<bool>{false});
    EXPECT_EQ(platform.MixAudio(4), std::vector<float>(8, 0.0f)) << "silent while away";
    Send(InputEventType::FocusLost);
    engine.Tick();
    EXPECT_EQ(told, std::vector<bool>{false}) << "a second loss changes nothing";

    Send(InputEventType::FocusGained);
    engine.Tick();
    EXPECT_TRUE(engine.HasFocus());
    EXPECT_EQ(told, (std::vector<bool>{false, true}));
    EXPECT_EQ(platform.MixAudio(4)[0], 0.5f);
}

TEST_F(WindowFocus, F11AndAltEnterSwitchFullscreenButEnterAloneDoesNot) {
    Send(InputEventType::KeyDown, KeyCode::F11);
    engine.Tick();
    EXPECT_TRUE(platform.IsFullscreen());
    Send(InputEventType::KeyUp, KeyCode::F11);
    Send(InputEventType::KeyDown, KeyCode::Return);
    engine.Tick();
    EXPECT_TRUE(platform.IsFullscreen()) << "Enter alone is the game's";
    // Released again so that the later Enter counts as a new press.
    Send(InputEventType::KeyUp, KeyCode::Return);
    engine.Tick();
    Send(InputEventType::KeyDown, KeyCode::LeftAlt);
    engine.Tick();
    EXPECT_TRUE(platform.IsFullscreen()) << "Alt alone neither";
    // Alt is still held from the tick before. F11 had switched fullscreen on, so this press
    // switches it off.
    Send(InputEventType::KeyDown, KeyCode::Return);
    engine.Tick();
    EXPECT_FALSE(platform.IsFullscreen());
}

}  // namespace
