// The task board: generation, completion, top-ups and the daily VIP refresh.
#include "Controllers/TasksController.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::int32_t TasksController::GetNeedUsualTasksCount(const ::TasksConfig& config, std::int32_t unlockedLocationsCount) {
    const std::int32_t byLocations = unlockedLocationsCount - 1;
    if (config.MaxUsualTasksCount < byLocations) return config.MaxUsualTasksCount;
    return std::max(config.MinUsualTasksCount, byLocations);
}

std::int32_t TasksController::GetRewardGoldCount(double distance, float ratio, std::int32_t rounding) {
    const double roundingValue = static_cast<double>(rounding);
    const double reward = std::ceil(distance * static_cast<double>(ratio) / roundingValue) * roundingValue;
    // Only a broken network gets near the ends; hold the value there rather than overflow.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    if (!(reward >= low)) return std::numeric_limits<std::int32_t>::min();
    if (reward > high) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(reward);
}

engine::DateTime TasksController::GetVipTaskEndTime(engine::DateTime now, std::int32_t updateVipTasksHours) {
    const engine::DateTime today = now.Date().AddHours(updateVipTasksHours);
    return now.Hour() < updateVipTasksHours ? today : today.AddDays(1);
}
