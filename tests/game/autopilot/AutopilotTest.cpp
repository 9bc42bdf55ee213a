// The autopilot completes every route a new player can drive: each ordered pair of stations of the starting
// location as a free drive, and the board's first task; each station on the way is stopped at and pays.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/world_screen/WorldScreenFixture.h"

namespace {

using namespace world_screen_test;

// The stations of the locations open at the start: the starting location's.
std::vector<std::string> StartingStations() {
    // Needs the TasksController, so the game must have started. The ids are copied as text and
    // stay usable while the drives below change scenes.
    std::vector<std::string> ids;
    for (const auto& station : MainController::TasksController->RealStations()) ids.push_back(station->Id());
    return ids;
}

// Joins the test framework to the shared game fixture. DriveOnce can be called repeatedly in one
// test because it empties the report first and demands that each drive ends back in the menu.
struct AutopilotRuns : ::testing::Test, WorldScreenGame {
    // One drive from the menu back to the menu; false with the report when it did not complete.
    ::testing::AssertionResult DriveOnce(std::optional<std::pair<std::string, std::string>> route) {
        // Lines left from an earlier drive would otherwise be searched again below and could fail
        // this one.
        Report.clear();
        const Autopilot& autopilot = Autoplay(route);
        // The limit ends the wait for a drive that never finishes; IsFinished is then still false,
        // which is why it is the first thing checked.
        RunUntil([&] { return autopilot.IsFinished(); }, 60 * 600);
        std::string lines;
        for (const auto& line : Report) lines += "\n  " + line;
        // Finishing and completing are separate: an autopilot that gives up is finished too, as
        // the unknown station test shows. The report is searched even after a completed route, to
        // catch a station passed on the way.
        if (!autopilot.IsFinished()) return ::testing::AssertionFailure() << "did not finish:" << lines;
        if (!autopilot.RouteCompleted()) return ::testing::AssertionFailure() << "not completed:" << lines;
        for (const auto& line : Report)
            if (line.find("passed without stopping") != std::string::npos)
                return ::testing::AssertionFailure() << "a station was passed:" << lines;
        if (ActiveScene() != GameScenes::MainMenu) return ::testing::AssertionFailure() << "not back in the menu:" << lines;
        return ::testing::AssertionSuccess();
    }
};

TEST_F(AutopilotRuns, EveryPairOfStationsOfTheStartingLocationAndTheFirstTask) {
    StartGame();
    Frames(1);
    const std::vector<std::string> stations = StartingStations();
    ASSERT_GE(stations.size(), 2u);
    // Both directions of a pair are driven, so four stations would make 4 * 3 = 12 drives. A
    // failed drive is recorded and the remaining pairs still run.
    for (const std::string& start : stations)
        for (const std::string& finish : stations)
            if (start != finish) {
                EXPECT_TRUE(DriveOnce(std::make_pair(start, finish))) << start << " -> " << finish;
            }

    ASSERT_FALSE(MainController::TasksController->Tasks.empty());
    // The shared pointer keeps the task alive after the board has dropped it, so its reward and
    // its absence can still be checked.
    const std::shared_ptr<Task> task = MainController::TasksController->Tasks.front();
    // Read only now, because the free drives above have paid gold as well.
    const std::int32_t gold = Balance(ResourceType::Gold);
    // Without a route the autopilot takes the first task on the board.
    EXPECT_TRUE(DriveOnce(std::nullopt)) << task->TaskData().StartStationId << " -> " << task->TaskData().FinishStationId;
    // A lower bound, since the stops on the way add their own income to the reward.
    EXPECT_GE(Balance(ResourceType::Gold), gold + task->RewardGoldCount());
    EXPECT_EQ(std::count(MainController::TasksController->Tasks.begin(), MainController::TasksController->Tasks.end(), task), 0);
}

TEST_F(AutopilotRuns, ReportsEachStationAndASummaryOfWhatItEarned) {
    // The start is not counted as a stop, so this route has three: st_01, st_02 and the finish
    // st_03.
    ASSERT_TRUE(DriveOnce(std::make_pair(std::string("st_04"), std::string("st_03"))));
    const std::int32_t perStop = MainController::TrainsController->CurrentTrain->StationIncomeInGold();
    const std::vector<std::string> expected{
        "autoplay: free drive st_04 -> st_03",
        "station 1/3 st_01: stopped, +" + std::to_string(perStop) + " gold",
        "station 2/3 st_02: stopped, +" + std::to_string(perStop) + " gold",
        // A free drive pays the finish twice.
        "finish 3/3 st_03: stopped, +" + std::to_string(2 * perStop) + " gold",
    };
    // The extra line is the summary. It is compared by its beginning only, as the driving time at
    // its end is not fixed here.
    ASSERT_EQ(Report.size(), expected.size() + 1);
    EXPECT_EQ(std::vector<std::string>(Report.begin(), Report.end() - 1), expected);
    // Two stops on the way pay one income each and the finish pays two, hence 1 + 1 + 2 = 4.
    EXPECT_TRUE(Report.back().starts_with("autoplay: route complete, gold +" + std::to_string(4 * perStop) +
                                          ", diamonds +0, time driven "))
        << Report.back();
}

TEST_F(AutopilotRuns, AnUnknownStationGivesUpAndCountsAsNotCompleted) {
    const Autopilot& autopilot = Autoplay(std::make_pair(std::string("st_04"), std::string("nowhere")));
    RunUntil([&] { return autopilot.IsFinished(); }, 600);
    ASSERT_TRUE(autopilot.IsFinished());
    EXPECT_FALSE(autopilot.RouteCompleted());
    EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);
}

// One situation and the control expected for it. Remaining is the distance to the stopping point:
// empty while no station is known, negative once the train is past it. WasBraking is the brake's
// state before the decision.
struct DecideCase {
    const char* Name;
    std::optional<double> Remaining;
    float Speed;
    bool WasBraking;
    float Throttle;
    bool Brake;
};

class AutopilotDecides : public ::testing::TestWithParam<DecideCase> {};

// Brake deceleration 150 speed units a second, top speed 250, a 60th of a second: from 100 the train stops in
// 40 * 40 / (2 * 60) = 13.3 units plus 1.3 of reaction.
TEST_P(AutopilotDecides, ThrottleAndBrakeFromTheDistanceLeft) {
    const DecideCase& c = GetParam();
    // The train's figures and the frame time are fixed, so only distance, speed and the earlier
    // brake state decide a case.
    const Autopilot::Control control = Autopilot::Decide(c.Remaining, c.Speed, 150.0f, 250.0f, 1.0f / 60.0f, c.WasBraking);
    EXPECT_FLOAT_EQ(control.Throttle, c.Throttle);
    EXPECT_EQ(control.Brake, c.Brake);
}

// The cases come in pairs around a limit. At speed 100 the train brakes with 15 left but creeps at
// 0.12 throttle with 16 left. With the brake already on it still brakes at 20, which keeps the
// brake from flickering around the limit. At a standstill it creeps on when 30 short or 30 past,
// and holds when only 10 past.
INSTANTIATE_TEST_SUITE_P(
    Cases, AutopilotDecides,
    ::testing::Values(DecideCase{"NoStationYet", std::nullopt, 0.0f, false, 1.0f, false},
                      DecideCase{"FarAhead", 500.0, 100.0f, false, 1.0f, false},
                      DecideCase{"WithinStoppingDistance", 15.0, 100.0f, false, 0.0f, true},
                      DecideCase{"JustBeyondItStillRuns", 16.0, 100.0f, false, 0.12f, false},
                      DecideCase{"ABrakeOnHoldsALittleLonger", 20.0, 100.0f, true, 0.0f, true},
                      DecideCase{"StoppedShortCreepsOn", 30.0, 0.0f, true, 0.12f, false},
                      DecideCase{"StoppedAtThePlatformHolds", -10.0, 0.0f, true, 0.0f, true},
                      DecideCase{"StoppedPastThePlatformRollsOn", -30.0, 0.0f, true, 0.12f, false}),
    [](const ::testing::TestParamInfo<DecideCase>& info) { return std::string(info.param.Name); });

}  // namespace
