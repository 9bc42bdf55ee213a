// A delivery order on the task board: its save record, its end time, and whether it was completed.
#pragma once

#include <cstdint>
#include <string>

#include "Models/SerializationData/TaskData.h"
#include "engine/DateTime.h"

class Task {
public:
    // A usual task.
    Task(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount);
    // A VIP task, ending at endTime (local).
    Task(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount,
         std::int32_t rewardDiamondsCount, engine::DateTime endTime);
    // A record read from the save file.
    explicit Task(::TaskData taskData);

    // Read once from the record; the earliest date for a usual task.
    const engine::DateTime EndTime;
    bool IsCompleted = false;

    const ::TaskData& TaskData() const { return _taskData; }
    const std::string& StartStationId() const { return _taskData.StartStationId; }
    const std::string& FinishStationId() const { return _taskData.FinishStationId; }
    std::int32_t RewardGoldCount() const { return _taskData.RewardGoldCount; }
    std::int32_t RewardDiamondsCount() const { return _taskData.RewardDiamondsCount; }
    bool IsVip() const { return _taskData.IsVip; }

private:
    ::TaskData _taskData;
};
