// The driving screen as a player sees it, on a desktop window and on a phone held upright: the controls where
// the thumbs are and clear of one another, the labels large enough to read, and each of the screen's states
// (driving, the tube's slider, paused, the route complete) drawn where its widgets are.
#include <gtest/gtest.h>

#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Scenes/GameScenes.h"
#include "UI/Kit/Palette.h"
#include "UI/World/AccelerationBuffPanel.h"
#include "UI/World/AccelerationByTubePanelView.h"
#include "UI/World/PauseWindowView.h"
#include "UI/World/RouteCompleteWindowView.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/SceneManager.h"
#include "engine/ui/Slider.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;

namespace {

// Loads the world scene at two window sizes, brings its view into one state after another by
// calling the view's own methods, and checks rectangles and screenshot colours in each. The first
// test walks a single game through driving, tube slider, speed offers, pause and route end, so
// each state has to be closed before the next is opened. The second shows the route complete
// window with different rewards and looks at the layout alone. The prefix here leads to the
// widgets of the driving screen; windows and the offers panel are addressed by their full path.
constexpr const char* Hud = "WorldScreen/SafeArea/";

class WorldScreenShots : public ::testing::TestWithParam<WindowSize> {};

// The world of a short free route, loaded in the game's window.
WorldView& OpenWorld(GameScreen& game) {
    // The route has to be set before the scene is loaded, as the world is built from these
    // settings.
    MainController::Instance->WorldLoadingSettings = WorldLoadingSettings(std::string("st_04"), std::string("st_03"));
    game.Engine().Scenes().LoadScene(GameScenes::World);
    // The view is looked up with no frame in between, so this relies on LoadScene having the scene
    // in place when it returns.
    return *game.Engine().Scenes().FindObjectOfType<WorldView>();
}

TEST_P(WorldScreenShots, DrivingWithTheTubeSliderPausedAndAtTheEndOfTheRoute) {
    const WindowSize size = GetParam();
    GameScreen game(std::string("world-") + size.name, size.width, size.height);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    WorldView& view = OpenWorld(game);
    // The throttle is raised before the first shot because the colour of the slider's fill is
    // sampled below, and that needs some fill to be drawn.
    view.SpeedSlider->SetValue(1.0f);
    game.Frames(90);

    const Image driving = game.Shot("driving");
    ASSERT_TRUE(driving.Valid());
    const engine::UiRect window{{0.0f, 0.0f}, {static_cast<float>(driving.Width), static_cast<float>(driving.Height)}};
    const std::vector<std::string> controls{"PauseButton", "AccelerationBuffButton", "ResourcesPanel", "ProgressBar",
                                            "SpeedSlider", "BrakeButton", "CameraButton"};
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_TRUE(Inside(game.Rect(Hud + controls[i]), window)) << controls[i];
        // Starting at i + 1 compares each pair once and no control with itself: seven controls
        // give 21 pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(Overlap(game.Rect(Hud + controls[i]), game.Rect(Hud + controls[j]))) << controls[i] << " " << controls[j];
    }
    // Under the thumbs: the throttle in the lower left quarter, the brake in the lower right.
    const engine::UiRect throttle = game.Rect(std::string(Hud) + "SpeedSlider");
    const engine::UiRect brake = game.Rect(std::string(Hud) + "BrakeButton");
    EXPECT_LT(throttle.Max.x, window.Max.x / 2.0f);
    // Since y grows upwards, this asks only that the throttle's lower edge starts in the bottom
    // quarter, below 180 in a window 720 high; the slider itself may reach higher. The brake has
    // to stay below the middle with its whole height.
    EXPECT_LT(throttle.Min.y, window.Max.y / 4.0f);
    EXPECT_GT(brake.Min.x, window.Max.x / 2.0f);
    EXPECT_LT(brake.Max.y, window.Max.y / 2.0f);
    EXPECT_LT(Distance(MainColor(driving, brake), Palette::Danger), 0.15f);
    EXPECT_LT(Distance(MainColor(driving, game.Rect(std::string(Hud) + "SpeedSlider/Track/Fill")), Palette::Go), 0.15f);
    // The distance and the speed are written, in letters at least a fiftieth of the window's height.
    const engine::UiRect distance = game.Rect(std::string(Hud) + "DistanceToNextStationText");
    EXPECT_GT(MarkedPixels(driving, distance), 40);
    // The font size is in canvas units, and the canvas's scale factor turns it into pixels. In a
    // window 720 high the letters must be larger than 14.4 pixels.
    EXPECT_GT(view.DistanceToNextStationText->FontSize() *
                  view.DistanceToNextStationText->GameObject().GetComponent<engine::RectTransform>()->OwningCanvas()->ScaleFactor(),
              window.Max.y / 50.0f);
    EXPECT_GT(MarkedPixels(driving, game.Rect(std::string(Hud) + "Speed/Count")), 20);
    EXPECT_GT(MarkedPixels(driving, game.Rect(std::string(Hud) + "ProgressBar")), 30);

    // The gold of a stop flashes where it hides neither distance nor the bar, nor the slider of a tube just after.
    view.ShowScorePanel(40);
    game.Frames(2);
    const engine::UiRect score = game.Rect(std::string(Hud) + "ScorePanel");
    EXPECT_TRUE(Inside(score, window));
    // These are compared by rectangle, whether or not they are on screen at this moment: the
    // tube's panel is opened only further down.
    for (const char* shown : {"DistanceToNextStationText", "DistanceToAccelerationTubeText", "ProgressBar",
                              "AccelerationByTubePanel", "TrainStop"})
        EXPECT_FALSE(Overlap(score, game.Rect(std::string(Hud) + shown))) << shown;

    view.ShowAccelerationByTubePanel();
    view.StartAccelerationByTubeSlider();
    // The slider gets some frames to run before the shot in which its marks are counted.
    game.Frames(20);
    const Image tube = game.Shot("tube");
    const engine::UiRect panel = game.Rect(std::string(Hud) + "AccelerationByTubePanel");
    EXPECT_TRUE(Inside(panel, window));
    // The brake and the throttle were measured while driving; their rectangles are used again on
    // the footing that opening the panel does not move them.
    EXPECT_FALSE(Overlap(panel, brake));
    EXPECT_FALSE(Overlap(panel, throttle));
    EXPECT_LT(Distance(MainColor(tube, game.Rect(std::string(Hud) + "AccelerationByTubePanel/AccelerateButton")),
                       Palette::Diamond),
              0.15f);
    EXPECT_GT(MarkedPixels(tube, game.Rect(std::string(Hud) + "AccelerationByTubePanel/AccelerationSlider")), 30);
    view.AccelerationByTubePanelView->Hide();

    // Each speed offer's clock stands clear of its time.
    view.AccelerationBuffButtonDown();
    game.Frames(2);
    // Pixels per canvas unit. Spacing given in units then holds at both window sizes: at a scale
    // of 0.5, the 8 units asked for below are 4 pixels.
    const float unit = view.DistanceToNextStationText->GameObject().GetComponent<engine::RectTransform>()->OwningCanvas()->ScaleFactor();
    for (const char* offer : {"IncreaseSpeedBy5DiamondsButtonCard", "IncreaseSpeedBy12DiamondsButtonCard",
                              "IncreaseSpeedByRewardButtonCard"}) {
        const std::string card = std::string("WorldScreen/AccelerationBuffPanel/Frame/Body/") + offer;
        // Measured from the clock's right edge to the left edge of the time, so an overlap comes
        // out negative and fails too.
        EXPECT_GE(game.Rect(card + "/Duration").Min.x - game.Rect(card + "/Clock").Max.x, 8.0f * unit) << offer;
    }
    view.AccelerationBuffPanel->Hide();

    view.PauseScreenShow();
    game.Frames(2);
    const Image paused = game.Shot("paused");
    const engine::UiRect pauseFrame = game.Rect("WorldScreen/PauseWindow/Frame");
    EXPECT_TRUE(Inside(pauseFrame, window));
    // The centre may be off by less than about two pixels, which leaves room for rounding when the
    // canvas is scaled: in the wide window it must lie near 640.
    EXPECT_NEAR(pauseFrame.Center().x, window.Center().x, 2.0f);
    EXPECT_LT(Distance(MainColor(paused, game.Rect("WorldScreen/PauseWindow/Frame/Body/ContinueButton")), Palette::Go), 0.15f);
    EXPECT_GT(MarkedPixels(paused, game.Rect("WorldScreen/PauseWindow/Frame/TitleBar/Title")), 40);
    // The pause is left through its button's handler, as a player would leave it, before the next
    // window is opened.
    view.PauseWindowView->ContinueButtonDown();

    // The end of a task route is used because all three reward rows checked below, the task's
    // included, must then have a number written.
    view.ShowRouteCompleteWindow(30, 500, 2, true);
    game.Frames(2);
    const Image complete = game.Shot("complete");
    const engine::UiRect completeFrame = game.Rect("WorldScreen/RouteCompleteWindow/Frame");
    EXPECT_TRUE(Inside(completeFrame, window));
    EXPECT_NEAR(completeFrame.Center().x, window.Center().x, 2.0f);
    EXPECT_LT(Distance(MainColor(complete, game.Rect("WorldScreen/RouteCompleteWindow/Frame/Body/ShowAdsButton")), Palette::Go),
              0.15f);
    for (const char* row : {"StationReward", "TaskReward", "TotalReward"})
        EXPECT_GT(MarkedPixels(complete, game.Rect(std::string("WorldScreen/RouteCompleteWindow/Frame/Body/RewardPanel/") +
                                                    row + "/GoldText")),
                  10)
            << row;
}

// Rows and buttons that a route's end leaves out take no room: what is shown stands together in a window
// no taller than it needs.
TEST_P(WorldScreenShots, RouteCompleteWindowClosesOverWhatItHides) {
    const WindowSize size = GetParam();
    GameScreen game(std::string("complete-") + size.name, size.width, size.height);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    WorldView& view = OpenWorld(game);
    game.Frames(2);
    RouteCompleteWindowView& window = *view.RouteCompleteWindowView;
    const std::string frame = "WorldScreen/RouteCompleteWindow/Frame";
    const std::string body = frame + "/Body/";
    const float unit = game.Object(frame).GetComponent<engine::RectTransform>()->OwningCanvas()->ScaleFactor();
    // The screen's size comes from the test parameter here, since this test takes no screenshot
    // and judges by rectangles alone.
    const engine::UiRect screen{{0.0f, 0.0f}, {static_cast<float>(size.width), static_cast<float>(size.height)}};

    struct Case {
        const char* name;
        std::int32_t station, task, diamonds;
        bool isTask, tripled;
    };
    // The same window is shown again for each case without being hidden first, so every Show must
    // also undo the previous one. Going from the free routes to the tasks checks that a task's
    // rows come back after a route without them.
    for (const Case& c : {Case{"free route passed through", 0, 0, 0, false, false},
                          Case{"free route stopped at", 60, 0, 0, false, false},
                          Case{"task", 30, 500, 2, true, false}, Case{"task tripled", 30, 500, 2, true, true}}) {
        window.Show(c.station, c.task, c.diamonds, c.isTask);
        // Tripling acts on a window that is already open, so it follows Show. The frame run after
        // both lets the layout take in the final set of rows before it is measured.
        if (c.tripled) window.TakeXResourcesForRoute();
        game.Frames(1);
        // Lists what is visible from top to bottom. The task row and the advert button are asked
        // whether they are active, so the test does not lay down when they are hidden, only that
        // the rest closes up; the other three are expected in every case.
        std::vector<std::string> shown{"RewardPanel/StationReward"};
        if (game.Object(body + "RewardPanel/TaskReward").ActiveSelf()) shown.push_back("RewardPanel/TaskReward");
        shown.push_back("RewardPanel/TotalReward");
        if (game.Object(body + "ShowAdsButton").ActiveSelf()) shown.push_back("ShowAdsButton");
        shown.push_back("MenuButton");
        for (std::size_t i = 1; i < shown.size(); ++i) {
            // The lower edge of the upper item minus the upper edge of the next one: a row whose
            // bottom is at 400 above one whose top is at 380 gives 20. An overlap is negative, and
            // a hidden row that still took its room would widen the gap towards the limit.
            const float gap = game.Rect(body + shown[i - 1]).Min.y - game.Rect(body + shown[i]).Max.y;
            EXPECT_GT(gap, 0.0f) << c.name << ": " << shown[i - 1] << " / " << shown[i];
            EXPECT_LT(gap, 60.0f * unit) << c.name << ": " << shown[i - 1] << " / " << shown[i];
        }
        const engine::UiRect framed = game.Rect(frame);
        // The room under the last button is checked as well, because a frame of fixed height could
        // hold closely stacked rows and still end in an empty strip.
        EXPECT_LT(game.Rect(body + "MenuButton").Min.y - framed.Min.y, 60.0f * unit) << c.name;
        EXPECT_TRUE(Inside(framed, screen)) << c.name;
        // As the frame's height follows its content, it has to stay centred when it shrinks, not
        // keep its top or bottom edge in place.
        EXPECT_NEAR(framed.Center().y, screen.Center().y, 2.0f) << c.name;
    }
}

// Both tests run at both sizes, four runs in all. The size's name also goes into the name given to
// the game fixture, which keeps the runs' names distinct.
INSTANTIATE_TEST_SUITE_P(Sizes, WorldScreenShots,
                         ::testing::Values(WindowSize{"wide", 1280, 720}, WindowSize{"tall", 330, 715}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
