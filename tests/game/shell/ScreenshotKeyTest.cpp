// F12 saves the window's picture under the next free number in the data folder.
#include "App/ScreenshotKey.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "game/shell/TestFolder.h"

namespace {

// A window that writes a tiny file for each screenshot asked of it.
class PictureWindow final : public engine::Platform {
public:
    // Events a test puts here are handed over by the next PollEvents and then dropped, so each one
    // reaches the engine once.
    std::vector<engine::InputEvent> Queued;
    void PollEvents(std::vector<engine::InputEvent>& events) override {
        events.insert(events.end(), Queued.begin(), Queued.end());
        Queued.clear();
    }
    // The clock can stand still because the engine below is given a fixed frame time.
    double RealTimeSeconds() override { return 0.0; }
    engine::Vector2 ScreenSize() const override { return {64.0f, 48.0f}; }
    engine::ScreenRect SafeArea() const override { return {{0.0f, 0.0f}, {64.0f, 48.0f}}; }
    void SetScreenSleep(bool) override {}
    void Present(const engine::RenderFrame&) override {}
    bool SaveScreenshot(const std::string& pngPath) override {
        // The test asks only whether the file exists, so its contents need not be a picture.
        std::ofstream(pngPath) << "png";
        return true;
    }
    int AudioSampleRate() const override { return 48000; }
    void SetAudioFill(engine::AudioFill) override {}
};

TEST(ScreenshotKey, F12SavesUnderTheNextFreeNumber) {
    shell_test::TestFolder folder;
    ASSERT_TRUE(engine::Files::SetPersistentDataPath(folder.Path()));
    PictureWindow window;
    engine::Engine engine(window, {.FixedFrameTime = 0.1});
    ScreenshotKey key(engine);
    engine::InputEvent press;
    press.Type = engine::InputEventType::KeyDown;
    press.Key = engine::KeyCode::F12;
    engine::InputEvent release = press;
    release.Type = engine::InputEventType::KeyUp;
    // Press and release come in separate ticks, so the second press counts as a new one and has to
    // take number 002.
    for (int i = 0; i < 2; ++i) {
        window.Queued = {press};
        engine.Tick();
        window.Queued = {release};
        engine.Tick();
    }
    // A tick without events gives a late or repeated picture the chance to appear before the check
    // that 003 is absent.
    engine.Tick();
    EXPECT_TRUE(engine::Files::Exists(ScreenshotKey::Folder() + "/tubeline-001.png"));
    EXPECT_TRUE(engine::Files::Exists(ScreenshotKey::Folder() + "/tubeline-002.png"));
    EXPECT_FALSE(engine::Files::Exists(ScreenshotKey::Folder() + "/tubeline-003.png")) << "one a press";
}

}  // namespace
