// The route of the next drive: a free drive between two stations, or a task's.
#include "Models/WorldLoadingSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(WorldLoadingSettings, ATaskGivesItsStationsAndAFreeDriveNoTask) {
    const auto task = std::make_shared<const Task>("st_04", "st_09", 120);
    const WorldLoadingSettings drive(task);
    EXPECT_EQ(drive.StartRealStationId, "st_04");
    EXPECT_EQ(drive.FinishRealStationId, "st_09");
    EXPECT_EQ(drive.Task, task);
    EXPECT_EQ(task.use_count(), 2);  // the drive keeps the task alive whatever the board does

    const WorldLoadingSettings free(std::string("st_01"), std::nullopt);
    EXPECT_EQ(free.StartRealStationId, "st_01");
    EXPECT_FALSE(free.FinishRealStationId);
    EXPECT_EQ(free.Task, nullptr);
}

}  // namespace
