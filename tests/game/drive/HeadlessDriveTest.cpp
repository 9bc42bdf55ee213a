// A whole drive on the shipped network under the fixed frame time: from standing in the start's zone, through
// two intermediate stations stopped at and paid, to the stop at the finish that completes the route; a drive
// through a gated tube into the next location; and the same save file from the same seed.
#include "World/LocationView.h"
#include "World/LocationsView.h"
#include "World/TubeWithGateView.h"
#include "engine/Files.h"
#include "game/drive/WorldDriveFixture.h"

namespace drive_test {
namespace {

// st_04 to st_03 runs through st_01 and st_02, a junction and a gated tube under water.
WorldLoadingSettings Route() { return WorldLoadingSettings(std::string("st_04"), std::string("st_03")); }

// Drives the route to its end, stopping at every station; the save file at the end.
std::string DriveWholeRoute(WorldDriveGame& game) {
    game.Drive(Route());
    const auto& stations = MainController::PathsController->CurrentRealStations;
    for (std::size_t k = 1; k < stations.size(); ++k) game.DriveAndStopAt(game.PlatformMiddle(k));
    return engine::Files::ReadAllText(engine::Files::PersistentDataPath() + "/PlayerData.json").value_or("");
}

TEST_F(WorldDrive, ADriveStopsAtEveryStationIsPaidAtEachAndCompletesAtTheFinish) {
    Drive(Route());
    const auto& stations = MainController::PathsController->CurrentRealStations;
    ASSERT_EQ(stations.size(), 4u);
    EXPECT_EQ(stations[1]->Id(), "st_01");
    EXPECT_EQ(stations[2]->Id(), "st_02");
    const std::int32_t income = Train().Train->StationIncomeInGold();
    const std::int32_t gold = Gold();

    // Standing in the start's zone earns nothing.
    Frames(120);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Train().GetStationIndex(), -1);

    for (std::size_t k = 1; k + 1 < stations.size(); ++k) {
        DriveAndStopAt(PlatformMiddle(k));
        EXPECT_EQ(Train().Train->CurrentSpeed, 0.0f) << k;
        EXPECT_EQ(Gold(), gold + static_cast<std::int32_t>(k) * income) << k;
        EXPECT_EQ(Train().GetStationIndex(), static_cast<std::int32_t>(k)) << k;
        EXPECT_FALSE(StopZone(stations[k]->Id())->GameObject().ActiveSelf()) << k;
        EXPECT_EQ(View.Count("MarkStationVisit " + std::to_string(k) + " good"), 1) << k;
        // Standing on, or stopping again a little further, earns nothing more.
        Frames(60);
        Train().SetEngineSpeed(30.0f);
        Frames(30);
        DriveAndStopAt(LocomotiveAt() + 3.0);
        EXPECT_EQ(Gold(), gold + static_cast<std::int32_t>(k) * income) << k;
    }
    EXPECT_FALSE(World().IsRouteCompleted());

    // The finish of a free drive pays the station's income twice.
    DriveAndStopAt(PlatformMiddle(stations.size() - 1));
    EXPECT_TRUE(World().IsRouteCompleted());
    EXPECT_EQ(Gold(), gold + 2 * income + 2 * income);
    EXPECT_EQ(View.Count("ShowRouteCompleteWindow " + std::to_string(2 * income) + " 0 0 free"), 1);
    EXPECT_EQ(View.Count("MarkStationVisit 3 good"), 1);
    EXPECT_EQ(View.Count("ShowRouteFailPanel"), 0);
}

TEST_F(WorldDrive, ThePortalOfTheNextLocationStreamsItAndAGatePointOpensTheGateAhead) {
    MainController::LocationsController->GetLocation("loc_02")->Unlock();
    Drive(WorldLoadingSettings(std::string("st_02"), std::string("st_05")));
    LocationsView& streamer = *World().LocationsView;
    ASSERT_EQ(streamer.CurrentLocationView()->GameObject().Name(), "loc_01(Clone)");
    ASSERT_EQ(streamer.NextLocationView()->GameObject().Name(), "loc_02(Clone)");
    const auto gates = streamer.CurrentLocationView()->GameObject().GetComponentsInChildren<TubeWithGateView>(true);
    ASSERT_FALSE(gates.empty());
    const auto stations = MainController::PathsController->CurrentRealStations;
    ASSERT_EQ(stations[1]->Id(), "st_03");
    DriveAndStopAt(PlatformMiddle(1));
    // The gate of the track the train took opened in front of it (the other track's gate point lies close
    // enough to the junction that it opens too).
    int open = 0;
    for (const TubeWithGateView* gate : gates) open += gate->IsOpen() ? 1 : 0;
    EXPECT_GE(open, 1);
    // Into loc_02: the location left behind goes.
    DriveAndStopAt(PlatformMiddle(stations.size() - 1));
    Frames(60 * 4);
    EXPECT_EQ(streamer.CurrentLocationView()->GameObject().Name(), "loc_02(Clone)");
    EXPECT_EQ(Engine->Scenes().ActiveScene().Find("LocationsView/loc_01(Clone)"), nullptr);
    EXPECT_TRUE(World().IsRouteCompleted());
}

TEST(WorldDriveRepeat, TheSameSeedDrivesToTheSameSaveFile) {
    std::string first, second;
    {
        WorldDriveGame game(11);
        first = DriveWholeRoute(game);
    }
    {
        WorldDriveGame game(11);
        second = DriveWholeRoute(game);
    }
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace drive_test
