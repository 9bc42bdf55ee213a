// The route controller of one drive: builds the route the menu chose, puts the selected train on it, and turns
// the train's events into results (a station's gold for a correct stop, the route's reward at the finish, the
// tube panel near accelerator tubes).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Enums/ResourceType.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

namespace engine {
class ReferenceMap;
}
class IWorldView;
class LocationsView;
class TrainController;
struct WorldSettings;

class WorldController : public engine::Behaviour {
public:
    // The drive's route controller; the carriage views and the train reach it here.
    static WorldController* Instance;
    // How long the end of the track waits for the finish zone's report, in scaled seconds: a few physics steps.
    static constexpr float WaitForExitReport = 0.1f;

    // Set when the scene is built. WorldView may be absent: the drive then goes without a screen.
    ::LocationsView* LocationsView = nullptr;
    ::TrainController* TrainController = nullptr;
    const ::WorldSettings* WorldSettings = nullptr;
    IWorldView* WorldView = nullptr;

    // The route's ends as the drive runs them: the menu's ids, or the streamer's fallback stations when the
    // menu gave none.
    const std::string& GetStartRealStationId() const { return _startRealStationId; }
    const std::string& GetFinishRealStationId() const { return _finishRealStationId; }

    // The train stopped in a station's zone (with its income) or a carriage left the finish's zone (with 0).
    void StopTrainAtStop(const std::string& stationId, std::int32_t stationIncomeInGold);
    // Adds the route's reward factor times: 1 at the finish, 2 more after the complete window's advert.
    void TakeResourcesForRoute(std::int32_t factor);
    // The locomotive is within the look-ahead distance of an accelerator tube (every frame while so).
    void TubeAcceleratorDroveUp();
    // The locomotive entered an accelerator tube (once per tube).
    void TubeAcceleratorDroveInto();
    void CreateTrain();
    // The train froze at the end of the track. Unless the finish's stop zone reports the train's way out
    // within a moment, or the locomotive stands in that zone at the end, the route can no longer be completed
    // and the drive fails.
    void TrainReachedEndOfTrack();

    bool IsRouteCompleted() const { return _isRouteCompleted; }

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine FailUnlessCompleted();
    // The locomotive leaves the finish's zone it stands in at the end of the track; false when it is in none.
    bool LeaveFinishStopZoneAtEndOfTrack();

    // The route's reward, in the order it is paid (gold, then diamonds).
    std::vector<std::pair<ResourceType, std::int32_t>> _resourcesForRoute;
    std::string _startRealStationId;
    std::string _finishRealStationId;
    bool _isRouteCompleted = false;
};
