// The save record of one task on the board: an ordinary task, or a VIP task with diamonds and an end time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/DateTime.h"
#include "engine/Json.h"

struct TaskData {
    std::int64_t EndTimeDate = 0;  // save date form (SaveDate) of a VIP task's end; 0 for an ordinary task
    std::string FinishStationId;
    bool IsVip = false;
    std::int32_t RewardDiamondsCount = 0;
    std::int32_t RewardGoldCount = 0;
    std::string StartStationId;

    TaskData() = default;
    // An ordinary task.
    TaskData(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount);
    // A VIP task, ending at endTime (stored as a local time).
    TaskData(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount,
             std::int32_t rewardDiamondsCount, engine::DateTime endTime);

    ENGINE_RECORD(TaskData, EndTimeDate, FinishStationId, IsVip, RewardDiamondsCount, RewardGoldCount, StartStationId)
};
