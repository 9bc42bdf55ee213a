// The menu screen: the welcome gift, the developer window and its grant, the speed label and the start.
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/AdminWindowView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/WelcomeWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "UI/TrainSpeedText.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"

namespace {

using menu_test::MenuFixture;

// Tests open the menu themselves instead of in SetUp, because some must first place old save files
// or replace the clock. They then press buttons or call the views and read the outcome from the
// controllers, the labels and the save file.
struct MenuScreen : ::testing::Test, MenuFixture {
    std::int32_t Balance(ResourceType type) const { return MainController::ResourcesController->GetResourceCount(type); }
    bool AdminShown() const { return Menu().AdminWindowView->GameObject().ActiveSelf(); }
};

TEST_F(MenuScreen, TheWelcomeWindowOffersTheOldSavesGoldAndPaysItOnOk) {
    struct Case {
        bool oldSaves;
        std::int32_t offered;
    };
    for (const Case c : {Case{false, 0}, Case{true, 4000}}) {
        // Each case has a fixture of its own, so that the old files can be written before its menu
        // opens and nothing carries over from the case before.
        MenuFixture run;
        // The third train bought in an old save is owed as 4000 gold.
        if (c.oldSaves) {
            shell_test::WriteText(run.Folder.File("train03.xml"), "0\n1\n");
            shell_test::WriteText(run.Folder.File("gold.xml"), "");
        }
        run.OpenMenu();
        const WelcomeWindowView& welcome = *run.Menu().WelcomeWindowView;
        // With nothing owed the window must stay closed, and there is then no text or button left
        // to check.
        ASSERT_EQ(welcome.GameObject().ActiveSelf(), c.offered != 0);
        if (c.offered == 0) continue;
        EXPECT_EQ(welcome._goldCountText->GetText(), "4000");
        // The balance is read before OK is pressed, so the check concerns the 4000 added and not
        // the starting gold.
        const auto gold = MainController::ResourcesController->GetResourceCount(ResourceType::Gold);
        run.Click("MainMenu/WelcomeWindow/Frame/Body/OkButton");
        EXPECT_FALSE(welcome.GameObject().ActiveSelf());
        EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Gold), gold + 4000);
        EXPECT_EQ(run.Menu().ResourcesPanelView->GoldCountText->GetText(), std::to_string(gold + 4000));
    }
}

TEST_F(MenuScreen, AQuickRunOfPressesOnTheHiddenButtonOpensTheDeveloperWindow) {
    engine::DateTime now = *engine::DateTime::Create(2026, 1, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    // The clock reads the local variable by reference, so moving it forward moves the time the
    // menu sees, with no real waiting.
    engine::Clock::SetNowSource([&now] { return now; });
    struct SystemClockAfter {
        // Puts the system clock back even if an assertion leaves the test early. It is destroyed
        // before the local time, so the clock is never left pointing at a dead variable.
        ~SystemClockAfter() { engine::Clock::SetNowSource({}); }
    } restore;
    OpenMenu();
    const auto press = [&](double secondsLater) {
        // Time moves first, so the argument is the pause before this press.
        now = now.AddSeconds(secondsLater);
        Menu().ShowAdminWindowByButton();
    };
    ASSERT_FALSE(AdminShown());
    // Slow presses start the count again every time.
    for (int i = 0; i < 8; ++i) press(1.5);
    EXPECT_FALSE(AdminShown());
    // A series: its first press after a pause, the rest quickly.
    press(2.0);
    // The first press of a series only starts it and the quick ones after it are counted. The loop
    // makes one fewer than AdminButtonClicksToShow, so the window stays closed until the single
    // press that follows.
    for (int i = 1; i < MainMenuView::AdminButtonClicksToShow; ++i) press(0.3);
    EXPECT_FALSE(AdminShown());
    press(0.3);
    EXPECT_TRUE(AdminShown());
}

TEST_F(MenuScreen, ItsKeyOpensTheDeveloperWindowToo) {
    OpenMenu();
    engine::InputEvent key;
    key.Type = engine::InputEventType::KeyDown;
    key.Key = MainMenuController::AdminWindowKey;
    // A queued key is handled when a frame runs, hence the one frame before the check.
    Platform.Queue(key);
    Frames(1);
    EXPECT_TRUE(AdminShown());
    Menu().AdminWindowView->Hide();
    EXPECT_FALSE(AdminShown());
}

TEST_F(MenuScreen, TheGrantAddsToBothBalancesSavedAndHeldAtTheLargestBalance) {
    OpenMenu();
    const std::int32_t diamonds = Balance(ResourceType::Diamond);
    // Brings gold to exactly 1000 below the largest 32-bit value, whatever the balance was, so
    // that the grant would overflow unless it is held at the limit.
    MainController::ResourcesController->AddResource(ResourceType::Gold, 2147483647 - 1000 - Balance(ResourceType::Gold));
    Menu().AdminWindowView->AddALotOfResources();
    EXPECT_EQ(Balance(ResourceType::Gold), 2147483647);
    // Diamonds are far from the limit and must get the full grant, even though gold was cut short.
    EXPECT_EQ(Balance(ResourceType::Diamond), diamonds + AdminWindowView::ALotOfResources);
    const auto saved = engine::Files::ReadAllText(Folder.File("PlayerData.json"));
    // Must stop the test here if the file is missing, since the next line reads its contents.
    ASSERT_TRUE(saved);
    EXPECT_NE(saved->find("2147483647"), std::string::npos);
}

TEST_F(MenuScreen, AfterTheResetARestartWithoutASaveBeginsANewGame) {
    OpenMenu();
    MainController::ResourcesController->AddResource(ResourceType::Gold, 12345);
    Menu().AdminWindowView->ResetProgress();
    EXPECT_FALSE(engine::Files::Exists(Folder.File("PlayerData.json")));
    // The running game keeps its state until it is restarted.
    EXPECT_EQ(Balance(ResourceType::Gold), Configs.Resources.InitialGoldCount + 12345);

    // A restart within one process: interface and engine are torn down, then the controllers'
    // static state is cleared, since it would otherwise survive into the next run. The starting
    // gold at the end also shows that the teardown did not write the old balance back.
    Ui.reset();
    Engine.reset();
    MainController::ResetForNewRun();
    OpenMenu();
    EXPECT_EQ(Balance(ResourceType::Gold), Configs.Resources.InitialGoldCount);
}

TEST_F(MenuScreen, TheSpeedLabelShowsTheCurrentTrainsTopSpeedAsAWholeNumber) {
    OpenMenu();
    auto& train = *MainController::TrainsController->CurrentTrain;
    // 41.9 must read 41: the fraction is cut off, where rounding would give 42.
    train.SetRealEngineSpeedMax(41.9f);
    // The extra speed is set to zero so that the label depends on the value above alone.
    train.SetExtraEngineSpeedMaxByAccelerationBuff(0.0f);
    Frames(1);
    const TrainSpeedText* label = Engine->Scenes().ActiveScene().FindObjectOfType<TrainSpeedText>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->TrainSpeed, 41);
    EXPECT_EQ(label->GameObject().GetComponent<engine::Text>()->GetText(), "SPEED: 41");
}

TEST_F(MenuScreen, StartHandsTheMapsChoiceToTheBootstrapAndTheLoadingSceneFollows) {
    OpenMenu();
    // Taken before the click, because the menu scene with its map is replaced afterwards.
    const WorldLoadingSettings chosen = Map().GetWorldLoadingSettings();
    // Without a task here, the comparison at the end could pass with both sides empty.
    ASSERT_TRUE(chosen.Task);
    Click("MainMenu/SafeArea/StartButton");
    // The scene change takes effect over a frame, so the active scene is read only after one has
    // run.
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::Loading);
    ASSERT_TRUE(MainController::Instance->WorldLoadingSettings);
    EXPECT_EQ(MainController::Instance->WorldLoadingSettings->Task, chosen.Task);
}

}  // namespace
