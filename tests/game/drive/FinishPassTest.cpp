// Driving through the finish without stopping, for every shipped train from slow to the fastest train's top speed
// with its upgrades and the speed buff: the track ends only a little past the finish's stop zone, so at most
// speeds the train comes to the end with its locomotive still inside, and it completes all the same, once.
#include <string>
#include <vector>

#include "Controllers/TrainsController.h"
#include "UI/World/WorldView.h"
#include "game/drive/WorldDriveFixture.h"

namespace drive_test {
namespace {

class FinishPass : public WorldDrive {
public:
    // The train fully upgraded in speed, with every carriage, as the next drive's train.
    std::shared_ptr<::Train> SelectFastest(const TrainConfig& config) {
        auto train = std::make_shared<::Train>(config, true, true, static_cast<std::int32_t>(config.CarriageConfigs.size()));
        for (std::int32_t i = 0; i < train->MaxCountOfUpgradeSpeed(); ++i) train->Upgrade(TrainParameterType::Speed);
        MainController::TrainsController->CurrentTrain = train;
        return train;
    }
};

TEST_F(FinishPass, DrivingThroughTheFinishAtAnySpeedCompletesTheRouteOnceWithoutTheStationsGold) {
    // Two short routes, their finishes reached from different sides.
    const std::vector<std::pair<std::string, std::string>> routes{{"st_04", "st_01"}, {"st_01", "st_02"}};
    for (const auto& [start, finish] : routes) {
        for (const TrainConfig& config : Configs.Trains.TrainConfigs) {
            const std::shared_ptr<::Train> train = SelectFastest(config);
            const float buff = WorldView::AccelerationBuffRatio * train->RealEngineSpeedMax();
            for (const float speed : {75.0f, 115.0f, 230.0f, train->RealEngineSpeedMax() + buff}) {
                const std::string what = start + " to " + finish + ", " + config.TrainId + " at " + std::to_string(speed);
                View.Calls.clear();
                Drive(WorldLoadingSettings(start, finish));
                ASSERT_EQ(Train().Train, train) << what;
                train->SetExtraEngineSpeedMaxByAccelerationBuff(buff);
                // Arriving at speed: the slider held at that speed from the start.
                train->CurrentSpeed = speed;
                Train().SetEngineSpeed(speed);
                for (int frame = 0; frame < 60 * 30 && !Train().IsEndPath(); ++frame) Frames(1);
                ASSERT_TRUE(Train().IsEndPath()) << what;
                Frames(30);
                EXPECT_TRUE(World().IsRouteCompleted()) << what;
                EXPECT_EQ(View.Count("ShowRouteCompleteWindow 0 0 0 free"), 1) << what;
                EXPECT_EQ(View.Count("MarkStationVisit 1 good"), 1) << what;
                EXPECT_EQ(View.Count("ShowRouteFailPanel"), 0) << what;
                // Out of the start's zone, then out of the finish's.
                EXPECT_EQ(Train().GetStationIndex(), 1) << what;
            }
        }
    }
}

}  // namespace
}  // namespace drive_test
