// The task model: records of usual and VIP tasks and the end time read back in local time.
#include <gtest/gtest.h>

#include "Models/SerializationData/SaveDate.h"
#include "Models/Task.h"
#include "engine/Clock.h"

namespace {

// Builds tasks directly and checks the accessors and the record that a task turns into, without a
// board or a save file. The local zone is set three hours ahead of UTC, so an end time read back
// in the wrong zone would show a different hour.
struct TaskModel : testing::Test {
    void SetUp() override {
        engine::Clock::SetOffsetSource([](engine::DateTime) { return engine::TimeSpan(3, 0, 0); });
    }
    void TearDown() override { engine::Clock::SetOffsetSource({}); }
};

// The record stores 0 for a missing end time, and the model shows it as the minimum date.
TEST_F(TaskModel, UsualTaskHasNoEndAndNoDiamonds) {
    const Task task("a", "b", 150);
    EXPECT_FALSE(task.IsVip());
    EXPECT_EQ(task.TaskData().EndTimeDate, 0);
    EXPECT_EQ(task.EndTime, engine::DateTime::MinValue());
    EXPECT_EQ(task.RewardDiamondsCount(), 0);
    EXPECT_EQ(task.RewardGoldCount(), 150);
    EXPECT_EQ(task.StartStationId(), "a");
    EXPECT_EQ(task.FinishStationId(), "b");
    EXPECT_FALSE(task.IsCompleted);
}

TEST_F(TaskModel, VipTaskEndTimeSurvivesTheRecord) {
    const engine::DateTime end = *engine::DateTime::Create(2026, 5, 4, 16, 0, 0, engine::DateTimeKind::Local);
    const Task task("a", "b", 300, 2, end);
    EXPECT_TRUE(task.IsVip());
    EXPECT_EQ(task.RewardDiamondsCount(), 2);
    EXPECT_EQ(task.EndTime, end);
    EXPECT_EQ(task.TaskData().EndTimeDate, SaveDate::ToSaveForm(end));
    const Task loaded(task.TaskData());
    EXPECT_EQ(loaded.EndTime, end);
    // Pins the local reading: the same instant in UTC has hour 13.
    EXPECT_EQ(loaded.EndTime.Hour(), 16);
}

}  // namespace
