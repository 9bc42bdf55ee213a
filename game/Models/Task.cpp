// A delivery order on the task board: its save record, its end time, and whether it was completed.
#include "Models/Task.h"

#include <utility>

#include "Models/SerializationData/SaveDate.h"

Task::Task(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount)
    : Task(::TaskData(std::move(startStationId), std::move(finishStationId), rewardGoldCount)) {}

Task::Task(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount,
           std::int32_t rewardDiamondsCount, engine::DateTime endTime)
    : Task(::TaskData(std::move(startStationId), std::move(finishStationId), rewardGoldCount, rewardDiamondsCount,
                      endTime)) {}

Task::Task(::TaskData taskData)
    : EndTime(SaveDate::FromSaveForm(taskData.EndTimeDate)), _taskData(std::move(taskData)) {}
