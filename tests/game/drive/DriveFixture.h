// A headless game in an empty scene with hand-laid track, small carriage templates and a recording world screen,
// for the train's motion, view and stop tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CarriageView.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Models/Train.h"
#include "UI/World/IWorldView.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"
#include "game/network/NetworkFixtures.h"
#include "game/shell/BootstrapFixture.h"

// Reaches the train's motion state, so that a speed rule can be tried on its own.
struct TrainControllerProbe {
    static float& VerticalAngle(TrainController& train) { return train._previousVerticalRotationAngle; }
    static float& HeadingDelta(TrainController& train) { return train._previousHorizontalRotationDeltaAngle; }
    static float EffectiveEngineSpeed(const TrainController& train) { return train._previousEngineSpeedWithoutChanging; }
    static float& CarriagesWeight(TrainController& train) { return train._carriagesWeight; }
    static float DistanceParameter(const TrainController& train) { return train._distanceParameter; }
    static void MoveCarriage(CarriageView& view, engine::Vector3 p0, engine::Vector3 p1, float step) {
        TrainController::MoveCarriage(view, p0, p1, {}, {}, 0.0f, 0.0f, step);
    }
};

namespace drive_test {

using network_test::Point;

// What the drive asked of the world screen, in order.
class RecordingWorldView final : public IWorldView {
public:
    void Init() override { Calls.push_back("Init"); }
    void ShowTrainStopGauge() override { Calls.push_back("ShowTrainStopGauge"); }
    void HideTrainStopGauge() override { Calls.push_back("HideTrainStopGauge"); }
    void ShowScorePanel(std::int32_t gold) override { Calls.push_back("ShowScorePanel " + std::to_string(gold)); }
    void MarkStationVisit(std::int32_t stationIdx, bool goodStop) override {
        Calls.push_back("MarkStationVisit " + std::to_string(stationIdx) + (goodStop ? " good" : " bad"));
    }
    void ShowAccelerationByTubePanel() override { Calls.push_back("ShowAccelerationByTubePanel"); }
    void StartAccelerationByTubeSlider() override { Calls.push_back("StartAccelerationByTubeSlider"); }
    void ShowRouteCompleteWindow(std::int32_t station, std::int32_t task, std::int32_t diamonds, bool isTask) override {
        Calls.push_back("ShowRouteCompleteWindow " + std::to_string(station) + " " + std::to_string(task) + " " +
                        std::to_string(diamonds) + (isTask ? " task" : " free"));
    }
    void ShowRouteFailPanel() override { Calls.push_back("ShowRouteFailPanel"); }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : Calls) n += c == call ? 1 : 0;
        return n;
    }

    std::vector<std::string> Calls;
};

// The default tuning of a train asset, with carriages of the test templates: entry 0 the locomotive.
inline TrainConfig TestTrainConfig(int carriages, int incomePerCarriage = 10, float weight = 0.0f) {
    TrainConfig config;
    config.TrainId = "test_train";
    config.IsBoughtDefault = true;
    for (int i = 0; i < carriages; ++i)
        config.CarriageConfigs.push_back({i == 0 ? "test_locomotive" : "test_carriage", incomePerCarriage, weight});
    return config;
}

class DriveFixture : public ::testing::Test, public shell_test::BootstrapFixture {
public:
    static constexpr const char* SceneName = "DriveTest";

    DriveFixture() {
        StartGame();
        Frames(1);
        Engine->Scenes().Register(SceneName, [](engine::Scene&) {});
        Engine->Scenes().LoadScene(SceneName);
        Frames(1);
        Content.Templates.Register("test_locomotive", [] { return MakeCarriageTemplate(true); });
        Content.Templates.Register("test_carriage", [] { return MakeCarriageTemplate(false); });
    }

    engine::Scene& Scene() { return Engine->Scenes().ActiveScene(); }

    // A train of the test templates, `owned` of `configured` carriages.
    std::shared_ptr<::Train> MakeTrain(int owned, int configured, int incomePerCarriage = 10, float weight = 0.0f) {
        return std::make_shared<::Train>(TestTrainConfig(configured, incomePerCarriage, weight), false, owned);
    }

    // The route the train will drive: its way points, and its real stations (start first).
    void LayTrack(std::vector<WayPointPtr> points, std::vector<std::shared_ptr<RealStation>> stations) {
        MainController::PathsController->CurrentWayPoints = std::move(points);
        MainController::PathsController->CurrentRealStations = std::move(stations);
    }
    // A straight level track along +X from 0 to length, its start station's platform the first 40 units.
    void LayStraightTrack(float length, float trainShiftForStart = 100.0f) {
        LayTrack({Point(0.0f), Point(40.0f), Point(length)},
                 {network_test::Real("start", "loc", Point(0.0f), Point(40.0f), trainShiftForStart)});
    }

    // The route controller without a route to build (no streamer), so that its events can be tried alone.
    WorldController& CreateWorldController() {
        engine::GameObject& object = Scene().CreateGameObject("WorldController");
        WorldController& world = object.AddComponent<WorldController>();
        world.WorldView = &View;
        return world;
    }

    TrainController& CreateTrain(std::shared_ptr<::Train> train) {
        engine::GameObject& object = Scene().CreateGameObject("Train");
        TrainController& controller = object.AddComponent<TrainController>();
        controller.CreateTrainView(std::move(train));
        return controller;
    }

    // A carriage root with every part as a child; the locomotive carries a trigger volume on a kinematic body.
    static std::unique_ptr<engine::GameObject> MakeCarriageTemplate(bool isLocomotive) {
        auto root = std::make_unique<engine::GameObject>(isLocomotive ? "Locomotive" : "Carriage");
        CarriageView& view = root->AddComponent<CarriageView>();
        const auto part = [&root](const char* name) { return &root->CreateChild(name); };
        view.Body = part("Body");
        view.Glass = part("Glass");
        view.Cabin = part("Cabin");
        view.Cabin->SetActive(false);
        view.Screw = part("Screw");
        view.Cam1 = part("Cam1");
        view.Cam1->AddComponent<engine::Camera>();
        if (isLocomotive) {
            view.Cam2 = part("Cam2");
            view.Cam2->AddComponent<engine::Camera>();
            view.Cam2->SetActive(false);
            view.Cam3 = part("Cam3");
            view.Cam3->AddComponent<engine::Camera>();
            view.Cam3->SetActive(false);
            root->SetTag("Player");
            auto& volume = root->AddComponent<engine::BoxCollider>();
            volume.IsTrigger = true;
            root->AddComponent<engine::Rigidbody>();
        }
        return root;
    }

    RecordingWorldView View;
};

}  // namespace drive_test
