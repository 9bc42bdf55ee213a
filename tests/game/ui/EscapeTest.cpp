// Escape closes the topmost open window first; with none open it is the screen's own (back).
#include <gtest/gtest.h>

#include "Enums/ResourceType.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/SettingsMenu.h"
#include "engine/GameObject.h"
#include "game/shell/BootstrapFixture.h"

namespace {

class Escape : public shell_test::BootstrapFixture, public testing::Test {
protected:
    // The key goes down in one frame and up in the next, so two calls in a row count as two
    // separate presses. Each event needs its own frame to be handled before the next one is
    // queued.
    void Press() {
        engine::InputEvent e;
        e.Type = engine::InputEventType::KeyDown;
        e.Key = engine::KeyCode::Escape;
        Platform.Queue(e);
        Frames(1);
        e.Type = engine::InputEventType::KeyUp;
        Platform.Queue(e);
        Frames(1);
    }
    // The tests ask for windows that are closed and then read ActiveSelf, so this has to return
    // hidden objects too.
    engine::GameObject* Find(const std::string& path) { return Engine->Scenes().ActiveScene().Find(path); }
};

TEST_F(Escape, ClosesTheTopmostWindowOfTheMainMenuOneAtATime) {
    StartGame();
    Frames(2);
    auto* view = Engine->Scenes().FindObjectOfType<MainMenuView>();
    view->NoEnoughResourcesWindowView->Show(ResourceType::Gold);
    Engine->Scenes().FindObjectOfType<SettingsMenu>()->SettingsMenuOn();  // built later: drawn over it
    engine::GameObject* notEnough = Find("MainMenu/NoEnoughResourcesWindow");
    engine::GameObject* settings = Find("MainMenu/SettingsWindow");
    ASSERT_TRUE(notEnough->ActiveSelf() && settings->ActiveSelf());

    // The save file is removed first, so finding it again after the press proves that closing the
    // settings wrote it.
    engine::Files::Delete(Folder.File("PlayerData.json"));
    Press();
    EXPECT_FALSE(settings->ActiveSelf());
    EXPECT_TRUE(engine::Files::Exists(Folder.File("PlayerData.json"))) << "closed as its own button closes it: saved";
    EXPECT_TRUE(notEnough->ActiveSelf());
    Press();
    EXPECT_FALSE(notEnough->ActiveSelf());
    Press();
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu) << "nothing more to close on the main menu";
}

// Three presses walk through the order: the first closes the window without pausing, the second
// opens the pause window, and the third closes that and stays in the world.
TEST_F(Escape, InTheWorldAnOpenWindowClosesBeforeTheDrivePauses) {
    StartGame();
    Frames(2);
    Engine->Scenes().LoadScene(GameScenes::World);
    Frames(2);
    Engine->Scenes().FindObjectOfType<NoEnoughResourcesWindowView>(true)->Show(ResourceType::Diamond);
    Press();
    EXPECT_FALSE(Find("WorldScreen/NoEnoughResourcesWindow")->ActiveSelf());
    EXPECT_FALSE(Find("WorldScreen/PauseWindow")->ActiveSelf());
    Press();
    EXPECT_TRUE(Find("WorldScreen/PauseWindow")->ActiveSelf());
    Press();
    EXPECT_FALSE(Find("WorldScreen/PauseWindow")->ActiveSelf());
    EXPECT_EQ(ActiveScene(), GameScenes::World);
}

}  // namespace
