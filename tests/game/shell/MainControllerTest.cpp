// The bootstrap: the registry built once, the one surviving bootstrap, first activation, drives and the mute hand-over.
#include "Controllers/MainController.h"

#include <thread>

#include <gtest/gtest.h>

#include "Controllers/MainMenuController.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MainMenu/WelcomeWindowView.h"
#include "engine/Json.h"
#include "game/shell/BootstrapFixture.h"

namespace {

using shell_test::BootstrapFixture;

// Steps the game frame by frame through the menu, loading and world scenes and watches the
// bootstrap: how it builds the controllers, writes the first save, outlives scene changes and
// passes mute requests on to the audio. The controllers are static members of MainController, so
// tests read them there and not from a view. Old files or a save have to be in the data folder
// before StartGame, which is followed by frames that let the start take effect. Scene changes also
// need frames, so tests step until the wanted scene is active. The Playing tests at the end take
// the player's way instead, by clicks on named buttons.
struct Bootstrap : ::testing::Test, BootstrapFixture {
    MainMenuView* MenuView() const { return Engine->Scenes().ActiveScene().FindObjectOfType<MainMenuView>(); }
    // Wired: the board listens and has selected its default task.
    bool MenuWired() const { return MenuView()->TasksBoardView->SelectedEntry() != nullptr; }
    // Like MenuWired, this dereferences the view without a check, so it may be called only while
    // the menu is the active scene.
    bool WelcomeShown() const { return MenuView()->WelcomeWindowView->GameObject().ActiveSelf(); }
    std::string SavePath() const { return Folder.File("PlayerData.json"); }
};

TEST_F(Bootstrap, FirstStartBuildsTheRegistryFromConfigurationAndWritesTheSave) {
    StartGame();
    Frames(1);
    ASSERT_NE(MainController::Instance, nullptr);
    ASSERT_TRUE(MainController::SerializationController);
    ASSERT_TRUE(MainController::ResourcesController);
    EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Gold), Configs.Resources.InitialGoldCount);
    EXPECT_FALSE(Platform.ScreenSleepAllowed());

    // The save is written at first activation, from the live controllers.
    const auto text = engine::Files::ReadAllText(SavePath());
    // An assertion rather than an expectation, because the next line dereferences the text.
    ASSERT_TRUE(text);
    const engine::Json saved = *engine::ParseJson(*text);
    // Entry 0 of the saved list is gold.
    EXPECT_EQ(saved["ResourceDatas"][0]["Count"], Configs.Resources.InitialGoldCount);
    // One initialisation, one volume change and one advert start: a higher count would mean that
    // the set-up ran twice.
    EXPECT_EQ(Audio.Inits, 1);
    EXPECT_EQ(Audio.VolumeChanges, 1);
    EXPECT_EQ(AdInits, 1);
    ASSERT_NE(MenuView(), nullptr);
    EXPECT_TRUE(MenuWired());
    // The welcome window belongs to players with files of the old format, and this data folder
    // started without them.
    EXPECT_FALSE(WelcomeShown());
}

// The log is the witness here. Each created controller leaves one line, so a second creation on
// the way back to the menu would lengthen the list, and a changed order would no longer match it.
TEST_F(Bootstrap, RegistryIsCreatedOnceInItsOrderAndNotAgainOnReturnToTheMenu) {
    // Has to exist before StartGame, since the lines of interest are written during the first
    // start.
    shell_test::LogCapture log;
    StartGame();
    Frames(1);
    MainController::Instance->LoadWorld(WorldLoadingSettings(std::nullopt, std::nullopt));
    // The limit of ten frames turns a load that never ends into a failed check instead of a test
    // that hangs.
    for (int i = 0; i < 10 && ActiveScene() != GameScenes::World; ++i) Frames(1);
    Engine->Scenes().LoadScene(GameScenes::MainMenu);
    Frames(2);
    ASSERT_EQ(ActiveScene(), GameScenes::MainMenu);
    std::vector<std::string> created;
    // The prefix "bootstrap: created " is 19 characters long, so substr(19) leaves just the
    // controller's name.
    for (const std::string& line : log.Lines())
        if (line.starts_with("bootstrap: created ")) created.push_back(line.substr(19));
    EXPECT_EQ(created, (std::vector<std::string>{"SerializationController", "ResourcesController", "LocationsController",
                                        "StationsController", "PathsController", "TasksController",
                                        "GeneralSettingsController", "TrainsController"}));
    ASSERT_TRUE(MainController::PathsController);
}

TEST_F(Bootstrap, ControllersTakeTheSavedListsWhenTheSaveWasRead) {
    // Written before the start so that the bootstrap finds it. Type 0 is read back as gold and
    // type 1 as diamonds; all other lists are left out, and the start has to cope with that.
    shell_test::WriteText(SavePath(), R"({"ResourceDatas": [{"Count": 777, "ResourceType": 0}, {"Count": 3, "ResourceType": 1}]})");
    StartGame();
    Frames(1);
    EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Gold), 777);
    EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Diamond), 3);
}

TEST_F(Bootstrap, OldSavesAreCompensatedOnlyWithoutASaveFile) {
    struct Case {
        bool saveFile;
        std::int32_t welcome;
    };
    // The same old files are worth 4000 gold without a save and nothing with one. The save is an
    // empty object, so its mere presence settles the matter, not what it holds.
    for (const Case c : {Case{false, 4000}, Case{true, 0}}) {
        // Each case plays in a fixture of its own, so that neither folder nor game is shared
        // between them; the fixture the test itself derives from is not started.
        BootstrapFixture run;
        shell_test::WriteText(run.Folder.File("train03.xml"), "0\n1\n");
        shell_test::WriteText(run.Folder.File("gold.xml"), "");
        if (c.saveFile) shell_test::WriteText(run.Folder.File("PlayerData.json"), "{}");
        run.StartGame();
        run.Frames(1);
        auto* view = run.Engine->Scenes().ActiveScene().FindObjectOfType<MainMenuView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->WelcomeWindowView->GameObject().ActiveSelf(), c.welcome != 0);
        EXPECT_EQ(view->WelcomeWindowView->GoldCountCompensation(), c.welcome);
        // The save exists before the gift is taken, so a later start owes nothing.
        EXPECT_TRUE(engine::Files::Exists(run.Folder.File("PlayerData.json")));
        const std::int32_t gold = MainController::ResourcesController->GetResourceCount(ResourceType::Gold);
        // The button is pressed in both cases. Where nothing is owed the press has to add 0 and
        // leave the gold as it was.
        view->WelcomeWindowView->OkButtonDown();
        EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Gold), gold + c.welcome);
    }
}

TEST_F(Bootstrap, ALaterBootstrapGoesAtFrameEndAndTheFirstLivesOnAcrossScenes) {
    StartGame();
    Frames(2);
    // The addresses are kept to tell the surviving objects from new ones with equal contents.
    MainController* first = MainController::Instance;
    ::ResourcesController* resources = MainController::ResourcesController.get();
    ::SerializationController* serialization = MainController::SerializationController.get();
    AdManager* adsInUse = first->Ads.get();

    first->LoadWorld(WorldLoadingSettings(std::string("st_01"), std::string("st_03")));
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::Loading);
    for (int i = 0; i < 10 && ActiveScene() != GameScenes::World; ++i) Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::World);
    EXPECT_EQ(Bootstraps(), std::vector<MainController*>{first});

    Engine->Scenes().LoadScene(GameScenes::MainMenu);
    // The menu scene brings a bootstrap of its own. It may live while it wires the new menu, but
    // after these frames the first has to be the only one left.
    Frames(1);
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);
    EXPECT_EQ(Bootstraps(), std::vector<MainController*>{first});
    EXPECT_EQ(MainController::Instance, first);
    EXPECT_EQ(MainController::ResourcesController.get(), resources);
    EXPECT_EQ(MainController::SerializationController.get(), serialization);
    EXPECT_EQ(first->Ads.get(), adsInUse);
    ASSERT_TRUE(first->WorldLoadingSettings);
    // The stored route has to survive the later bootstrap as well, or a drive could not be
    // repeated after a visit to the menu.
    EXPECT_EQ(first->WorldLoadingSettings->StartRealStationId, "st_01");
    EXPECT_EQ(first->WorldLoadingSettings->FinishRealStationId, "st_03");
    // The new menu was wired by the later bootstrap, which made its own ad manager.
    ASSERT_NE(MenuView(), nullptr);
    EXPECT_TRUE(MenuWired());
    EXPECT_FALSE(WelcomeShown());
    EXPECT_EQ(AdInits, 2);
}

TEST_F(Bootstrap, LoadWorldWithoutArgumentDrivesTheStoredRouteAgain) {
    StartGame();
    Frames(1);
    MainController* bootstrap = MainController::Instance;
    // No route is stored until a first drive has been asked for.
    EXPECT_FALSE(bootstrap->WorldLoadingSettings);
    bootstrap->LoadWorld(WorldLoadingSettings(std::nullopt, std::string("st_02")));
    for (int i = 0; i < 10 && ActiveScene() != GameScenes::World; ++i) Frames(1);
    ASSERT_EQ(ActiveScene(), GameScenes::World);
    // Called while the world is already active: it still goes through the loading scene and starts
    // the world afresh.
    bootstrap->LoadWorld();
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::Loading);
    // A start station that was left open has to stay open and not be filled in by the first drive.
    EXPECT_FALSE(bootstrap->WorldLoadingSettings->StartRealStationId);
    EXPECT_EQ(bootstrap->WorldLoadingSettings->FinishRealStationId, "st_02");
}

TEST_F(Bootstrap, SilenceThenSoundInOneTickAppliesSoundTwiceOnePerHalfSecond) {
    StartGame();
    Frames(2);
    MainController* bootstrap = MainController::Instance;
    // False asks for silence and true for sound. The second request replaces the wanted value
    // while the counter rises to 2. Each half-second tick then takes one off the counter and
    // applies the latest value, so the audio hears true twice and the silence never reaches it.
    bootstrap->ToggleMuteFromAnotherThread(false);
    bootstrap->ToggleMuteFromAnotherThread(true);
    EXPECT_EQ(bootstrap->toggledMuteFromAnotherThread.load(), 2);
    const double asked = Now();
    RunFor(2.0);
    ASSERT_EQ(Audio.Mutes, (std::vector<bool>{true, true}));
    // The wait is at most one tick of 0.5 s, plus the frame in which its end is noticed.
    EXPECT_LE(Audio.MuteTimes[0] - asked, 0.5 + FrameTime);
    EXPECT_NEAR(Audio.MuteTimes[1] - Audio.MuteTimes[0], 0.5, FrameTime + 1e-9);
    EXPECT_EQ(bootstrap->toggledMuteFromAnotherThread.load(), 0);
}

TEST_F(Bootstrap, MuteRequestWhilePausedIsAppliedWithinHalfASecondOfRealTime) {
    StartGame();
    Frames(2);
    // Scaled time stands still from here on, so the request is worked off only if the half-second
    // tick counts real time.
    Engine->Time().SetTimeScale(0.0f);
    RunFor(0.25);
    AdManagers.front()->toggleMute(false);  // through the ad manager's callback
    const double asked = Now();
    // One full tick and two frames to spare, since time advances in whole frames.
    RunFor(0.5 + 2 * FrameTime);
    ASSERT_EQ(Audio.Mutes, std::vector<bool>{false});
    EXPECT_LE(Audio.MuteTimes[0] - asked, 0.5 + FrameTime);
}

TEST_F(Bootstrap, MuteRequestsFromManyThreadsWhileFramesRunAreAllWorkedOffOnePerTick) {
    StartGame();
    Frames(2);
    MainController* bootstrap = MainController::Instance;
    constexpr int Threads = 4, PerThread = 10;
    // Tells the main thread when all requests are in, so that it can go on running frames instead
    // of blocking in join.
    std::atomic<int> posted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t)
        threads.emplace_back([bootstrap, t, &posted] {
            for (int i = 0; i < PerThread; ++i) {
                // Mixes both values within each thread: thread 0 begins with true, thread 1 with
                // false.
                bootstrap->ToggleMuteFromAnotherThread((t + i) % 2 == 0);
                posted.fetch_add(1);
            }
        });
    // The main thread keeps ticking while the requests come in.
    while (posted.load() < Threads * PerThread) Frames(1);
    for (auto& thread : threads) thread.join();
    // Posted after the join, so it is certain to be the last request and the final state has to be
    // sound.
    bootstrap->ToggleMuteFromAnotherThread(true);
    // 4 threads with 10 requests each and the closing one make 41. At one per half second that
    // takes 20.5 s, and one second is added as a margin.
    RunFor((Threads * PerThread + 1) * 0.5 + 1.0);

    ASSERT_EQ(Audio.Mutes.size(), static_cast<std::size_t>(Threads * PerThread + 1));
    EXPECT_TRUE(Audio.Mutes.back());
    EXPECT_EQ(bootstrap->toggledMuteFromAnotherThread.load(), 0);
    // However many requests pile up, two of them are never applied within the same tick.
    for (std::size_t i = 1; i < Audio.MuteTimes.size(); ++i)
        EXPECT_GE(Audio.MuteTimes[i] - Audio.MuteTimes[i - 1], 0.5 - 1e-9);
}

TEST_F(Bootstrap, AudioFollowsEveryFrame) {
    StartGame();
    Frames(5);
    // Five frames but only four updates are demanded, which leaves room for one frame without an
    // update around the start.
    EXPECT_GE(Audio.Updates, 4);
}

}  // namespace

namespace {

struct Playing : ::testing::Test, shell_test::BootstrapFixture {};

TEST_F(Playing, StartButtonLeadsThroughTheLoadingBarToTheWorldAndThePauseMenuBack) {
    StartGame();
    Frames(2);
    const TasksBoardView* board = Engine->Scenes().ActiveScene().FindObjectOfType<TasksBoardView>();
    ASSERT_FALSE(board->TaskEntries().empty());
    // Shared ownership keeps the task alive after the menu scene and its board are gone, so the
    // comparison in the world scene is still with the same object.
    const std::shared_ptr<const Task> first = board->TaskEntries().front()->Task();
    Click("MainMenu/SafeArea/StartButton");
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::Loading);
    for (int i = 0; i < 10 && ActiveScene() != GameScenes::World; ++i) Frames(1);
    ASSERT_EQ(ActiveScene(), GameScenes::World);
    // The board chose its first task when the menu opened.
    ASSERT_TRUE(MainController::Instance->WorldLoadingSettings);
    EXPECT_EQ(MainController::Instance->WorldLoadingSettings->Task, first);

    Click("WorldScreen/SafeArea/PauseButton");
    Click("WorldScreen/PauseWindow/Frame/Body/MenuButton");
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);
    Click("MainMenu/SafeArea/TrainsButton");
    Frames(1);
    EXPECT_EQ(ActiveScene(), GameScenes::TrainsChanger);
}

TEST_F(Playing, WelcomeWindowPaysTheOldSaveGiftOnce) {
    // This file alone is worth 500 gold, the amount the button has to pay out below.
    shell_test::WriteText(Folder.File("train02.xml"), "3\n1\n");
    StartGame();
    Frames(2);
    const std::int32_t gold = MainController::ResourcesController->GetResourceCount(ResourceType::Gold);
    engine::GameObject* window = Engine->Scenes().ActiveScene().Find("MainMenu/WelcomeWindow");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->ActiveSelf());
    Click("MainMenu/WelcomeWindow/Frame/Body/OkButton");
    EXPECT_FALSE(window->ActiveSelf());
    EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Gold), gold + 500);
    // One more frame, to show that the payment is not repeated once the window is closed.
    Frames(1);
    EXPECT_EQ(MainController::ResourcesController->GetResourceCount(ResourceType::Gold), gold + 500);
}

}  // namespace
