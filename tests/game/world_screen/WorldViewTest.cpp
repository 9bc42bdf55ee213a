// The driving screen: the distance labels and their number forms, the throttle, brake, camera and pause with
// their keys and a game controller, pausing on a lost focus, and the route's end with its analytics report.
#include <chrono>
#include <cmath>

#include "Ads/LocalAdNetwork.h"
#include "Ads/LocalAdvertPanel.h"

#include "game/world_screen/WorldScreenFixture.h"

namespace {

using namespace world_screen_test;

constexpr const char* StationLabel = "WorldScreen/SafeArea/DistanceToNextStationText";
constexpr const char* TubeLabel = "WorldScreen/SafeArea/DistanceToAccelerationTubeText";

struct LabelCase {
    const char* Name;
    double Distance;
    const char* Shown;  // "" when hidden
};

class DistanceLabel : public WorldScreenGame, public ::testing::TestWithParam<LabelCase> {};

TEST_P(DistanceLabel, ShowsTheWholeDistanceOnlyWhenItIsAtLeastOne) {
    OpenWorld();
    Train().DistanceToNextStation = GetParam().Distance;
    Frames(1);
    EXPECT_EQ(Shown(StationLabel), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistanceLabel,
    ::testing::Values(LabelCase{"Zero", 0.0, ""}, LabelCase{"PointNine", 0.9, ""}, LabelCase{"One", 1.0, "STATION: 1"},
                      LabelCase{"Truncated", 1234.99, "STATION: 1234"}, LabelCase{"Negative", -5.0, ""},
                      LabelCase{"NotANumber", std::nan(""), ""}, LabelCase{"Infinite", INFINITY, ""},
                      // Beyond any integer: held at the largest rather than converted out of range.
                      LabelCase{"Huge", 1e300, "STATION: 9223372036854775807"},
                      // Still inside the range, so shown as it is.
                      LabelCase{"NearTheTop", 9.21e18, "STATION: 9210000000000000000"}),
    [](const ::testing::TestParamInfo<LabelCase>& info) { return std::string(info.param.Name); });

TEST_F(WorldScreen, TheLastStationIsTheEndOfTheRouteAndNoTubeHidesTheBoostLabel) {
    OpenWorld("st_01", "st_02");
    // Before the train has left the start, neither label shows.
    EXPECT_EQ(Shown(StationLabel), "");
    EXPECT_EQ(Shown(TubeLabel), "");
    // Out of the start's zone the train counts down to the finish.
    Train().ChangeNextStation();
    Frames(1);
    EXPECT_EQ(Shown(StationLabel),
              "END OF ROUTE: " + std::to_string(static_cast<std::int64_t>(Train().DistanceToNextStation)));
    EXPECT_EQ(Shown(TubeLabel), "");
}

TEST_F(WorldScreen, TheThrottleAsksForItsShareOfTheTopSpeedAndTheKeysWorkItsControls) {
    OpenWorld();
    View().SpeedSlider->SetValue(0.5f);
    EXPECT_EQ(Train().EngineSpeed(), TheTrain().EngineSpeedMax() * 0.5f);

    Key(engine::InputEventType::KeyDown, engine::KeyCode::UpArrow);
    RunFor(0.5);
    Key(engine::InputEventType::KeyUp, engine::KeyCode::UpArrow);
    Frames(1);
    EXPECT_NEAR(View().SpeedSlider->Value(), 0.5f + WorldView::SliderKeySpeed * 0.5f, 0.03f);
    EXPECT_EQ(Train().EngineSpeed(), TheTrain().EngineSpeedMax() * View().SpeedSlider->Value());

    Key(engine::InputEventType::KeyDown, engine::KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Train().IsBrake());
    Key(engine::InputEventType::KeyUp, engine::KeyCode::Space);
    Frames(1);
    EXPECT_FALSE(Train().IsBrake());
    EXPECT_EQ(Audio.Brakes, (std::vector<bool>{true, false}));

    Tap(engine::KeyCode::C);
    EXPECT_EQ(Train().CurrentCamNumber(), 2);

    Tap(engine::KeyCode::Escape);
    EXPECT_TRUE(Shows("WorldScreen/PauseWindow"));
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(View().SpeedSlider->Interactable());
    // Paused, the throttle keys change nothing.
    const float throttle = View().SpeedSlider->Value();
    Key(engine::InputEventType::KeyDown, engine::KeyCode::DownArrow);
    RunFor(0.3);
    Key(engine::InputEventType::KeyUp, engine::KeyCode::DownArrow);
    EXPECT_EQ(View().SpeedSlider->Value(), throttle);
    Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(Shows("WorldScreen/PauseWindow"));
    EXPECT_EQ(TimeScale(), 1.0f);
}

TEST_F(WorldScreen, TheSpeedLabelShowsTheTrainsSpeedTruncated) {
    OpenWorld();
    // Stopped, so that the motion keeps the speed as it is set.
    View().StopGame(true);
    TheTrain().CurrentSpeed = 123.9f;
    Frames(1);
    EXPECT_EQ(Label(std::string(Hud) + "Speed/Count").GetText(), "SPEED: 123");
}

TEST_F(WorldScreen, TheBrakeButtonHoldsTheBrakeWhilePressed) {
    OpenWorld();
    engine::Button& brake = *Object(std::string(Hud) + "BrakeButton").GetComponent<engine::Button>();
    brake.OnPointerDown.Invoke();
    EXPECT_TRUE(Train().IsBrake());
    EXPECT_TRUE(View().IsBrakeHeld());
    brake.OnPointerUp.Invoke();
    EXPECT_FALSE(Train().IsBrake());
}

TEST_F(WorldScreen, AGameControllerDrivesAsTheKeysDo) {
    OpenWorld();
    engine::InputEvent trigger;
    trigger.Type = engine::InputEventType::GamepadAxisMotion;
    trigger.PadAxis = engine::GamepadAxis::RightTrigger;
    trigger.AxisValue = 0.75f;
    Platform.Queue(trigger);
    Frames(1);
    EXPECT_FLOAT_EQ(View().SpeedSlider->Value(), 0.75f);

    engine::InputEvent button;
    button.Type = engine::InputEventType::GamepadButtonDown;
    button.PadButton = engine::GamepadButton::West;
    Platform.Queue(button);
    Frames(1);
    EXPECT_TRUE(Train().IsBrake());
    button.Type = engine::InputEventType::GamepadButtonUp;
    Platform.Queue(button);
    button.Type = engine::InputEventType::GamepadButtonDown;
    button.PadButton = engine::GamepadButton::Start;
    Platform.Queue(button);
    Frames(1);
    EXPECT_FALSE(Train().IsBrake());
    EXPECT_TRUE(Shows("WorldScreen/PauseWindow"));
}

TEST_F(WorldScreen, LosingTheFocusPausesTheDrive) {
    OpenWorld();
    engine::InputEvent lost;
    lost.Type = engine::InputEventType::FocusLost;
    Platform.Queue(lost);
    Frames(1);
    EXPECT_TRUE(Shows("WorldScreen/PauseWindow"));
    EXPECT_EQ(TimeScale(), 0.0f);
}

// A drive reloaded by RESTART or AGAIN runs under the interstitial that may come with it: the keys wait for the
// advert, and Escape closes the advert rather than pausing the drive behind it.
TEST_F(WorldScreen, UnderAnAdvertTheKeysLeaveTheDriveAloneAndEscapeClosesTheAdvert) {
    OpenWorld();
    LocalAdNetworkScript script;
    script.LoadDelay = std::chrono::milliseconds{100};
    script.CloseAt.reset();
    LocalAdNetwork network(script, LocalAdNetwork::TimeMode::Stepped);
    LocalAdvertPanel& panel =
        LocalAdvertPanel::Build(Engine->Scenes().SurvivorScene().CreateGameObject("LocalAdverts"), network);
    network.Initialize("00112233445566778899aabbccddeeff0011223344556677", static_cast<AdKinds>(AdKind::Interstitial));
    network.AdvanceTime(std::chrono::milliseconds{100});
    network.WaitIdle();
    ASSERT_TRUE(network.Show(AdKind::Interstitial, "i_restart"));
    network.WaitIdle();
    Frames(1);
    ASSERT_TRUE(panel.Panel()->ActiveSelf());

    Key(engine::InputEventType::KeyDown, engine::KeyCode::UpArrow);
    RunFor(0.5);
    Key(engine::InputEventType::KeyUp, engine::KeyCode::UpArrow);
    Tap(engine::KeyCode::Space);
    Tap(engine::KeyCode::C);
    EXPECT_EQ(View().SpeedSlider->Value(), 0.0f);
    EXPECT_EQ(Train().EngineSpeed(), 0.0f);
    EXPECT_TRUE(Audio.Brakes.empty());
    EXPECT_EQ(Train().CurrentCamNumber(), 1);

    Tap(engine::KeyCode::Escape);
    network.WaitIdle();
    Frames(1);
    EXPECT_FALSE(network.Showing().has_value());
    EXPECT_FALSE(panel.Panel()->ActiveSelf());
    EXPECT_FALSE(Shows("WorldScreen/PauseWindow"));
    EXPECT_EQ(TimeScale(), 1.0f);
    // With the advert gone the keys drive again.
    Key(engine::InputEventType::KeyDown, engine::KeyCode::UpArrow);
    RunFor(0.5);
    Key(engine::InputEventType::KeyUp, engine::KeyCode::UpArrow);
    EXPECT_GT(View().SpeedSlider->Value(), 0.0f);
}

TEST_F(WorldScreen, AfterTheRouteEndsTheLabelsStayAndNothingStartsTheGameAgain) {
    OpenWorld();
    Train().ChangeNextStation();
    Train().DistanceToNextStation = 300.0;
    Frames(1);
    View().ShowRouteCompleteWindow(50, 0, 0, false);
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_FALSE(Label(StationLabel).Enabled());
    Train().DistanceToNextStation = 100.0;
    Frames(1);
    EXPECT_FALSE(Label(StationLabel).Enabled());
    // The pause window's continue and the buff offer's back once let the drive run on under the window.
    View().PauseWindowView->ContinueButtonDown();
    View().AccelerationBuffPanel->BackButtonDown();
    EXPECT_EQ(TimeScale(), 0.0f);
    Tap(engine::KeyCode::Escape);
    EXPECT_FALSE(Shows("WorldScreen/PauseWindow"));
}

TEST_F(WorldScreen, EveryEndedRouteIsCountedAndReportedAndTheCountIsSaved) {
    struct EndCase {
        std::int32_t Before;
        bool Complete;
        std::vector<std::string> Events;
    };
    const std::vector<EndCase> cases{
        {0, true, {"route_end train=train_01 win=1 route_count=0", "first_route_end win=1"}},
        {3, false, {"route_end train=train_01 win=0 route_count=3"}},
        {8, true, {"route_end train=train_01 win=1 route_count=7"}},
    };
    for (const EndCase& c : cases) {
        OpenWorld();
        Settings().GeneralSettings().SetRoutesCompleted(c.Before);
        Analytics.Events.clear();
        if (c.Complete)
            View().ShowRouteCompleteWindow(10, 0, 0, false);
        else
            View().ShowRouteFailPanel();
        EXPECT_EQ(Analytics.Events, c.Events) << c.Before;
        EXPECT_EQ(Settings().GeneralSettings().RoutesCompleted(), c.Before + 1);
        // Saved at once: a game closed at the window keeps the count.
        EXPECT_EQ(ReadSave()["GeneralSettingsData"]["RoutesCompleted"].get<int>(), c.Before + 1) << c.Before;
    }
}

}  // namespace
