// The main menu's settings window: opened by its button at the stored volume, saved and closed by SAVE.
#include <gtest/gtest.h>

#include "Controllers/MainController.h"
#include "engine/GameObject.h"
#include "engine/ui/Slider.h"
#include "game/shell/BootstrapFixture.h"

namespace {

// Stores a music volume of 0.3 after start-up, opens the settings window by a click and reads its
// slider, then clicks SAVE and checks that the window closes and the player file exists.
class SettingsWindow : public shell_test::BootstrapFixture, public testing::Test {};

TEST_F(SettingsWindow, OpensAtTheStoredVolumeAndSavesOnSave) {
    StartGame();
    Frames(2);
    MainController::GeneralSettingsController->ChangeMusicValue(0.3f);
    engine::GameObject* window = Engine->Scenes().ActiveScene().Find("MainMenu/SettingsWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->ActiveSelf());

    Click("MainMenu/SafeArea/SettingsButton");
    EXPECT_TRUE(window->ActiveSelf());
    auto* slider = window->Find("Frame/Body/MusicSlider")->GetComponent<engine::Slider>();
    EXPECT_FLOAT_EQ(slider->Value(), 0.3f);

    // With any earlier file gone, the one found below must have been written after this point, by
    // the SAVE click.
    engine::Files::Delete(Folder.File("PlayerData.json"));
    Click("MainMenu/SettingsWindow/Frame/Body/SaveButton");
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_TRUE(engine::Files::Exists(Folder.File("PlayerData.json")));
}

}  // namespace
