// Every shipped train, with every number of carriages, starts at every shipped station, whichever way its route
// leaves, with its locomotive inside the station's stop zone at a positive track distance: leaving that zone is
// what starts the station count.
#include <set>

#include "Models/World/Paths/LocalPath.h"
#include "Trains/CarriageTemplates.h"
#include "World/TrainStopView.h"
#include "game/drive/DriveFixture.h"

namespace drive_test {
namespace {

using engine::Vector3;

class StartPlacement : public DriveFixture {
public:
    // The stop zone volume of a station, in its location's template.
    const engine::BoxCollider& StopZone(const std::string& stationId) {
        for (const LocationDescription& location : Content.World.Locations) {
            for (const StationDescription& station : location.Stations) {
                if (station.Id != stationId) continue;
                const engine::GameObject* root = Content.Templates.Get(location.TemplateName());
                for (TrainStopView* zone : root->GetComponentsInChildren<TrainStopView>(true))
                    if (zone->CurrentStationObject->Name() == stationId) return *zone->GameObject().GetComponent<engine::BoxCollider>();
            }
        }
        throw std::runtime_error("no stop zone for " + stationId);
    }
};

bool Inside(const engine::BoxCollider& box, Vector3 world) {
    const Vector3 local = box.Transform().InverseTransformPoint(world) - box.Center;
    const Vector3 half = box.Size * 0.5f;
    return std::fabs(local.x) <= half.x && std::fabs(local.y) <= half.y && std::fabs(local.z) <= half.z;
}

TEST_F(StartPlacement, EveryTrainStartsWithItsLocomotiveInTheStartStationsZone) {
    network_test::TestRules everywhere;  // every location open, every path type
    PathsController routes(Content.WorldSettings.LocalPaths, everywhere);
    const std::vector<std::shared_ptr<RealStation>> stations = DistinctRealStations(Content.WorldSettings.LocalPaths);
    CreateWorldController();
    int placements = 0;
    for (const std::shared_ptr<RealStation>& start : stations) {
        const engine::BoxCollider& zone = StopZone(start->Id());
        // One route out of each end of the platform that has one.
        std::set<const WayPoint*> ways;
        for (const std::shared_ptr<RealStation>& finish : stations) {
            std::vector<std::string> locationIds;
            if (finish == start || !routes.CreatePath(start, *finish, locationIds)) continue;
            if (!ways.insert(routes.CurrentWayPoints.front().get()).second) continue;
            LayTrack(routes.CurrentWayPoints, routes.CurrentRealStations);
            for (const TrainConfig& config : Configs.Trains.TrainConfigs) {
                for (int owned = 1; owned <= static_cast<int>(config.CarriageConfigs.size()); ++owned) {
                    TrainController& train = CreateTrain(std::make_shared<::Train>(config, false, owned));
                    const CarriageView& locomotive = *train.CarriageViews().front();
                    const std::string where = config.TrainId + " x" + std::to_string(owned) + " from " + start->Id() +
                                              " towards " + finish->Id();
                    EXPECT_GT(TrainControllerProbe::DistanceParameter(train) + locomotive.CarriageShift(), 0.0f) << where;
                    const auto* volume = locomotive.GameObject().GetComponent<engine::BoxCollider>();
                    ASSERT_NE(volume, nullptr) << where;
                    EXPECT_TRUE(Inside(zone, locomotive.Transform().TransformPoint(volume->Center))) << where;
                    for (CarriageView* view : train.CarriageViews()) engine::Destroy(view->GameObject());
                    engine::Destroy(train.GameObject());
                    Frames(1);
                    ++placements;
                }
            }
        }
        EXPECT_FALSE(ways.empty()) << start->Id();
    }
    EXPECT_GT(placements, 13 * 25);
}

}  // namespace
}  // namespace drive_test
