// The streamer over the shipped world: the route's first locations, the window that moves on as the train
// enters the next location's portal, the waits, and the routes that cannot be driven.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scenes/GameScenes.h"
#include "World/LocationView.h"
#include "World/LocationsView.h"
#include "World/PortalView.h"
#include "game/shell/BootstrapFixture.h"

namespace {

constexpr const char* StreamScene = "StreamTest";

// Starts the drive's streaming from inside a frame, as the route controller does.
struct InitOnStart : engine::Behaviour {
    LocationsView* Streamer = nullptr;
    std::optional<bool>* Result = nullptr;  // outlives the scene, which a failed start replaces
    void Start() override { *Result = Streamer->Init(*MainController::Instance->WorldSettings); }
};

struct Streaming : ::testing::Test, shell_test::BootstrapFixture {
    LocationsView* Streamer = nullptr;

    // The main menu sets up the registry; then a scene with only a streamer.
    void Start(std::optional<std::string> start, std::optional<std::string> finish,
               const std::vector<std::string>& unlocked = {}) {
        StartGame();
        Frames(1);
        Engine->Scenes().Register(StreamScene, [this](engine::Scene& scene) {
            Streamer = &scene.CreateGameObject("Locations").AddComponent<LocationsView>();
        });
        Engine->Scenes().LoadScene(StreamScene);
        Frames(1);
        for (const std::string& id : unlocked) MainController::LocationsController->GetLocation(id)->Unlock();
        if (start || finish) MainController::Instance->WorldLoadingSettings.emplace(start, finish);
    }
    bool Init() { return Streamer->Init(*MainController::Instance->WorldSettings); }
    void Speed(float speed) { MainController::TrainsController->CurrentTrain->CurrentSpeed = speed; }
    // The names of the streamer's locations, in order.
    std::vector<std::string> Locations() const {
        std::vector<std::string> names;
        for (const LocationView* view : Streamer->GameObject().GetComponentsInChildren<LocationView>(true))
            if (!view->GameObject().IsDestroyed()) names.push_back(view->GameObject().Name());
        return names;
    }
    // What a carriage entering a portal of the named location reports.
    void EnterPortalOf(const std::string& locationName) {
        engine::GameObject* location = Streamer->GameObject().Find(locationName);
        ASSERT_NE(location, nullptr) << locationName;
        const std::vector<PortalView*> portals = location->GetComponent<LocationView>()->PortalViews();
        ASSERT_FALSE(portals.empty());
        Streamer->LoadLocationsByPortal(portals.front()->CurrentLocationViewName());
    }
    static std::vector<std::string> Streamed(const shell_test::LogCapture& log) {
        std::vector<std::string> lines;
        for (const std::string& line : log.Lines())
            if (line.ends_with(" location.")) lines.push_back(line);
        return lines;
    }
};

}  // namespace

TEST_F(Streaming, ARouteWithinOneLocationStreamsNothing) {
    Start("st_01", "st_03");
    ASSERT_TRUE(Init());
    EXPECT_EQ(Locations(), std::vector<std::string>{"loc_01(Clone)"});
    EXPECT_EQ(Streamer->NextLocationView(), nullptr);
    EnterPortalOf("loc_01(Clone)");
    RunFor(4.0);
    EXPECT_EQ(Locations(), std::vector<std::string>{"loc_01(Clone)"});
    EXPECT_EQ(Streamer->CurrentLocationView()->Id, "loc_01");
}

TEST_F(Streaming, ThroughThreeLocationsTheWindowMovesOnAtEachNextPortal) {
    shell_test::LogCapture log;
    Start("st_01", "st_10", {"loc_02", "loc_04"});
    ASSERT_TRUE(Init());
    EXPECT_EQ(Locations(), (std::vector<std::string>{"loc_01(Clone)", "loc_02(Clone)"}));

    // A portal of the current location changes nothing.
    EnterPortalOf("loc_01(Clone)");
    EXPECT_FALSE(Streamer->IsChangePending());
    // Entering B: A goes after 3 s, and C comes.
    EnterPortalOf("loc_02(Clone)");
    RunFor(2.9);
    EXPECT_EQ(Locations(), (std::vector<std::string>{"loc_01(Clone)", "loc_02(Clone)"}));
    RunFor(0.2);
    EXPECT_EQ(Locations(), (std::vector<std::string>{"loc_02(Clone)", "loc_04(Clone)"}));
    EXPECT_EQ(Streamer->CurrentLocationView()->Id, "loc_02");

    // Entering C above speed 1000: B goes after 1 s, and nothing more comes.
    Speed(1200.0f);
    EnterPortalOf("loc_04(Clone)");
    RunFor(0.9);
    EXPECT_EQ(Locations().size(), 2u);
    RunFor(0.2);
    EXPECT_EQ(Locations(), std::vector<std::string>{"loc_04(Clone)"});
    EXPECT_EQ(Streamer->NextLocationView(), nullptr);
    EnterPortalOf("loc_04(Clone)");
    RunFor(3.5);
    EXPECT_EQ(Locations(), std::vector<std::string>{"loc_04(Clone)"});

    EXPECT_EQ(Streamed(log), (std::vector<std::string>{"Load loc_01(Clone) location.", "Load loc_02(Clone) location.",
                                                       "Destroy loc_01(Clone) location.", "Load loc_04(Clone) location.",
                                                       "Destroy loc_02(Clone) location."}));
}

TEST_F(Streaming, ASecondReportWhileAChangeWaitsDestroysNoMoreThanOneLocation) {
    shell_test::LogCapture log;
    Start("st_01", "st_10", {"loc_02", "loc_04"});
    ASSERT_TRUE(Init());
    EnterPortalOf("loc_02(Clone)");
    RunFor(1.0);
    EnterPortalOf("loc_02(Clone)");  // a second carriage, or the same one again
    RunFor(6.0);
    EXPECT_EQ(Locations(), (std::vector<std::string>{"loc_02(Clone)", "loc_04(Clone)"}));
    EXPECT_EQ(Streamed(log), (std::vector<std::string>{"Load loc_01(Clone) location.", "Load loc_02(Clone) location.",
                                                       "Destroy loc_01(Clone) location.", "Load loc_04(Clone) location."}));
}

TEST_F(Streaming, AbsentIdsDriveFromTheFirstToTheSecondRealStation) {
    Start(std::nullopt, std::nullopt);
    ASSERT_TRUE(Init());
    const auto stations = DistinctRealStations(MainController::Instance->WorldSettings->LocalPaths);
    ASSERT_EQ(MainController::PathsController->CurrentRealStations.size(), 2u);
    EXPECT_EQ(MainController::PathsController->CurrentRealStations.front()->Id(), stations[0]->Id());
    EXPECT_EQ(MainController::PathsController->CurrentRealStations.back()->Id(), stations[1]->Id());
    EXPECT_EQ(Locations(), std::vector<std::string>{"loc_01(Clone)"});
}

TEST_F(Streaming, AnUnknownIdOrNoRouteGoesBackToTheMainMenu) {
    struct Case {
        std::optional<std::string> Start, Finish;
        std::string Line;
    };
    const std::vector<Case> cases{
        {"st_99", "st_02", "LocationsView: no real station has the start id \"st_99\"; back to the main menu"},
        {std::nullopt, "st_99", "LocationsView: no real station has the finish id \"st_99\"; back to the main menu"},
        {"st_01", "st_10", "LocationsView: no route from st_01 to st_10; back to the main menu"},  // loc_02 is locked
    };
    for (const Case& c : cases) {
        shell_test::LogCapture log;
        Start(c.Start, c.Finish);
        std::optional<bool> result;
        auto& starter = Streamer->GameObject().AddComponent<InitOnStart>();
        starter.Streamer = Streamer;
        starter.Result = &result;
        Frames(1);
        EXPECT_EQ(result, std::optional<bool>(false));
        EXPECT_EQ(ActiveScene(), GameScenes::MainMenu);  // no location of a stale route was made
        const auto lines = log.Lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.Line), lines.end()) << log.All();
        EXPECT_EQ(log.All().find(" location."), std::string::npos);
        // A fresh run for the next case.
        Ui.reset();
        Engine.reset();
        MainController::ResetForNewRun();
    }
}
