// The economy's controllers in the running game: created by the bootstrap, saved with the rest, and
// their countdowns going on across scene changes.
#include <gtest/gtest.h>

#include "Models/SerializationData/SaveDate.h"
#include "Scenes/GameScenes.h"
#include "engine/Clock.h"
#include "engine/Json.h"
#include "engine/SceneManager.h"
#include "game/shell/BootstrapFixture.h"

namespace {

// Starts the game through the shell fixture on an injected clock and compares MainController's
// static controllers with the PlayerData.json written by the run. The clock stands at 11:00 UTC
// with a local zone one hour ahead, so local time is 12:00 and elapsed times come out exact. One
// test starts without a save and counts the records written; the other puts a save down before
// StartGame and follows a countdown while scenes change.
class EconomyBootstrap : public ::testing::Test, public shell_test::BootstrapFixture {
protected:
    void SetUp() override {
        engine::Clock::SetOffsetSource([](engine::DateTime) { return engine::TimeSpan(1, 0, 0); });
        engine::Clock::SetNowSource([] { return *engine::DateTime::Create(2026, 3, 10, 11, 0, 0, engine::DateTimeKind::Utc); });
    }
    void TearDown() override {
        engine::Clock::SetNowSource({});
        engine::Clock::SetOffsetSource({});
    }
    engine::Json ReadSave() const {
        const auto text = engine::Files::ReadAllText(Folder.File("PlayerData.json"));
        return text ? engine::ParseJson(*text).value_or(engine::Json()) : engine::Json();
    }
};

TEST_F(EconomyBootstrap, FirstStartSavesTheTrainsTheBoardTheStationsAndTheSettings) {
    StartGame();
    Frames(1);
    ASSERT_TRUE(MainController::TrainsController);
    ASSERT_TRUE(MainController::TasksController);
    ASSERT_TRUE(MainController::GeneralSettingsController);
    const TrainsController& trains = *MainController::TrainsController;
    ASSERT_TRUE(trains.CurrentTrain);
    EXPECT_EQ(trains.CurrentTrain->TrainId(), Configs.Trains.TrainIdDefault);

    const engine::Json save = ReadSave();
    // Counted against the configuration, so a train that has not been bought needs its record too.
    EXPECT_EQ(save["TrainDatas"].size(), Configs.Trains.TrainConfigs.size());
    EXPECT_EQ(save["TaskDatas"].size(), MainController::TasksController->Tasks.size());
    // Rules out the comparison above passing with zero on both sides.
    EXPECT_FALSE(save["TaskDatas"].empty());
    EXPECT_EQ(save["RealStationDatas"].size(), MainController::StationsController->RealStations().size());
    EXPECT_EQ(save["LocationDatas"].size(), Configs.Locations.LocationConfigs.size());
    EXPECT_EQ(save["GeneralSettingsData"]["MusicValue"].get<float>(), 1.0f);
    for (const auto& task : MainController::TasksController->Tasks) EXPECT_GT(task->RewardGoldCount(), 0);
}

TEST_F(EconomyBootstrap, DiamondsCountdownGoesOnThroughTheWorldAndBack) {
    // Diamonds were taken ten seconds before this start.
    const engine::DateTime taken = *engine::DateTime::Create(2026, 3, 10, 11, 59, 50, engine::DateTimeKind::Local);
    // Written before StartGame, because the controllers take their state from the file while they
    // are created.
    shell_test::WriteText(Folder.File("PlayerData.json"),
                          R"({"GeneralSettingsData": {"LastTimeGetDiamondsByAds": )" +
                              std::to_string(SaveDate::ToSaveForm(taken)) + "}}");
    StartGame();
    Frames(1);
    const GeneralSettingsController& settings = *MainController::GeneralSettingsController;
    EXPECT_TRUE(settings.DiamondsByAdsExecuted);
    // The one frame run so far is too short for a whole-second tick, so exactly the ten elapsed
    // seconds are missing.
    EXPECT_EQ(settings.RemainingGetDiamondsByAdsTimeSeconds, Configs.GeneralSettings.UpdateTimeGetDiamondsByAdsInSeconds - 10.0);

    MainController::Instance->LoadWorld(WorldLoadingSettings(std::nullopt, std::nullopt));
    // Loading takes some frames; the limit of ten turns a load that never finishes into a failed
    // assertion instead of a hang.
    for (int i = 0; i < 10 && ActiveScene() != GameScenes::World; ++i) Frames(1);
    ASSERT_EQ(ActiveScene(), GameScenes::World);
    RunFor(2.5);
    Engine->Scenes().LoadScene(GameScenes::MainMenu);
    RunFor(1.0);
    // The 2.5 seconds in the world and 1.0 in the menu, with the loading frames, make three whole
    // ticks: 10 + 3 = 13. The reference was taken before the scene changes, so one controller
    // object counts throughout.
    EXPECT_EQ(settings.RemainingGetDiamondsByAdsTimeSeconds, Configs.GeneralSettings.UpdateTimeGetDiamondsByAdsInSeconds - 13.0);
}

}  // namespace
