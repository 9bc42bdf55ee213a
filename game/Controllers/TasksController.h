// The task board: its first tasks, tasks restored from the save, a completed usual task replaced at
// once, top-ups when locations unlock, and the VIP tasks renewed once a day at a fixed local hour.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Configs/TasksConfig.h"
#include "Models/SerializationData/TaskData.h"
#include "Models/Task.h"
#include "Models/World/Stations/RealStation.h"
#include "engine/DateTime.h"
#include "engine/Event.h"
#include "engine/Routine.h"

namespace engine {
class Behaviour;
class Engine;
}  // namespace engine
class LocationsController;
class PathsController;
class SerializationController;
class StationsController;

class TasksController {
public:
    // Subscribes to the locations' updates, then loads the saved board or makes the first one. The
    // refresh routine runs on routineHost, the bootstrap's object; every controller outlives this one.
    TasksController(LocationsController& locationsController, PathsController& pathsController,
                    const StationsController& stationsController, const ::TasksConfig& tasksConfig,
                    SerializationController& serialization, engine::Behaviour& routineHost);
    ~TasksController();
    TasksController(const TasksController&) = delete;
    TasksController& operator=(const TasksController&) = delete;

    // The board changed in a way the board view shows.
    engine::Event<> OnTasksUpdated;
    // In order of insertion.
    std::vector<std::shared_ptr<Task>> Tasks;

    std::vector<TaskData> TaskDatas() const;
    // The registry's real stations whose location is unlocked, in registry order.
    std::vector<std::shared_ptr<RealStation>> RealStations() const;
    std::int32_t UpdateVipTasksHours() const { return _tasksConfig.UpdateVipTasksHours; }
    std::int32_t GetNeedUsualTasksCount(std::int32_t unlockedLocationsCount) const;
    static std::int32_t GetNeedUsualTasksCount(const ::TasksConfig& config, std::int32_t unlockedLocationsCount);
    bool CanGenerateVipTasks() const;
    bool CanGenerateVipTasks(std::int32_t unlockedLocationsCount) const;

    // Takes the task off the board; a usual one is replaced by a task that neither starts where it
    // started nor ends where it ended. Saves; the board view redraws by itself.
    void CompleteTask(const std::shared_ptr<Task>& task);
    // A new task, not yet on the board, between stations no board task joins and that no previous task
    // starts or ends at. Null, with one warning, when no such pair exists.
    std::shared_ptr<Task> GenerateNewTask(bool isVip, const std::vector<std::shared_ptr<Task>>& previousTasks);
    void OnLocationsUpdated();
    // The VIP tasks leave the board and as many new ones come, avoiding their stations. No save, no event.
    void ReplaceVipTasks();
    void SaveTasks();
    // Starts the refresh routine: expired VIP tasks go at once, and those of today go at the hour.
    engine::RoutineHandle UpdateVipTasks();

    std::vector<TaskData> CreateInitialData();
    void Init(const std::vector<TaskData>& taskDatas);

    // ceil(distance * ratio / rounding) * rounding, in 64-bit floats.
    static std::int32_t GetRewardGoldCount(double distance, float ratio, std::int32_t rounding);
    // Today at the hour when it is still ahead (by the hour of now), else tomorrow at the hour.
    static engine::DateTime GetVipTaskEndTime(engine::DateTime now, std::int32_t updateVipTasksHours);

private:
    std::int32_t UnlockedLocationsCount() const;
    bool HasAcceptablePair(const std::vector<std::shared_ptr<RealStation>>& stations,
                           const std::vector<std::shared_ptr<Task>>& previousTasks) const;
    bool IsJoinedOnBoard(const std::string& startId, const std::string& finishId) const;
    static bool IsExcludedByPrevious(const std::string& startId, const std::string& finishId,
                                     const std::vector<std::shared_ptr<Task>>& previousTasks);
    std::shared_ptr<RealStation> DrawStation();
    engine::Routine UpdateVipTasksRoutine();

    LocationsController& _locationsController;
    PathsController& _pathController;
    const StationsController& _stationsController;
    ::TasksConfig _tasksConfig;
    SerializationController& _serialization;
    engine::Behaviour& _routineHost;
    engine::Engine* _routineEngine = nullptr;
    engine::RoutineHandle _updateVipTasksRoutine;
    std::shared_ptr<Task> _lastCompletedTask;
};
