// The window opens as the last run left it: its size, and fullscreen when F11 made it so.
#include "App/WindowPlacement.h"

#include <sstream>

#include <gtest/gtest.h>

#include "App/GameApp.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "game/shell/TestFolder.h"

namespace {

// Starts the game several times on one data folder and looks at the settings each start asks of
// its window, which show what the run before has stored. Each Run adds one entry to the list, so
// entry 2 belongs to the third run, and the folder is all that carries over between them. The last
// test leaves the game out and writes sizes straight into the preferences.
struct WindowPlacementRun : ::testing::Test {
    shell_test::TestFolder folder;
    std::ostringstream out, err;
    std::vector<engine::WindowSettings> asked;  // what each run asked its window for

    // A run whose window takes the keys given on its first frame.
    int Run(const std::vector<engine::KeyCode>& keys) {
        const WindowPlatformFactory window = [this, keys](const engine::WindowSettings& settings) {
            asked.push_back(settings);
            auto platform = std::make_unique<engine::HeadlessPlatform>();
            platform->SetFullscreen(settings.Fullscreen);  // as a window opens
            for (engine::KeyCode key : keys) {
                engine::InputEvent e;
                e.Type = engine::InputEventType::KeyDown;
                e.Key = key;
                platform->Queue(e);
            }
            return std::unique_ptr<engine::Platform>(std::move(platform));
        };
        return RunGameApp({"--frames", "2", "--data-dir", folder.Path()}, window, out, err);
    }
};

TEST_F(WindowPlacementRun, FullscreenIsRememberedForTheNextStartAndSwitchedBackToo) {
    ASSERT_EQ(Run({}), 0) << err.str();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_FALSE(asked[0].Fullscreen);
    EXPECT_EQ(asked[0].Width, 1280);

    ASSERT_EQ(Run({engine::KeyCode::F11}), 0) << err.str();
    // Entry 0 was the plain first start and entry 1 the run in which F11 was pressed, so entry 2
    // is the first that can open in fullscreen.
    ASSERT_EQ(Run({}), 0) << err.str();
    EXPECT_TRUE(asked[2].Fullscreen) << "F11 in the run before";
    EXPECT_EQ(asked[2].Width, 1280) << "the size to go back to";
    EXPECT_EQ(asked[2].Height, 720);

    // This run opens in fullscreen, as stored, so the same key now leads back to a window and the
    // run after it has to open as one.
    ASSERT_EQ(Run({engine::KeyCode::F11}), 0) << err.str();
    ASSERT_EQ(Run({}), 0) << err.str();
    EXPECT_FALSE(asked[4].Fullscreen);
    EXPECT_EQ(engine::Prefs(folder.File("prefs.json")).GetInt("WindowWidth"), 1280);
}

TEST(WindowPlacement, StoredSizeIsUsedWhenWithinReachAndIgnoredOtherwise) {
    shell_test::TestFolder folder;
    engine::Prefs prefs(folder.File("prefs.json"));
    engine::WindowSettings settings;
    prefs.SetInt("WindowWidth", 1600);
    prefs.SetInt("WindowHeight", 900);
    WindowPlacement::Restore(settings, prefs);
    EXPECT_EQ(settings.Width, 1600);
    EXPECT_EQ(settings.Height, 900);
    EXPECT_FALSE(settings.Fullscreen);

    // One side of each pair is out of reach: 5 is too small, -3 negative and 100000 too large. The
    // good side is dropped with it, so the size falls back to 1280 x 720 as a whole.
    for (const auto& [w, h] : {std::pair{5, 900}, std::pair{1600, -3}, std::pair{100000, 900}}) {
        engine::WindowSettings fresh;
        prefs.SetInt("WindowWidth", w);
        prefs.SetInt("WindowHeight", h);
        WindowPlacement::Restore(fresh, prefs);
        EXPECT_EQ(fresh.Width, 1280) << w << "x" << h;
        EXPECT_EQ(fresh.Height, 720);
    }
}

}  // namespace
