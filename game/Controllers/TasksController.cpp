// The task board: generation, completion, top-ups and the daily VIP refresh.
#include "Controllers/TasksController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Controllers/LocationsController.h"
#include "Controllers/PathsController.h"
#include "Controllers/SerializationController.h"
#include "Controllers/StationsController.h"
#include "Helpers/RandomHelper.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {

// A station just given a task is not left far likelier than the rest.
constexpr float MaxWeightOfNewTaskStation = 2.0f;

}  // namespace

// One usual task per unlocked location beyond the first, kept within the configured limits. With a
// minimum of 3 and a maximum of 10, 1 unlocked location gives 0 and so 3, 6 give 5, and 20 give
// 10.
std::int32_t TasksController::GetNeedUsualTasksCount(const ::TasksConfig& config, std::int32_t unlockedLocationsCount) {
    const std::int32_t byLocations = unlockedLocationsCount - 1;
    if (config.MaxUsualTasksCount < byLocations) return config.MaxUsualTasksCount;
    return std::max(config.MinUsualTasksCount, byLocations);
}

// Rounds up, so a partial step pays a whole one: distance 101 at ratio 0.5 with rounding 10 is
// 50.5, then 5.05 steps, then 6, so 60. An exact multiple stays as it is.
std::int32_t TasksController::GetRewardGoldCount(double distance, float ratio, std::int32_t rounding) {
    const double roundingValue = static_cast<double>(rounding);
    const double reward = std::ceil(distance * static_cast<double>(ratio) / roundingValue) * roundingValue;
    // Only a broken network gets near the ends; hold the value there rather than overflow.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    // Written as a negation so that NaN, which fails every comparison, lands here too. The cast at
    // the end is undefined for NaN or a value outside the 32-bit range.
    if (!(reward >= low)) return std::numeric_limits<std::int32_t>::min();
    if (reward > high) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(reward);
}

engine::DateTime TasksController::GetVipTaskEndTime(engine::DateTime now, std::int32_t updateVipTasksHours) {
    const engine::DateTime today = now.Date().AddHours(updateVipTasksHours);
    // With the hour at 9, 08:59 gives today 09:00, while 09:00 itself already gives tomorrow
    // 09:00, so a task made at the refresh lasts a full day.
    return now.Hour() < updateVipTasksHours ? today : today.AddDays(1);
}

TasksController::TasksController(LocationsController& locationsController, PathsController& pathsController,
                                 const StationsController& stationsController, const ::TasksConfig& tasksConfig,
                                 SerializationController& serialization, engine::Behaviour& routineHost)
    : _locationsController(locationsController),
      _pathController(pathsController),
      _stationsController(stationsController),
      _tasksConfig(tasksConfig),
      _serialization(serialization),
      _routineHost(routineHost) {
    _locationsController.OnLocationsUpdated.Add(this, &TasksController::OnLocationsUpdated);
    // An empty saved list counts as no save. Both branches go through Init, so first tasks and
    // restored ones are built from TaskData in the same way.
    if (_serialization.PlayerData && !_serialization.PlayerData->TaskDatas.empty())
        Init(_serialization.PlayerData->TaskDatas);
    else
        Init(CreateInitialData());
}

// Undoes the constructor's subscription, since the locations controller outlives this object and
// would otherwise call into it after its end.
TasksController::~TasksController() {
    _locationsController.OnLocationsUpdated.Remove(this, &TasksController::OnLocationsUpdated);
    // The routine points at this object; an engine that outlives it must not resume it.
    if (_updateVipTasksRoutine.IsRunning() && _routineEngine != nullptr) _routineEngine->StopRoutine(_updateVipTasksRoutine);
}

std::vector<TaskData> TasksController::TaskDatas() const {
    std::vector<TaskData> datas;
    datas.reserve(Tasks.size());
    for (const auto& task : Tasks) datas.push_back(task->TaskData());
    return datas;
}

// Filtered anew on each call, so a location unlocked a moment ago already takes part in the next
// draw.
std::vector<std::shared_ptr<RealStation>> TasksController::RealStations() const {
    std::vector<std::shared_ptr<RealStation>> stations;
    for (const auto& station : _stationsController.RealStations())
        if (_locationsController.IsLocationUnlocked(station->CurrentLocationId())) stations.push_back(station);
    return stations;
}

std::int32_t TasksController::UnlockedLocationsCount() const {
    return static_cast<std::int32_t>(_locationsController.GetUnlockedLocationsCount());
}

std::int32_t TasksController::GetNeedUsualTasksCount(std::int32_t unlockedLocationsCount) const {
    return GetNeedUsualTasksCount(_tasksConfig, unlockedLocationsCount);
}

bool TasksController::CanGenerateVipTasks() const { return CanGenerateVipTasks(UnlockedLocationsCount()); }

bool TasksController::CanGenerateVipTasks(std::int32_t unlockedLocationsCount) const {
    return unlockedLocationsCount >= _tasksConfig.MinUnlockedLocationsCountForGenerateVipTasks;
}

std::vector<TaskData> TasksController::CreateInitialData() {
    // The board is still empty here, so these tasks are not compared with each other.
    std::vector<TaskData> datas;
    // Read once, so the number of usual tasks and the VIP condition rest on the same count.
    const std::int32_t unlocked = UnlockedLocationsCount();
    const std::int32_t usual = GetNeedUsualTasksCount(unlocked);
    for (std::int32_t i = 0; i < usual; ++i) {
        const auto task = GenerateNewTask(false, {});
        if (!task) return datas;  // nothing changed, so every further try fails the same way
        // Only the data is kept here; Init makes the Task objects that go on the board. The
        // lowered drop weights of the two stations do stay, and they are what steers the next
        // draws away from them.
        datas.push_back(task->TaskData());
    }
    if (CanGenerateVipTasks(unlocked)) {
        for (std::int32_t i = 0; i < _tasksConfig.InitialVipTaskCount; ++i) {
            const auto task = GenerateNewTask(true, {});
            if (!task) break;
            datas.push_back(task->TaskData());
        }
    }
    return datas;
}

void TasksController::Init(const std::vector<TaskData>& taskDatas) {
    Tasks.clear();
    std::int32_t droppedUsualTasks = 0;
    for (const TaskData& data : taskDatas) {
        // Only presence in the registry is checked, not whether the location is unlocked. Both
        // ends must exist, because a task is nothing but a pair of station ids with its reward.
        if (!_stationsController.GetRealStation(data.StartStationId) ||
            !_stationsController.GetRealStation(data.FinishStationId)) {
            engine::Log::Warning("save file: the task from '" + data.StartStationId + "' to '" + data.FinishStationId +
                                 "' names a station that is not in the network; it is dropped");
            if (!data.IsVip) ++droppedUsualTasks;
            continue;
        }
        Tasks.push_back(std::make_shared<Task>(data));
    }
    // A dropped usual task is replaced as a completed one would be; a VIP one waits for the refresh.
    for (std::int32_t i = 0; i < droppedUsualTasks; ++i) {
        // Runs after the loop above, when every task that could be restored is on the board, so a
        // replacement cannot join a pair that a later saved task also joins.
        const auto task = GenerateNewTask(false, {});
        if (!task) break;
        Tasks.push_back(task);
    }
    // Started after the board is filled, because the routine begins by looking through Tasks for
    // expired VIP ones.
    if (CanGenerateVipTasks()) _updateVipTasksRoutine = UpdateVipTasks();
    OnTasksUpdated.Invoke();
}

// Direction does not matter here: a board task from A to B also blocks one from B to A.
bool TasksController::IsJoinedOnBoard(const std::string& startId, const std::string& finishId) const {
    return std::any_of(Tasks.begin(), Tasks.end(), [&](const std::shared_ptr<Task>& task) {
        return (task->StartStationId() == startId && task->FinishStationId() == finishId) ||
               (task->StartStationId() == finishId && task->FinishStationId() == startId);
    });
}

// Direction does matter here, unlike in IsJoinedOnBoard: a previous task from A to B rules out A
// to C and C to B, but not B to A or B to C.
bool TasksController::IsExcludedByPrevious(const std::string& startId, const std::string& finishId,
                                           const std::vector<std::shared_ptr<Task>>& previousTasks) {
    return std::any_of(previousTasks.begin(), previousTasks.end(), [&](const std::shared_ptr<Task>& task) {
        return task->StartStationId() == startId || task->FinishStationId() == finishId;
    });
}

// Applies the same tests as the draw loop in GenerateNewTask, and the two must change together: a
// pair accepted here but refused there would keep that loop running forever. Ordered pairs are
// tried, since the previous tasks exclude by direction. Fewer than two stations give false.
bool TasksController::HasAcceptablePair(const std::vector<std::shared_ptr<RealStation>>& stations,
                                        const std::vector<std::shared_ptr<Task>>& previousTasks) const {
    for (const auto& start : stations)
        for (const auto& finish : stations)
            if (start->Id() != finish->Id() && !IsJoinedOnBoard(start->Id(), finish->Id()) &&
                !IsExcludedByPrevious(start->Id(), finish->Id(), previousTasks))
                return true;
    return false;
}

std::shared_ptr<RealStation> TasksController::DrawStation() {
    return RandomHelper::GetPseudoRandomStation(RealStations(), _stationsController.RealStations());
}

// Draws pairs at random until one passes, then lowers both stations' weights and prices the route.
// The caller must push the result onto Tasks before asking for another, or the next call cannot
// see that the pair is taken.
std::shared_ptr<Task> TasksController::GenerateNewTask(bool isVip,
                                                       const std::vector<std::shared_ptr<Task>>& previousTasks) {
    const auto noTask = [isVip](const char* why) {
        engine::Log::Warning(std::string("task board: ") + why + " for a new " + (isVip ? "VIP" : "usual") +
                             " task; the board stays as it is");
        return nullptr;
    };
    // Without an acceptable pair the draws below would never end.
    if (!HasAcceptablePair(RealStations(), previousTasks)) return noTask("no pair of unlocked stations is free");
    std::shared_ptr<RealStation> start;
    std::shared_ptr<RealStation> finish;
    while (true) {
        start = DrawStation();
        if (!start) return noTask("the stations' weights add up to no number a draw can use");
        // Only the finish is drawn again when it equals the start; a pair refused further down
        // discards both stations.
        do {
            finish = DrawStation();
            if (!finish) return noTask("the stations' weights add up to no number a draw can use");
        } while (finish->Equals(*start));
        if (IsJoinedOnBoard(start->Id(), finish->Id()) ||
            IsExcludedByPrevious(start->Id(), finish->Id(), previousTasks))
            continue;
        break;
    }
    // Done only for the accepted pair, so refused draws leave the weights alone. The cap never
    // raises a weight: 5 becomes 2, and 1.5 stays 1.5.
    start->SetWeightToDropInTask(std::min(MaxWeightOfNewTaskStation, start->WeightToDropInTask()));
    finish->SetWeightToDropInTask(std::min(MaxWeightOfNewTaskStation, finish->WeightToDropInTask()));

    const double distance = _pathController.GetShortestPathDistance(*start, *finish);
    const std::int32_t gold = GetRewardGoldCount(distance, _tasksConfig.RatioOfDependenceOfRewardInGoldOnPathLength,
                                                 _tasksConfig.RoundingOfRewardsInGold);
    if (!isVip) return std::make_shared<Task>(start->Id(), finish->Id(), gold);
    const std::int32_t diamonds = engine::Random::Default().Range(1, 4);
    // Uses the same configured hour as UpdateVipTasksRoutine, so a VIP task's end falls at the
    // moment of the refresh.
    const engine::DateTime endTime = GetVipTaskEndTime(engine::Clock::Now(), _tasksConfig.UpdateVipTasksHours);
    // Doubled in 64 bits: a reward already at the 32-bit limit stays there.
    const std::int32_t vipGold = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{gold} * 2, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
    return std::make_shared<Task>(start->Id(), finish->Id(), vipGold, diamonds, endTime);
}

void TasksController::CompleteTask(const std::shared_ptr<Task>& task) {
    if (!task) return;
    _lastCompletedTask = task;
    task->IsCompleted = true;
    // Compares pointers, so the caller must pass the very object from the board; another Task with
    // the same stations is not found.
    const auto it = std::find(Tasks.begin(), Tasks.end(), task);
    // Driving a completed task's route again completes it again; it left the board the first time,
    // so nothing is replaced twice and the board keeps its size.
    const bool wasOnBoard = it != Tasks.end();
    // Erased before the replacement is drawn. The finished pair then no longer counts as joined on
    // the board, and passing the task as a previous one is what keeps its start and its finish out
    // of the same roles.
    if (wasOnBoard) Tasks.erase(it);
    if (wasOnBoard && !task->IsVip()) {
        if (auto next = GenerateNewTask(false, {task})) Tasks.push_back(std::move(next));
    }
    SaveTasks();
}

// Only adds tasks: a board that already holds more usual tasks than needed keeps them all.
void TasksController::OnLocationsUpdated() {
    const std::int32_t unlocked = UnlockedLocationsCount();
    const auto usualOnBoard =
        std::count_if(Tasks.begin(), Tasks.end(), [](const std::shared_ptr<Task>& t) { return !t->IsVip(); });
    bool added = false;
    // With 3 usual tasks on the board and 5 needed, two are made. Each is pushed before the next
    // is drawn, so their pairs differ.
    for (auto i = usualOnBoard; i < GetNeedUsualTasksCount(unlocked); ++i) {
        auto task = GenerateNewTask(false, {});
        if (!task) break;
        Tasks.push_back(std::move(task));
        added = true;
    }
    const bool hasVip = std::any_of(Tasks.begin(), Tasks.end(), [](const std::shared_ptr<Task>& t) { return t->IsVip(); });
    // Equality, not "at least": the VIP tasks come with the update that finds the count exactly at
    // the threshold, and an unlock beyond it adds none here.
    if (unlocked == _tasksConfig.MinUnlockedLocationsCountForGenerateVipTasks && !hasVip) {
        for (std::int32_t i = 0; i < _tasksConfig.InitialVipTaskCount; ++i) {
            auto task = GenerateNewTask(true, {});
            if (!task) break;
            Tasks.push_back(std::move(task));
            added = true;
        }
    }
    // An update that changed nothing costs neither a save nor a redraw.
    if (!added) return;
    SaveTasks();
    OnTasksUpdated.Invoke();
}

void TasksController::ReplaceVipTasks() {
    std::vector<std::shared_ptr<Task>> removed;
    // The old tasks are collected while they are erased, because they no longer block their pairs
    // from the board and must be passed on as previous tasks instead.
    std::erase_if(Tasks, [&removed](const std::shared_ptr<Task>& task) {
        if (!task->IsVip()) return false;
        removed.push_back(task);
        return true;
    });
    // The number comes from the config, not from how many were removed, so VIP tasks completed
    // during the day are made up for as well.
    for (std::int32_t i = 0; i < _tasksConfig.InitialVipTaskCount; ++i) {
        auto task = GenerateNewTask(true, removed);
        if (!task) break;
        Tasks.push_back(std::move(task));
    }
}

void TasksController::SaveTasks() { _serialization.Save(); }

engine::RoutineHandle TasksController::UpdateVipTasks() {
    // Kept so that the destructor can stop the routine on the engine it was started on.
    _routineEngine = _routineHost.GetEngine();
    return _routineHost.StartCoroutine(UpdateVipTasksRoutine());
}

engine::Routine TasksController::UpdateVipTasksRoutine() {
    const engine::DateTime now = engine::Clock::Now();
    // One expired VIP task is enough to replace them all, including those not yet due.
    const bool anyExpired = std::any_of(Tasks.begin(), Tasks.end(), [now](const std::shared_ptr<Task>& task) {
        return task->IsVip() && task->EndTime <= now;
    });
    if (anyExpired) ReplaceVipTasks();
    const engine::DateTime refresh = now.Date().AddHours(_tasksConfig.UpdateVipTasksHours);
    // Once today's hour has passed there is nothing to wait for. With the hour at 9, a start at
    // 08:00 waits 3600 seconds and a start at 10:00 ends here, so one start gives at most one
    // timed refresh.
    if (refresh <= now) co_return;
    co_await engine::WaitForSeconds{static_cast<float>((refresh - now).TotalSeconds())};
    // Game time can come to the end of the wait before the clock comes to the hour (the first frame's step
    // covers the start-up before the clock was read); VIP tasks made then would end at that very hour.
    for (engine::DateTime at = engine::Clock::Now(); at < refresh; at = engine::Clock::Now())
        co_await engine::WaitForSeconds{static_cast<float>((refresh - at).TotalSeconds())};
    // The clock has now reached the hour, so GetVipTaskEndTime dates the new tasks to tomorrow.
    // ReplaceVipTasks raises no event itself, hence the call after it.
    ReplaceVipTasks();
    OnTasksUpdated.Invoke();
}
