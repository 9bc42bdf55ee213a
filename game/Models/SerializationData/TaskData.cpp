// The two ways a task record is made.
#include "Models/SerializationData/TaskData.h"

#include <utility>

#include "Models/SerializationData/SaveDate.h"

// EndTimeDate, IsVip and RewardDiamondsCount keep their defaults of 0, false and 0, which mark the
// task as ordinary.
TaskData::TaskData(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount)
    : FinishStationId(std::move(finishStationId)), RewardGoldCount(rewardGoldCount), StartStationId(std::move(startStationId)) {}

// Choosing this overload is what sets IsVip. Both ids are plain strings, so swapping start and
// finish would compile unnoticed.
TaskData::TaskData(std::string startStationId, std::string finishStationId, std::int32_t rewardGoldCount,
                   std::int32_t rewardDiamondsCount, engine::DateTime endTime)
    : EndTimeDate(SaveDate::ToSaveForm(endTime)),
      FinishStationId(std::move(finishStationId)),
      IsVip(true),
      RewardDiamondsCount(rewardDiamondsCount),
      RewardGoldCount(rewardGoldCount),
      StartStationId(std::move(startStationId)) {}
