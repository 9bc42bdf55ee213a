// The task board on small hand-made networks: the first board, completing tasks, top-ups when
// locations unlock, the daily VIP refresh against an injected clock, rewards, and broken saves.
#include "Controllers/TasksController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <set>

#include "Controllers/LocationsController.h"
#include "Controllers/PathsController.h"
#include "Controllers/ResourcesController.h"
#include "Controllers/SerializationController.h"
#include "Controllers/StationsController.h"
#include "Models/SerializationData/SaveDate.h"
#include "Models/World/Paths/GamePathRules.h"
#include "engine/Localisation.h"
#include "engine/Random.h"
#include "game/economy/EconomyFixtures.h"
#include "game/network/NetworkFixtures.h"

namespace {

using namespace economy_test;
using network_test::Point;
using network_test::Real;
using network_test::Stretch;

// Plays the task board through whole sessions on a straight line of stations, with the real
// location, station, path and serialization controllers around it. Build lays out the network and
// configuration, then Start creates the controllers and with them the first board. Calling Start
// again works like restarting the game, because the save file stays in the folder. Tests move two
// times separately: RunSeconds advances the refresh routine, and SetLocalNow sets the clock that
// decides the VIP end times.
class TasksTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        engine::Random::SetDefault(&random);
    }
    void TearDown() override {
        // The controllers go first, while the random source, the clock and the save folder they
        // work with are still in place.
        Stop();
        engine::Random::SetDefault(nullptr);
        EconomyTest::TearDown();
    }

    // Locations loc_1..loc_n, the first `unlocked` of them open, each with `perLocation` stations on
    // one straight line, neighbours 1000 units apart (platform halves left out).
    void Build(int locationCount, int perLocation, int unlocked, float startWeight = 1.0f) {
        // Cleared because a test may call Build several times, and the station numbers and
        // positions follow from the size of network.
        locationsConfig.LocationConfigs.clear();
        localPaths.clear();
        network.clear();
        for (int l = 0; l < locationCount; ++l) {
            LocationsConfig::LocationConfig location;
            location.Id = "loc_" + std::to_string(l + 1);
            location.IsAvailableAtStart = l < unlocked;
            location.StartWeightOfStationsToDropInTask = startWeight;
            location.UnlockCostInGold = 10;
            locationsConfig.LocationConfigs.push_back(location);
            for (int s = 0; s < perLocation; ++s) {
                const float x = 1000.0f * static_cast<float>(network.size());
                network.push_back(Real("st_" + std::to_string(network.size() + 1), location.Id, Point(x), Point(x + 10.0f)));
            }
        }
        for (std::size_t i = 0; i + 1 < network.size(); ++i) {
            // Halfway between the end of one platform and the start of the next: for the first
            // pair (10 + 1000) / 2 = 505.
            const float middle = 1000.0f * static_cast<float>(i) + 505.0f;
            localPaths.push_back(Stretch({network[i], network[i + 1]}, {{Point(middle)}}, "p" + std::to_string(i)));
        }
    }

    void Start() {
        // The old controllers are taken down in reverse order before new ones replace them;
        // emplacing over them would destroy a controller that later ones still refer to.
        Stop();
        serialization.emplace();
        resources.emplace(ResourcesConfig{0, 100000}, *serialization);
        locations.emplace(*resources, locationsConfig, *serialization);
        stations.emplace(localPaths, StationsConfig{}, *locations, *serialization, localisation);
        rules.emplace(*locations, [] { return std::optional<PathType>(); });
        paths.emplace(localPaths, *rules);
        updates = 0;  // the first board's event comes before anyone can listen
        // Created after everything it is given, since its constructor already loads or draws the
        // board.
        tasks.emplace(*locations, *paths, *stations, tasksConfig, *serialization, Host);
        SerializationController::Sources sources;
        // These lambdas look into the optionals when a save is gathered, so they are registered
        // after the controllers exist.
        sources.ResourceDatas = [this] { return resources->ResourceDatas(); };
        sources.LocationDatas = [this] { return locations->LocationDatas(); };
        sources.RealStationDatas = [this] { return stations->RealStationDatas(); };
        sources.TaskDatas = [this] { return tasks->TaskDatas(); };
        serialization->SetSources(sources);
        tasks->OnTasksUpdated.Add(this, [this] { ++updates; });
    }
    // Reverse order of creation, because later controllers hold on to earlier ones. Resetting an
    // empty optional does nothing, so this can run before the first Start and again in TearDown.
    void Stop() {
        tasks.reset();
        paths.reset();
        rules.reset();
        stations.reset();
        locations.reset();
        resources.reset();
        serialization.reset();
    }
    // Goes through a real purchase, which is what makes the board top itself up. A failed ASSERT
    // here leaves just this helper, and the calling test carries on.
    void Unlock(const std::string& id) { ASSERT_TRUE(locations->BuyLocation(*locations->GetLocation(id))); }

    // Passing false counts the usual tasks.
    int CountVip(bool vip) const {
        return static_cast<int>(std::count_if(tasks->Tasks.begin(), tasks->Tasks.end(),
                                              [vip](const auto& t) { return t->IsVip() == vip; }));
    }
    // Keeps the order of the file, so the last entry can be compared with the newest task on the
    // board.
    std::vector<std::string> SavedTaskStarts() const {
        std::vector<std::string> starts;
        const engine::Json save = ReadSave();
        for (const auto& t : save["TaskDatas"]) starts.push_back(t["StartStationId"]);
        return starts;
    }
    // The Id must belong to a station of the network, as the result of the lookup is dereferenced
    // straight away.
    std::string LocationOf(const std::string& stationId) const {
        return stations->GetRealStation(stationId)->CurrentLocationId();
    }
    // No two tasks join the same two stations, whichever way round; every task joins two unlocked stations.
    void ExpectSoundBoard() const {
        std::set<std::pair<std::string, std::string>> pairs;
        for (const auto& t : tasks->Tasks) {
            EXPECT_NE(t->StartStationId(), t->FinishStationId());
            EXPECT_TRUE(locations->IsLocationUnlocked(LocationOf(t->StartStationId())));
            EXPECT_TRUE(locations->IsLocationUnlocked(LocationOf(t->FinishStationId())));
            // Sorting the two Ids makes st_2 to st_1 the same key as st_1 to st_2, so a return
            // trip on the board counts as a duplicate.
            const auto key = std::minmax(t->StartStationId(), t->FinishStationId());
            EXPECT_TRUE(pairs.insert({key.first, key.second}).second) << key.first << "-" << key.second;
        }
    }
    std::shared_ptr<Task> VipTask(const std::string& start, const std::string& finish, engine::DateTime end) {
        return std::make_shared<Task>(start, finish, 100, 2, end);
    }
    // Uses the controller's own text form, so the file matches what the game writes. The 777 gold
    // lets a test see that dropping bad tasks leaves the rest of the save alone.
    void WriteTasks(const std::vector<TaskData>& datas) {
        PlayerData data;
        data.TaskDatas = datas;
        data.ResourceDatas = {ResourceData(ResourceType::Gold, 777), ResourceData(ResourceType::Diamond, 3)};
        WriteSave(SerializationController::ToText(data));
    }

    // The fixed seed gives a test the same draws on every run.
    engine::Random random{20260310};
    TasksConfig tasksConfig;  // 1 to 4 usual tasks, 2 VIP tasks from 3 locations, 0.025 gold a unit, by 50, at 16:00
    LocationsConfig locationsConfig;
    std::vector<LocalPath> localPaths;
    std::vector<std::shared_ptr<RealStation>> network;
    engine::Localisation localisation;
    std::optional<SerializationController> serialization;
    std::optional<ResourcesController> resources;
    std::optional<LocationsController> locations;
    std::optional<StationsController> stations;
    std::optional<GamePathRules> rules;
    std::optional<PathsController> paths;
    std::optional<TasksController> tasks;
    // Board events since the latest Start.
    int updates = 0;
};

TEST_F(TasksTest, FirstBoardHoldsTheNeededUsualTasksAndTheVipTasksOnceEnoughIsUnlocked) {
    struct Case {
        int Unlocked;
        int Usual;
        int Vip;
    };
    // The usual count is unlocked less one, between 1 and 4. Two locations are still below the
    // three needed for VIP tasks.
    const Case cases[] = {{1, 1, 0}, {2, 1, 0}, {3, 2, 2}, {5, 4, 2}};
    for (const Case& c : cases) {
        Build(5, 3, c.Unlocked);
        // Without this, a save left from the case before would be loaded instead of a first board
        // being drawn.
        std::filesystem::remove(Folder.File("PlayerData.json"));
        Start();
        EXPECT_EQ(CountVip(false), c.Usual) << c.Unlocked;
        EXPECT_EQ(CountVip(true), c.Vip) << c.Unlocked;
        for (const auto& t : tasks->Tasks) {
            EXPECT_TRUE(locations->IsLocationUnlocked(LocationOf(t->StartStationId())));
            EXPECT_TRUE(locations->IsLocationUnlocked(LocationOf(t->FinishStationId())));
            EXPECT_NE(t->StartStationId(), t->FinishStationId());
        }
        EXPECT_TRUE(Warnings.empty());
    }
}

TEST_F(TasksTest, CompletingUsualTasksKeepsTheBoardAndAvoidsTheOldStationsAndEveryPairOnIt) {
    Build(5, 3, 5);
    Start();
    // Five open locations need four usual tasks, and two VIP tasks come on top.
    ASSERT_EQ(tasks->Tasks.size(), 6u);
    for (int round = 0; round < 200; ++round) {
        // Its own shared pointer keeps the task readable after CompleteTask has taken it off the
        // board.
        std::shared_ptr<Task> done;
        // Ends with the last usual task in the list. From the second round on that is the
        // replacement just added, so one place is turned over again and again while the others
        // stay.
        for (const auto& t : tasks->Tasks)
            if (!t->IsVip()) done = t;
        ASSERT_TRUE(done);
        tasks->CompleteTask(done);
        EXPECT_TRUE(done->IsCompleted);
        ASSERT_EQ(tasks->Tasks.size(), 6u);
        EXPECT_EQ(std::find(tasks->Tasks.begin(), tasks->Tasks.end(), done), tasks->Tasks.end());
        const auto& added = tasks->Tasks.back();
        EXPECT_FALSE(added->IsVip());
        // Start is compared with start and finish with finish, so the old trip in the opposite
        // direction would be allowed.
        EXPECT_NE(added->StartStationId(), done->StartStationId());
        EXPECT_NE(added->FinishStationId(), done->FinishStationId());
        ExpectSoundBoard();
        // Read without a call to Save: completing a task writes the file by itself.
        EXPECT_EQ(SavedTaskStarts().size(), 6u);
        EXPECT_EQ(SavedTaskStarts().back(), added->StartStationId());
        for (const auto& station : stations->RealStations()) EXPECT_GE(station->WeightToDropInTask(), 0.01f);
    }
    EXPECT_EQ(updates, 0);  // the board view redraws by itself after a drive
    EXPECT_TRUE(Warnings.empty());
}

// A VIP task is not replaced on completion, so the board of two usual and two VIP tasks falls to
// three.
TEST_F(TasksTest, CompletingAVipTaskShrinksTheBoardAndSaves) {
    Build(3, 3, 3);
    Start();
    ASSERT_EQ(CountVip(true), 2);
    const std::size_t before = tasks->Tasks.size();
    std::shared_ptr<Task> vip;
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) vip = t;
    tasks->CompleteTask(vip);
    EXPECT_EQ(tasks->Tasks.size(), before - 1);
    EXPECT_EQ(CountVip(true), 1);
    EXPECT_EQ(SavedTaskStarts().size(), before - 1);
}

TEST_F(TasksTest, DrivingACompletedTaskAgainDoesNotGrowTheBoard) {
    Build(3, 3, 3);
    Start();
    const std::size_t before = tasks->Tasks.size();
    std::shared_ptr<Task> usual;
    for (const auto& t : tasks->Tasks)
        if (!t->IsVip()) usual = t;
    tasks->CompleteTask(usual);
    // The task is no longer on the board by now, so this call must not draw another replacement.
    tasks->CompleteTask(usual);  // the "again" button drives the same task once more
    EXPECT_EQ(tasks->Tasks.size(), before);
    ExpectSoundBoard();
}

TEST_F(TasksTest, NewTaskStationsCarryAtMostTwoAndEveryDrawMovesTheWeights) {
    Build(2, 3, 2, /*startWeight*/ 5.0f);
    Start();  // one usual task
    ASSERT_EQ(tasks->Tasks.size(), 1u);
    const auto& task = tasks->Tasks.front();
    for (const auto& station : stations->RealStations()) {
        const bool onTask = station->Id() == task->StartStationId() || station->Id() == task->FinishStationId();
        // Halving alone would take 5 down to 2.5, so a value of 2 or less shows that a cap is
        // applied to the stations of a new task.
        if (onTask) EXPECT_LE(station->WeightToDropInTask(), 2.0f) << station->Id();
        // A locked location's stations take part in the weight changes too: each draw adds 0.1.
        else EXPECT_GT(station->WeightToDropInTask(), 5.0f) << station->Id();
    }
    // The weights reach the save file.
    serialization->Save();
    const engine::Json save = ReadSave();
    ASSERT_EQ(save["RealStationDatas"].size(), 6u);
    // Records are matched by Id, not by position, and read as floats so that the comparison can be
    // exact.
    for (const auto& record : save["RealStationDatas"])
        EXPECT_EQ(record["WeightToDropInTask"].get<float>(), stations->GetRealStation(record["Id"])->WeightToDropInTask());
}

TEST_F(TasksTest, RewardsFollowTheRouteLength) {
    Build(1, 2, 1);
    // Lowers the VIP conditions so that a single open location gives one task of each kind. With
    // two stations there is one pair, and on this first board both tasks run along it.
    tasksConfig.MinUnlockedLocationsCountForGenerateVipTasks = 1;
    tasksConfig.InitialVipTaskCount = 1;
    Start();
    ASSERT_EQ(tasks->Tasks.size(), 2u);
    EXPECT_EQ(paths->GetShortestPathDistance(*network[0], *network[1]), 1000.0);
    EXPECT_FALSE(tasks->Tasks[0]->IsVip());
    // 1000 units at 0.025 are 25 gold, rounded up to 50. The VIP task on the same route pays twice
    // that.
    EXPECT_EQ(tasks->Tasks[0]->RewardGoldCount(), 50);
    EXPECT_TRUE(tasks->Tasks[1]->IsVip());
    EXPECT_EQ(tasks->Tasks[1]->RewardGoldCount(), 100);
    EXPECT_GE(tasks->Tasks[1]->RewardDiamondsCount(), 1);
    EXPECT_LE(tasks->Tasks[1]->RewardDiamondsCount(), 3);
}

TEST_F(TasksTest, RewardsAtTheIntegerLimitStayThereForVipTasksToo) {
    Build(1, 2, 1);
    tasksConfig.MinUnlockedLocationsCountForGenerateVipTasks = 1;
    tasksConfig.InitialVipTaskCount = 1;
    // 1000 units at this ratio are about 1e33 gold, far above an int. The reward is held at the
    // largest value, and the VIP doubling must not push it over.
    tasksConfig.RatioOfDependenceOfRewardInGoldOnPathLength = 1e30f;
    Start();
    ASSERT_EQ(tasks->Tasks.size(), 2u);
    EXPECT_EQ(tasks->Tasks[0]->RewardGoldCount(), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(tasks->Tasks[1]->RewardGoldCount(), std::numeric_limits<std::int32_t>::max());
}

// Weights that no float can sum (a save edited by hand, a broken configuration) end the draw
// with the board's usual warning instead of hanging the start.
TEST_F(TasksTest, StationWeightsBeyondAFloatSumGiveNoTaskInsteadOfHangingTheStart) {
    // Two of these weights already add up to 4e38, past the largest float, so no station can be
    // drawn.
    Build(1, 3, 1, 2e38f);
    Start();
    EXPECT_TRUE(tasks->Tasks.empty());
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("task board: the stations' weights"), std::string::npos) << Warnings[0];
}

TEST_F(TasksTest, VipTasksMadeBeforeTheHourEndTodayAndAfterItTomorrow) {
    Build(3, 2, 3);
    SetLocalNow(Local(2026, 3, 10, 10));
    Start();
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) {
            EXPECT_EQ(t->EndTime, Local(2026, 3, 10, 16));
        }
    // Exactly at the refresh hour, which already counts as after it.
    SetLocalNow(Local(2026, 3, 10, 16));
    // Returns the task without putting it on the board, so the tasks made at 10:00 stay as they
    // were.
    const auto late = tasks->GenerateNewTask(true, {});
    ASSERT_TRUE(late);
    EXPECT_EQ(late->EndTime, Local(2026, 3, 11, 16));
    EXPECT_EQ(SaveDate::FromSaveForm(late->TaskData().EndTimeDate), Local(2026, 3, 11, 16));
}

TEST_F(TasksTest, StartJustBeforeTheHourRenewsTheVipTasksAMinuteOfPlayLater) {
    Build(3, 3, 3);
    SetLocalNow(Local(2026, 3, 10, 15, 59));
    Start();
    serialization->Save();
    Stop();  // a saved board with VIP tasks ending at 16:00
    // Two usual and two VIP tasks for three open locations; checks the file before the second
    // Start loads it.
    ASSERT_EQ(ReadSave()["TaskDatas"].size(), 4u);
    Start();
    // Holding the old tasks keeps their memory from being reused, so comparing pointers later
    // really tells old from new.
    std::vector<std::shared_ptr<Task>> oldVip;
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) oldVip.push_back(t);
    ASSERT_EQ(oldVip.size(), 2u);
    EXPECT_EQ(oldVip[0]->EndTime, Local(2026, 3, 10, 16));
    EXPECT_EQ(updates, 0);

    // One frame of 0.25 seconds short of the minute that separates 15:59 from 16:00.
    RunSeconds(59.75);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(CountVip(true), 2);
    for (const auto& t : oldVip) EXPECT_NE(std::find(tasks->Tasks.begin(), tasks->Tasks.end(), t), tasks->Tasks.end());

    // The clock does not follow game time in these tests, and the refresh also waits for the
    // clock, so it is moved before the last frame runs.
    SetLocalNow(Local(2026, 3, 10, 16));
    RunSeconds(0.25);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(CountVip(true), 2);
    for (const auto& t : tasks->Tasks) {
        if (!t->IsVip()) continue;
        EXPECT_EQ(std::find(oldVip.begin(), oldVip.end(), t), oldVip.end());
        // Each new VIP task avoids the starts and finishes of both old ones, not just those of the
        // one it replaces.
        for (const auto& old : oldVip) {
            EXPECT_NE(t->StartStationId(), old->StartStationId());
            EXPECT_NE(t->FinishStationId(), old->FinishStationId());
        }
        EXPECT_EQ(t->EndTime, Local(2026, 3, 11, 16));
    }
    EXPECT_EQ(CountVip(false), 2);
}

// Game time can run ahead of the clock (the first frame's step covers the start-up before the clock was read):
// the refresh waits for the hour itself, or the new VIP tasks would end at that very hour.
TEST_F(TasksTest, VipRefreshReachedByGameTimeBeforeTheClockWaitsForTheHour) {
    Build(3, 3, 3);
    SetLocalNow(Local(2026, 3, 10, 15, 59));
    Start();
    serialization->Save();
    Stop();
    Start();
    SetLocalNow(Local(2026, 3, 10, 15, 59, 59));
    // 60.5 seconds is more than the 60 the routine set out to wait, so the stopped clock alone
    // holds the refresh back.
    RunSeconds(60.5);  // the whole wait, while the clock has not yet come to 16:00
    EXPECT_EQ(updates, 0);
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) {
            EXPECT_EQ(t->EndTime, Local(2026, 3, 10, 16));
        }

    SetLocalNow(Local(2026, 3, 10, 16));
    // Long enough for the routine to look at the clock again and find the hour reached. A routine
    // that gave up after its first wait would leave the expired tasks on the board.
    RunSeconds(1.5);
    EXPECT_EQ(updates, 1);
    ASSERT_EQ(CountVip(true), 2);
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) {
            EXPECT_EQ(t->EndTime, Local(2026, 3, 11, 16));
        }
}

// The saved VIP tasks ended at 16:00, half an hour before the second Start, so they are replaced
// while the controller is being created. No event is counted because the test starts listening
// after that.
TEST_F(TasksTest, StartAfterTheHourWithExpiredVipTasksRenewsThemAtOnce) {
    Build(3, 3, 3);
    SetLocalNow(Local(2026, 3, 10, 9));
    Start();
    serialization->Save();
    Stop();
    SetLocalNow(Local(2026, 3, 10, 16, 30));
    Start();
    EXPECT_EQ(updates, 0);
    ASSERT_EQ(CountVip(true), 2);
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) {
            EXPECT_EQ(t->EndTime, Local(2026, 3, 11, 16));
        }
    const auto board = tasks->Tasks;
    // The next refresh is 23.5 hours away, so an hour of play must leave the very same task
    // objects in place.
    RunSeconds(3600);
    EXPECT_EQ(tasks->Tasks, board);
    EXPECT_EQ(updates, 0);
}

TEST_F(TasksTest, UnlockingUpToTheVipCountAddsVipTasksOnceAndTopsUpUsualTasks) {
    Build(5, 2, 1);
    Start();
    ASSERT_EQ(CountVip(false), 1);
    ASSERT_EQ(CountVip(true), 0);

    Unlock("loc_2");  // needs still 1 usual task: nothing to add, nothing saved or raised
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(tasks->Tasks.size(), 1u);

    // The third location reaches the VIP threshold: one usual and two VIP tasks are added
    // together, with one save and a single event.
    Unlock("loc_3");
    EXPECT_EQ(CountVip(false), 2);
    EXPECT_EQ(CountVip(true), 2);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(SavedTaskStarts().size(), 4u);
    ExpectSoundBoard();

    std::shared_ptr<Task> vip;
    for (const auto& t : tasks->Tasks)
        if (t->IsVip()) vip = t;
    // Leaves one VIP task, so the next unlock would show if the VIP tasks were filled up again.
    // Completing raises no event, which is why the count goes from 1 to 2 below.
    tasks->CompleteTask(vip);
    Unlock("loc_4");  // past the VIP count: usual tasks only
    EXPECT_EQ(CountVip(false), 3);
    EXPECT_EQ(CountVip(true), 1);
    EXPECT_EQ(updates, 2);
    ExpectSoundBoard();
}

// One station makes no pair. Every failed attempt to make a task gives one warning and no task,
// and the board stays usable for later unlocks.
TEST_F(TasksTest, SingleUnlockedStationLeavesTheBoardEmptyWithOneWarning) {
    Build(2, 1, 1);
    Start();
    EXPECT_TRUE(tasks->Tasks.empty());
    ASSERT_EQ(Warnings.size(), 1u);
    EXPECT_NE(Warnings[0].find("task board"), std::string::npos);
    EXPECT_FALSE(tasks->GenerateNewTask(false, {}));
    EXPECT_EQ(Warnings.size(), 2u);

    // Two locations still need one usual task; as the board has none, the top-up runs now although
    // the needed number did not change.
    Unlock("loc_2");  // a second station: now there is a pair
    EXPECT_EQ(tasks->Tasks.size(), 1u);
    EXPECT_EQ(updates, 1);
}

TEST_F(TasksTest, ExhaustedPairsStopTheGeneratorInsteadOfLooping) {
    Build(1, 3, 1);
    Start();
    // Three stations: every pair but the board's own is tried; after three tasks none is left.
    for (int i = 0; i < 2; ++i) {
        auto task = tasks->GenerateNewTask(false, {});
        ASSERT_TRUE(task);
        // The generator leaves placing the task to its caller. Unless it is added here, its pair
        // would still count as free.
        tasks->Tasks.push_back(task);
    }
    EXPECT_EQ(tasks->Tasks.size(), 3u);
    ExpectSoundBoard();
    // The checks below count from zero.
    Warnings.clear();
    EXPECT_FALSE(tasks->GenerateNewTask(false, {}));
    EXPECT_EQ(Warnings.size(), 1u);
    // A completed task frees its pair; the replacement may neither start at its start nor end at its
    // finish, so the only task left to make is the same trip the other way.
    const auto done = tasks->Tasks.front();
    // The other two pairs are still on the board, so the freed one is the single choice.
    tasks->CompleteTask(done);
    ASSERT_EQ(tasks->Tasks.size(), 3u);
    EXPECT_EQ(tasks->Tasks.back()->StartStationId(), done->FinishStationId());
    EXPECT_EQ(tasks->Tasks.back()->FinishStationId(), done->StartStationId());
    // Still the warning from the failed attempt above: the replacement was found without another.
    EXPECT_EQ(Warnings.size(), 1u);
}

TEST_F(TasksTest, SavedTaskWithAnUnknownStationIsDroppedAndReplacedTheRestKept) {
    Build(3, 3, 3);
    // Before 16:00, so the saved VIP tasks have not expired and a refresh does not mix with the
    // dropping of broken ones.
    SetLocalNow(Local(2026, 3, 10, 9));
    WriteTasks({TaskData("st_1", "st_2", 50), TaskData("st_1", "gone", 150), TaskData("st_4", "st_9", 300),
                TaskData("st_3", "st_5", 100, 2, Local(2026, 3, 10, 16)),
                TaskData("nowhere", "st_5", 100, 1, Local(2026, 3, 10, 16))});
    Start();
    // One warning per dropped task, in the order of the save.
    ASSERT_EQ(Warnings.size(), 2u);
    EXPECT_NE(Warnings[0].find("'gone'"), std::string::npos);
    EXPECT_NE(Warnings[1].find("'nowhere'"), std::string::npos);
    // Three valid tasks and one replacement. The two usual tasks left would already be enough for
    // three locations, so the dropped usual task is replaced one for one, while the dropped VIP
    // task is not.
    ASSERT_EQ(tasks->Tasks.size(), 4u);
    EXPECT_EQ(tasks->Tasks[0]->StartStationId(), "st_1");
    EXPECT_EQ(tasks->Tasks[0]->RewardGoldCount(), 50);
    EXPECT_EQ(tasks->Tasks[1]->FinishStationId(), "st_9");
    // The saved reward is kept, not worked out again: some 5000 units would give 125 gold, rounded
    // up to 150.
    EXPECT_EQ(tasks->Tasks[1]->RewardGoldCount(), 300);
    EXPECT_TRUE(tasks->Tasks[2]->IsVip());
    EXPECT_FALSE(tasks->Tasks[3]->IsVip());  // the dropped usual task's replacement
    ExpectSoundBoard();
    serialization->Save();
    EXPECT_EQ(SavedTaskStarts(), (std::vector<std::string>{"st_1", "st_4", "st_3", tasks->Tasks[3]->StartStationId()}));
    EXPECT_EQ(ReadSave()["ResourceDatas"][0]["Count"], 777);
}

}  // namespace
