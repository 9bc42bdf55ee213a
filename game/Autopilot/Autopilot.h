// The game playing itself, through the controls a player has: from the main menu it takes the first task on
// the board (or the route it was given), drives it with the throttle and the brake, stops inside every
// station's zone, takes the reward advert when asked to, and goes back to the menu. It reports one line per
// station and a summary.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/Behaviour.h"

namespace engine {
class Engine;
}
class WorldController;
class WorldView;

struct AutopilotOptions {
    std::optional<std::string> StartRealStationId;   // both set: a free drive between them; else the board's first task
    std::optional<std::string> FinishRealStationId;
    bool TakeRewardAdvert = false;  // watch the route-complete window's advert
};

// Lives among the survivors, so that it sees the menu, the loading scene and the world in turn.
class Autopilot : public engine::Behaviour {
public:
    // The longest drive it waits for, in seconds of game time, and the longest the train may stand still.
    static constexpr float MaxDriveSeconds = 1800.0f;
    static constexpr float MaxStandingSeconds = 60.0f;
    // Stopped this close to a station's middle, in world units, the train waits for its stop to count (the zones
    // are 40 long and more).
    static constexpr double HoldWithin = 15.0;
    // Below this distance a train that stopped short creeps on at CreepSpeed speed units.
    static constexpr double CreepDistance = 60.0;
    static constexpr float CreepSpeed = 30.0f;
    // A press on the tube slider at least this close to the whole raise.
    static constexpr float TubeRatioToPress = 0.9f;

    AutopilotOptions Options;
    // Each line of the report; Finished once, when it is back in the menu or has given up.
    std::function<void(const std::string&)> Print;
    std::function<void(bool routeCompleted)> Finished;

    // Puts one among the engine's survivors; it starts at the main menu.
    static Autopilot& Install(engine::Engine& engine, AutopilotOptions options,
                              std::function<void(const std::string&)> print, std::function<void(bool)> finished);

    bool IsFinished() const { return _phase == Phase::Finished; }
    bool RouteCompleted() const { return _routeCompleted; }

    // The control for one frame: throttle share and brake, from the distance left to the station's middle
    // (none: no station to stop at yet), the speed, and the speed units per second the brake takes off.
    struct Control {
        float Throttle = 0.0f;
        bool Brake = false;
    };
    // wasBraking keeps a brake that has begun on until the train is well ahead of its stopping distance.
    static Control Decide(std::optional<double> remaining, float speed, float brakeDeceleration, float engineSpeedMax,
                          float deltaTime, bool wasBraking);

protected:
    void Update() override;

private:
    enum class Phase { ChoosingRoute, Driving, Ending, Leaving, Finished };

    void ChooseRoute();
    void Drive(WorldView& view);
    void EndRoute(WorldView& view);
    void FollowStations();
    void PressBrake(WorldView& view, bool press);
    void ReportStation(std::int32_t routeIndex);
    void GiveUp(const std::string& why);
    void Finish();
    std::int32_t Balance(bool gold) const;

    Phase _phase = Phase::ChoosingRoute;
    int _framesInPhase = 0;
    bool _routeCompleted = false;
    bool _advertAsked = false;
    bool _brakePressed = false;
    std::int32_t _stationIndex = -1;
    std::int32_t _goldAtStart = 0;
    std::int32_t _diamondsAtStart = 0;
    std::int32_t _goldAtLastStation = 0;
    float _secondsDriven = 0.0f;
    float _secondsStanding = 0.0f;
    const WorldController* _world = nullptr;  // the route controller the view below belongs to
    WorldView* _view = nullptr;
};
