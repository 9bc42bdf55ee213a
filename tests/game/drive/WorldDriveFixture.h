// The shipped game in its world scene on a chosen route, with a driver that brings the locomotive to a stop at
// each station's platform the way a player would: full slider, then slider down and brake in time.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "CarriageView.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Scenes/GameScenes.h"
#include "World/Station/RealStationView.h"
#include "World/TrainStopView.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "game/drive/DriveFixture.h"
#include "game/shell/BootstrapFixture.h"

namespace drive_test {

class WorldDriveGame : public shell_test::BootstrapFixture {
public:
    explicit WorldDriveGame(unsigned seed = 7) {
        engine::Random::SeedDefault(seed);
        StartGame();
        Frames(1);
    }

    // Loads the world scene on the route, as the loading scene does; the screen is the recording one.
    void Drive(WorldLoadingSettings route) {
        MainController::Instance->WorldLoadingSettings = std::move(route);
        Engine->Scenes().LoadScene(GameScenes::World);
        ASSERT_EQ(ActiveScene(), GameScenes::World);
        ASSERT_NE(WorldController::Instance, nullptr);
        WorldController::Instance->WorldView = &View;
    }

    TrainController& Train() const { return *TrainController::Instance; }
    WorldController& World() const { return *WorldController::Instance; }
    std::int32_t Gold() const { return MainController::ResourcesController->GetResourceCount(ResourceType::Gold); }
    std::int32_t Diamonds() const { return MainController::ResourcesController->GetResourceCount(ResourceType::Diamond); }

    // Track distance of the locomotive's middle.
    float LocomotiveAt() const {
        return TrainControllerProbe::DistanceParameter(Train()) + Train().CarriageViews()[0]->CarriageShift() +
               Train().Train->CarriageLength() / 2.0f;
    }
    // Track distance of the middle of the platform of the route's station k (0: the start).
    double PlatformMiddle(std::size_t k) const {
        const auto& start = *MainController::PathsController->CurrentRealStations.front();
        double at = engine::Vector3::Distance(start.BoundaryWayPoints[0]->Position, start.BoundaryWayPoints[1]->Position) / 2.0;
        for (std::size_t i = 0; i < k; ++i) at += Train().GetAllDistances()[i];
        return at;
    }

    // The stop zone of a station of the route, in the world.
    TrainStopView* StopZone(const std::string& stationId) const {
        for (TrainStopView* zone : Engine->Scenes().ActiveScene().FindObjectsOfType<TrainStopView>(true))
            if (zone->CurrentStationObject->GetComponent<RealStationView>()->Id == stationId) return zone;
        return nullptr;
    }

    // Full slider until the stopping distance of the brake (with a little to spare) reaches target, then
    // slider down and brake to a stop, and stand a moment. Frames run until the train stands, or maxFrames.
    void DriveAndStopAt(double target, int maxFrames = 60 * 120) {
        TrainController& train = Train();
        bool braking = false;
        for (int frame = 0; frame < maxFrames; ++frame) {
            const float v = train.Train->CurrentSpeed;
            const float decel = train.Train->Acceleration() * (1.0f + train.Train->BrakingAccelerationSpeedRatio());
            const double stopping = double(v) * v / (2.0 * decel) / 2.5 + double(v) / 2.5 / 30.0;
            const double remaining = target - LocomotiveAt();
            braking = braking || remaining <= stopping + 1.0;
            if (braking && remaining > 8.0 && v < 1.0f) braking = false;  // stopped short: roll on
            train.SetIsBrake(braking);
            train.SetEngineSpeed(braking ? 0.0f : (remaining < 40.0 ? 40.0f : train.Train->EngineSpeedMax()));
            Frames(1);
            CheckFinite();
            if (braking && train.Train->CurrentSpeed == 0.0f) break;
            if (train.IsEndPath()) break;
        }
        // Stand a moment: the physics steps judge the stop after the frame it came in.
        Frames(3);
        train.SetIsBrake(false);
    }
    // Full slider until the locomotive's middle passes the point.
    void DriveThrough(double point, int maxFrames = 60 * 120) {
        TrainController& train = Train();
        train.SetIsBrake(false);
        train.SetEngineSpeed(train.Train->EngineSpeedMax());
        for (int frame = 0; frame < maxFrames && LocomotiveAt() < point && !train.IsEndPath(); ++frame) {
            Frames(1);
            CheckFinite();
        }
    }

    // No NaN or infinity reaches a carriage or its speed.
    void CheckFinite() const {
        ASSERT_TRUE(std::isfinite(Train().Train->CurrentSpeed));
        for (const CarriageView* view : Train().CarriageViews()) {
            const engine::Vector3 p = view->Transform().Position();
            const engine::Quaternion q = view->Transform().Rotation();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << view->GameObject().Name();
            ASSERT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w))
                << view->GameObject().Name();
        }
    }

    RecordingWorldView View;
};

class WorldDrive : public ::testing::Test, public WorldDriveGame {};

}  // namespace drive_test
