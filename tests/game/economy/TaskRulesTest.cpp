// The board's arithmetic: how many usual tasks, rewards from the route length, VIP end times.
#include <gtest/gtest.h>

#include "Controllers/TasksController.h"

namespace {

// Calls the static functions of TasksController with plain values, so no board, save or clock is
// needed. Each test is a table of inputs and expected results, with rows placed on the boundaries.
// The count here comes out as unlocked locations less one, held between the bounds: with 1 to 4,
// three locations give 2, six give 4, and none gives 1.
TEST(TaskRules, NeededUsualTasksFollowTheUnlockedLocations) {
    struct Case {
        int Min;
        int Max;
        int Unlocked;
        int Needed;
    };
    const Case cases[] = {
        {1, 4, 1, 1}, {1, 4, 3, 2}, {1, 4, 9, 4}, {1, 4, 5, 4}, {1, 4, 6, 4},
        {3, 2, 5, 2}, {3, 2, 2, 3},  // bounds the wrong way round: the maximum is tested first
        {1, 4, 0, 1},
    };
    for (const Case& c : cases) {
        TasksConfig config;
        config.MinUsualTasksCount = c.Min;
        config.MaxUsualTasksCount = c.Max;
        EXPECT_EQ(TasksController::GetNeedUsualTasksCount(config, c.Unlocked), c.Needed)
            << c.Min << ".." << c.Max << " with " << c.Unlocked;
    }
}

// Distance times ratio is rounded up to a multiple of the rounding step. 4000 gives slightly over
// 100 and so 150, while -4000 gives slightly under -100 and rounds up towards zero to -100.
TEST(TaskRules, RewardsRoundUpFromTheSingleFloatRatioWidenedToDouble) {
    struct Case {
        double Distance;
        float Ratio;
        int Rounding;
        int Gold;
    };
    const Case cases[] = {
        {1000.0, 0.025f, 50, 50},   // 25 rounded up
        {2000.0, 0.025f, 50, 100},  // 0.025f is a little above 0.025, so 50.0000007 rounds up to 100
        {1999.0, 0.025f, 50, 50},  {4000.0, 0.025f, 50, 150}, {0.0, 0.025f, 50, 0},
        {-3.5, 0.025f, 50, 0},      // no route: the platform halves alone
        {-4000.0, 0.025f, 50, -100}, {1234.5, 0.1f, 1, 124}, {10.0, 0.5f, 1, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TasksController::GetRewardGoldCount(c.Distance, c.Ratio, c.Rounding), c.Gold) << c.Distance;
}

// At the hour itself the task already belongs to the next day, since an end equal to now would
// expire at once. The row for the 31st checks that adding a day carries into the next month.
TEST(TaskRules, VipTasksEndAtTheNextRefreshHour) {
    const auto at = [](int day, int hour, int minute) {
        return *engine::DateTime::Create(2026, 3, day, hour, minute, 0, engine::DateTimeKind::Local);
    };
    struct Case {
        engine::DateTime Now;
        engine::DateTime End;
    };
    const Case cases[] = {
        {at(10, 10, 0), at(10, 16, 0)}, {at(10, 15, 59), at(10, 16, 0)}, {at(10, 16, 0), at(11, 16, 0)},
        {at(10, 16, 30), at(11, 16, 0)}, {at(10, 23, 59), at(11, 16, 0)}, {at(10, 0, 0), at(10, 16, 0)},
        {at(31, 17, 0), *engine::DateTime::Create(2026, 4, 1, 16, 0, 0, engine::DateTimeKind::Local)},
    };
    for (const Case& c : cases) {
        const engine::DateTime end = TasksController::GetVipTaskEndTime(c.Now, 16);
        EXPECT_EQ(end, c.End) << c.Now.Day() << " " << c.Now.Hour() << ":" << c.Now.Minute();
        EXPECT_EQ(end.Kind(), engine::DateTimeKind::Local);
    }
}

}  // namespace
