// The route controller on the shipped world: what stops pay on a free drive and on a task, in what order and
// with which saves, the advert's second helping, a task the daily refresh took away, a finish passed without
// stopping, absent station ids, and a drive that reaches the end of the track without having completed.
#include <utility>

#include "Controllers/TasksController.h"
#include "Models/SerializationData/PlayerData.h"
#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "game/drive/WorldDriveFixture.h"
#include "game/shell/TestFolder.h"

namespace drive_test {
namespace {

// The route passes st_01 and st_02 on its way, so a free drive here has two intermediate stops and
// a finish.
WorldLoadingSettings FreeDrive() { return WorldLoadingSettings(std::string("st_04"), std::string("st_03")); }

// Most payment tests call StopTrainAtStop directly with a round income of 30, so the expected sums
// don't hang on the train's motion or its real income. The tests about passing, ending or missing
// ids drive the train instead.
class RouteController : public WorldDrive {
public:
    // A VIP task from st_04 to st_03 for 500 gold and 2 diamonds, put on the board.
    std::shared_ptr<Task> PutTaskOnBoard() {
        auto task = std::make_shared<Task>("st_04", "st_03", 500, 2, engine::Clock::Now() + engine::TimeSpan(5, 0, 0));
        MainController::TasksController->Tasks.push_back(task);
        return task;
    }
    // Compares pointers, so another task with the same stations and reward does not count.
    bool IsOnBoard(const std::shared_ptr<Task>& task) const {
        for (const auto& t : MainController::TasksController->Tasks)
            if (t == task) return true;
        return false;
    }
    // The balances as the save file holds them now.
    std::pair<std::int32_t, std::int32_t> SavedBalances() const {
        // Goes to the file rather than the controllers, so that a balance changed in memory but
        // not yet written shows up as a difference.
        const auto text = engine::Files::ReadAllText(Folder.File("PlayerData.json"));
        PlayerData data;
        // A true result from FromJson means failure. A missing file, a failed read or an absent
        // resource leaves -1, which no expected balance matches.
        if (!text || engine::FromJson(engine::Json::parse(*text), data)) return {-1, -1};
        std::pair<std::int32_t, std::int32_t> balances{-1, -1};
        // Whatever is not gold lands in the second place, so this holds only while gold and
        // diamonds are the saved resources.
        for (const ResourceData& r : data.ResourceDatas)
            (r.ResourceType == ResourceType::Gold ? balances.first : balances.second) = r.Count;
        return balances;
    }
};

TEST_F(RouteController, AFreeDrivePaysEachStationAndTwiceAtTheFinish) {
    Drive(FreeDrive());
    const std::int32_t gold = Gold();
    World().StopTrainAtStop("st_01", 30);
    EXPECT_EQ(Gold(), gold + 30);
    // The train still stands in the start's zone, so the station count is moved on by hand. That
    // is why the visits below are marked 0, 1 and 2, while in a driven route st_01 is marked 1.
    Train().ChangeNextStation();
    World().StopTrainAtStop("st_02", 30);
    EXPECT_EQ(Gold(), gold + 60);
    // The advert's second helping has nothing to add after an intermediate stop.
    World().TakeResourcesForRoute(2);
    EXPECT_EQ(Gold(), gold + 60);
    Train().ChangeNextStation();
    World().StopTrainAtStop("st_03", 30);
    // 60 from the two stops plus twice 30 at the finish.
    EXPECT_EQ(Gold(), gold + 120);
    EXPECT_TRUE(World().IsRouteCompleted());
    // Comparing the whole list also fixes the order: the score panel comes before the mark, and at
    // the finish the complete window takes the score panel's place.
    EXPECT_EQ(View.Calls, (std::vector<std::string>{"ShowScorePanel 30", "MarkStationVisit 0 good", "ShowScorePanel 30",
                                                    "MarkStationVisit 1 good", "ShowRouteCompleteWindow 60 0 0 free",
                                                    "MarkStationVisit 2 good"}));
    World().TakeResourcesForRoute(2);
    // The finish gave 60, and the helping adds twice that: 120 + 2 * 60 = 240.
    EXPECT_EQ(Gold(), gold + 240);
}

TEST_F(RouteController, ATaskPaysItsRewardWithTheStationsGoldThenItsDiamondsEachSavedAndLeavesTheBoard) {
    const std::shared_ptr<Task> task = PutTaskOnBoard();
    Drive(WorldLoadingSettings(task));
    const std::int32_t gold = Gold(), diamonds = Diamonds();
    std::vector<std::pair<ResourceType, std::pair<std::int32_t, std::int32_t>>> saves;
    // The file is read inside the handler, so each entry shows what was already on disk when that
    // resource was announced.
    MainController::ResourcesController->OnResourceUpdated.Add(this, [&](ResourceType type) {
        saves.emplace_back(type, SavedBalances());
    });
    World().StopTrainAtStop("st_03", 30);
    // The handler holds a reference to the local list, so it must go before the test ends, and
    // before the advert's payment below would add entries.
    MainController::ResourcesController->OnResourceUpdated.RemoveAll(this);
    using Save = std::pair<ResourceType, std::pair<std::int32_t, std::int32_t>>;
    // The 500 and the 30 arrive as one gold update, with the diamonds still at their old value in
    // that save.
    EXPECT_EQ(saves, (std::vector<Save>{{ResourceType::Gold, {gold + 530, diamonds}},
                                        {ResourceType::Diamond, {gold + 530, diamonds + 2}}}));
    EXPECT_EQ(View.Count("ShowRouteCompleteWindow 30 500 2 task"), 1);
    EXPECT_FALSE(IsOnBoard(task));
    // Watching the advert: twice the same again.
    World().TakeResourcesForRoute(2);
    EXPECT_EQ(Gold(), gold + 3 * 530);
    EXPECT_EQ(Diamonds(), diamonds + 3 * 2);
}

TEST_F(RouteController, ATaskTheRefreshTookOffTheBoardIsStillPaidAndNothingElseLeavesTheBoard) {
    const std::shared_ptr<Task> task = PutTaskOnBoard();
    Drive(WorldLoadingSettings(task));
    auto& board = MainController::TasksController->Tasks;
    board.erase(std::find(board.begin(), board.end(), task));
    // A copy, because board refers to the live list and would otherwise be compared with itself.
    const std::vector<std::shared_ptr<Task>> left = board;
    const std::int32_t gold = Gold();
    World().StopTrainAtStop("st_03", 30);
    EXPECT_EQ(Gold(), gold + 530);
    EXPECT_EQ(board, left);
}

TEST_F(RouteController, PassingTheFinishWithoutStoppingCompletesWithoutTheStationsGold) {
    const std::shared_ptr<Task> task = PutTaskOnBoard();
    Drive(WorldLoadingSettings(task));
    const std::int32_t gold = Gold();
    const auto& stations = MainController::PathsController->CurrentRealStations;
    // Sixty units past the middle of the platform, without a stop: the reward of 500 is still
    // paid, but the station's own gold is shown as 0.
    DriveThrough(PlatformMiddle(stations.size() - 1) + 60.0);
    Frames(3);
    EXPECT_TRUE(World().IsRouteCompleted());
    EXPECT_TRUE(Train().IsEndPath());
    EXPECT_EQ(Gold(), gold + 500);
    EXPECT_EQ(View.Count("ShowRouteCompleteWindow 0 500 2 task"), 1);
    // Time for a late fail panel to appear, since the train has also reached the end of the track.
    Frames(30);
    EXPECT_EQ(View.Count("ShowRouteFailPanel"), 0);
}

TEST_F(RouteController, WithoutIdsTheStreamersStationsAreTheEndsTheStartPaysNothingAndTheFinishCompletes) {
    // Capturing starts before the drive, because the route_start line is logged while the drive is
    // being set up.
    shell_test::LogCapture log;
    Drive(WorldLoadingSettings(std::nullopt, std::nullopt));
    const auto& stations = MainController::PathsController->CurrentRealStations;
    EXPECT_EQ(World().GetStartRealStationId(), stations.front()->Id());
    EXPECT_EQ(World().GetFinishRealStationId(), stations.back()->Id());
    EXPECT_NE(log.All().find("route_start: {train=train_01,station=" + stations.front()->Id() + "}"), std::string::npos);
    const std::int32_t gold = Gold();
    Frames(60);
    EXPECT_EQ(Gold(), gold);
    DriveAndStopAt(PlatformMiddle(stations.size() - 1));
    EXPECT_TRUE(World().IsRouteCompleted());
}

TEST_F(RouteController, WithNoRouteFromTheMenuAtAllTheDriveRunsBetweenTheStreamersStationsAndCompletes) {
    // The scene is loaded by hand here, with no settings at all, so the recording screen has to be
    // attached before the train reaches a stop.
    MainController::Instance->WorldLoadingSettings.reset();
    Engine->Scenes().LoadScene(GameScenes::World);
    ASSERT_NE(WorldController::Instance, nullptr);
    World().WorldView = &View;
    const std::int32_t gold = Gold();
    DriveAndStopAt(PlatformMiddle(MainController::PathsController->CurrentRealStations.size() - 1));
    EXPECT_TRUE(World().IsRouteCompleted());
    const std::int32_t income = Train().Train->StationIncomeInGold();
    EXPECT_EQ(Gold(), gold + 2 * income);
    EXPECT_EQ(View.Count("ShowRouteCompleteWindow " + std::to_string(2 * income) + " 0 0 free"), 1);
}

TEST_F(RouteController, ADriveThatCanNoLongerCompleteFailsAtTheEndOfTheTrack) {
    Drive(FreeDrive());
    const auto& stations = MainController::PathsController->CurrentRealStations;
    // With its zone hidden the finish can no longer register a stop or a pass, so the route stays
    // incomplete.
    StopZone(stations.back()->Id())->Hide();
    // A distance far beyond any track, so the drive ends at the end of the path.
    DriveThrough(1e9);
    ASSERT_TRUE(Train().IsEndPath());
    Frames(30);
    EXPECT_FALSE(World().IsRouteCompleted());
    EXPECT_EQ(View.Count("ShowRouteFailPanel"), 1);
}

TEST_F(RouteController, WithoutAScreenADriveThatCannotEndGoesBackToTheMenu) {
    Drive(FreeDrive());
    // Cleared only after the drive has begun, so the route controller finds no screen when the
    // track runs out.
    World().WorldView = nullptr;
    shell_test::LogCapture log;
    StopZone(MainController::PathsController->CurrentRealStations.back()->Id())->Hide();
    DriveThrough(1e9);
    Frames(30);
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);
    EXPECT_NE(log.All().find("without having completed the route"), std::string::npos);
}

}  // namespace
}  // namespace drive_test
