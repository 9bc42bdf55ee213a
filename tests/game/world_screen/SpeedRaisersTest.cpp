// The two raisers of the top speed: the buff bought for diamonds or an advert, with its countdown, and the
// accelerator tube's timed press; how they overlap, what the brake and a pause do to them, and what leaving the
// world leaves behind.
#include "game/world_screen/WorldScreenFixture.h"

namespace {

using namespace world_screen_test;

// Plays the world screen as a player would and reads back one number, the train's extra top speed,
// to which both raisers add. The buff adds a share of the train's real top speed, the tube a share
// of a setting scaled by where its slider stood, so the tests compare the extra with one raise,
// the other or their sum. A world must be open before the helpers are used, as they work through
// its view and train. Waits run slightly past a whole second, so that the countdown has surely
// ticked.
constexpr const char* BuffTimer = "WorldScreen/SafeArea/AccelerationBuffTimer";
constexpr const char* BuffTimerLabel = "WorldScreen/SafeArea/AccelerationBuffTimer/Count";
constexpr const char* TubePanel = "WorldScreen/SafeArea/AccelerationByTubePanel";

struct SpeedRaisers : WorldScreen {
    // Reached through the main controller and not the world's train controller, so it can also be
    // asked in the menu after Leave().
    float Extra() const { return MainController::TrainsController->CurrentTrain->ExtraEngineSpeedMaxByAccelerationBuff(); }
    float BuffRaise() const { return WorldView::AccelerationBuffRatio * TheTrain().RealEngineSpeedMax(); }
    float TubeRaise(float ratio) const { return ratio * Settings().GeneralSettings().AccelerationByTubeAddMaxSpeed(); }
    std::int32_t BuffSeconds() const { return Settings().GetRemainingAccelerationBuffTimerSeconds(); }
    // The buff for 5 diamonds, as the player buys it, and the frame it takes to apply.
    void BuyBuff() {
        // Sets the balance to exactly the price, whatever it was before, so the purchase leaves no
        // diamonds.
        SetBalance(ResourceType::Diamond, 5);
        View().AccelerationBuffButtonDown();
        View().AccelerationBuffPanel->IncreaseSpeedBy5DiamondsButtonDown();
        Frames(2);
    }
    // No frame runs between these calls, so the slider is pressed exactly where it was put: 0.5
    // gives the full raise, 0.25 half of it.
    void PressTubeAt(float value) {
        View().ShowAccelerationByTubePanel();
        View().StartAccelerationByTubeSlider();
        View().AccelerationByTubePanelView->AccelerationSlider->SetValue(value);
        View().AccelerationByTubePanelView->AccelerateButtonDown();
    }
    void Leave() {
        // An advert shows when the draw is at most the chance, so a draw of 1 rules it out for
        // every chance below 1.
        ScriptDraws({1.0f});  // no interstitial on the way
        View().ToMainMenu();
        Frames(1);
        ASSERT_EQ(ActiveScene(), GameScenes::MainMenu);
    }
};

TEST_F(SpeedRaisers, ABuffRaisesTheTopSpeedOnceAndBuyingItAgainOnlyLengthensIt) {
    OpenWorld();
    // With the throttle fully open the engine speed should follow the top speed as soon as it
    // rises, which is checked below without letting seconds pass.
    View().SpeedSlider->SetValue(1.0f);
    // Pays for both offers exactly: 17 - 5 = 12, then 12 - 12 = 0.
    SetBalance(ResourceType::Diamond, 17);
    View().AccelerationBuffButtonDown();
    EXPECT_EQ(TimeScale(), 0.0f);
    View().AccelerationBuffPanel->IncreaseSpeedBy5DiamondsButtonDown();
    EXPECT_EQ(Balance(ResourceType::Diamond), 12);
    EXPECT_FALSE(View().AccelerationBuffPanel->IsShown());
    EXPECT_EQ(TimeScale(), 1.0f);
    Frames(2);
    ASSERT_TRUE(View().IsAccelerationBuffApplied());
    EXPECT_EQ(Extra(), BuffRaise());
    EXPECT_EQ(Train().EngineSpeed(), TheTrain().EngineSpeedMax());
    EXPECT_EQ(BuffSeconds(), 300);

    View().AccelerationBuffButtonDown();
    View().AccelerationBuffPanel->IncreaseSpeedBy12DiamondsButtonDown();
    Frames(2);
    EXPECT_EQ(Balance(ResourceType::Diamond), 0);
    // The second purchase adds its 900 seconds to the 300 still running; the raise below stays
    // that of a single buff.
    EXPECT_EQ(BuffSeconds(), 1200);
    EXPECT_EQ(Extra(), BuffRaise());
}

TEST_F(SpeedRaisers, TooFewDiamondsOpenTheNotEnoughWindowOverTheStoppedOffer) {
    OpenWorld();
    SetBalance(ResourceType::Diamond, 4);
    View().AccelerationBuffButtonDown();
    View().AccelerationBuffPanel->IncreaseSpeedBy5DiamondsButtonDown();
    Frames(2);
    EXPECT_TRUE(Shows("WorldScreen/NoEnoughResourcesWindow"));
    // The refused purchase leaves the offer open under the new window, so time must stay stopped
    // as well.
    EXPECT_TRUE(View().AccelerationBuffPanel->IsShown());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Balance(ResourceType::Diamond), 4);
    EXPECT_FALSE(View().IsAccelerationBuffApplied());
}

TEST_F(SpeedRaisers, TheAdvertOfferPaysFiveMinutesWhenTheAdvertRewards) {
    OpenWorld();
    View().AccelerationBuffButtonDown();
    View().AccelerationBuffPanel->IncreaseSpeedByRewardButtonDown();
    EXPECT_EQ(Asked, (std::vector<std::string>{"rv rv_speed_buff"}));
    EXPECT_TRUE(Shows("WorldScreen/AdsView"));
    // The advert manager here only records the request, so no reward comes until the test finishes
    // the video.
    FinishRewardedVideo();
    Frames(2);
    EXPECT_TRUE(View().IsAccelerationBuffApplied());
    EXPECT_EQ(BuffSeconds(), 300);
    EXPECT_FALSE(View().AccelerationBuffPanel->IsShown());
}

TEST_F(SpeedRaisers, TheBuffTimerCountsWhileDrivingAndStandsStillWhilePaused) {
    OpenWorld();
    BuyBuff();
    RunFor(1.05);
    EXPECT_TRUE(Shows(BuffTimer));
    EXPECT_EQ(Label(BuffTimerLabel).GetText(), "4:59");
    View().PauseScreenShow();
    // Had the pause not held the countdown, these two seconds would bring it to 4:57.
    RunFor(2.0);
    EXPECT_EQ(Label(BuffTimerLabel).GetText(), "4:59");
    EXPECT_EQ(BuffSeconds(), 299);
}

TEST_F(SpeedRaisers, LeavingWithABuffKeepsItsSecondsForTheNextRouteAndTakesTheRaiseOffTheTrain) {
    OpenWorld();
    BuyBuff();
    RunFor(3.05);
    ASSERT_EQ(BuffSeconds(), 297);
    Leave();
    EXPECT_EQ(Extra(), 0.0f);
    // Time spent in the menu must not use up the buff: 297 seconds are left before and after.
    RunFor(3.0);
    EXPECT_EQ(BuffSeconds(), 297);

    OpenWorld();
    // The kept buff is put on the new world's train without another purchase.
    Frames(1);
    EXPECT_TRUE(View().IsAccelerationBuffApplied());
    EXPECT_EQ(Extra(), BuffRaise());
    RunFor(1.05);
    EXPECT_EQ(BuffSeconds(), 296);
}

// The ratio is twice the distance to the nearer end of the slider: 0.25 gives 2 * 0.25 = 0.5, and
// 0.75 gives 2 * (1 - 0.75) = 0.5.
struct TubeCase {
    const char* Name;
    float Value;
    float Ratio;
    const char* Percentage;
};

// Built on WorldScreenGame and not WorldScreen, because TestWithParam already brings in the Test
// base and a second one would be ambiguous.
class TubePress : public WorldScreenGame, public ::testing::TestWithParam<TubeCase> {};

TEST_P(TubePress, TheRaiseFallsFromTheMiddleOfTheSliderToItsEnds) {
    OpenWorld();
    View().ShowAccelerationByTubePanel();
    View().StartAccelerationByTubeSlider();
    View().AccelerationByTubePanelView->AccelerationSlider->SetValue(GetParam().Value);
    View().AccelerationByTubePanelView->AccelerateButtonDown();
    EXPECT_FLOAT_EQ(AccelerationByTubePanelView::RatioAt(GetParam().Value), GetParam().Ratio);
    EXPECT_FLOAT_EQ(TheTrain().ExtraEngineSpeedMaxByAccelerationBuff(),
                    GetParam().Ratio * Settings().GeneralSettings().AccelerationByTubeAddMaxSpeed());
    EXPECT_EQ(Label(std::string(TubePanel) + "/PercentageText").GetText(), GetParam().Percentage);
    EXPECT_FALSE(Shows(std::string(TubePanel) + "/AccelerateButton"));
    // The percentage shows for three seconds, then the panel goes.
    RunFor(3.1);
    EXPECT_FALSE(Shows(TubePanel));
}

INSTANTIATE_TEST_SUITE_P(Cases, TubePress,
                         ::testing::Values(TubeCase{"Middle", 0.5f, 1.0f, "100%"}, TubeCase{"Quarter", 0.25f, 0.5f, "50%"},
                                           TubeCase{"ThreeQuarters", 0.75f, 0.5f, "50%"},
                                           TubeCase{"NearTheEnd", 0.999f, 2.0f * (1.0f - 0.999f), "0%"}),
                         [](const ::testing::TestParamInfo<TubeCase>& info) { return std::string(info.param.Name); });

TEST_F(SpeedRaisers, TheBoostKeyPressesTheTubesBoostOnlyWhileItsSliderRuns) {
    OpenWorld();
    View().ShowAccelerationByTubePanel();
    Tap(engine::KeyCode::B);
    EXPECT_FALSE(View().IsAccelerationByTubeApplied()) << "the slider has not started";
    View().StartAccelerationByTubeSlider();
    View().AccelerationByTubePanelView->AccelerationSlider->SetValue(0.25f);
    Tap(engine::KeyCode::B);
    EXPECT_TRUE(View().IsAccelerationByTubeApplied());
    // Tap runs frames of its own, so the raise is remembered as it came out instead of being
    // worked out from 0.25.
    const float raised = Extra();
    EXPECT_GT(raised, 0.0f);
    EXPECT_FALSE(Shows(std::string(TubePanel) + "/AccelerateButton"));
    Tap(engine::KeyCode::B);
    EXPECT_EQ(Extra(), raised) << "one boost a tube";
}

TEST_F(SpeedRaisers, TheBrakeEndsATubeRaiseAtOnceAndKeepsTheBuff) {
    OpenWorld();
    BuyBuff();
    PressTubeAt(0.5f);
    // The two raises add up, which lets the brake below take off the tube's part alone.
    EXPECT_EQ(Extra(), BuffRaise() + TubeRaise(1.0f));
    View().Brake();
    EXPECT_EQ(Extra(), BuffRaise());
    EXPECT_FALSE(View().IsAccelerationByTubeApplied());
    EXPECT_TRUE(View().IsAccelerationBuffApplied());
}

TEST_F(SpeedRaisers, ASecondTubeRaiseEndsTheFirstAndEachTakesOffOnlyItsOwn) {
    OpenWorld();
    PressTubeAt(0.5f);
    RunFor(1.0);
    PressTubeAt(0.25f);
    // Only the second raise counts; had the first stayed, the sum would be 1.5 times the setting.
    EXPECT_EQ(Extra(), TubeRaise(0.5f));
    // Long enough for both presses to have run out. If the first still took its share off at its
    // own end, the extra would fall below zero.
    RunFor(Settings().GeneralSettings().AccelerationByTubeDurationSeconds() + 0.5);
    EXPECT_EQ(Extra(), 0.0f);
    EXPECT_FALSE(View().IsAccelerationByTubeApplied());
}

TEST_F(SpeedRaisers, APausedTubeRaiseDoesNotRunOut) {
    OpenWorld();
    PressTubeAt(0.5f);
    View().PauseScreenShow();
    // Longer than the whole raise, so it would have ended here if its time ran during the pause.
    RunFor(Settings().GeneralSettings().AccelerationByTubeDurationSeconds() + 5.0);
    EXPECT_TRUE(View().IsAccelerationByTubeApplied());
    View().PauseWindowView->ContinueButtonDown();
    RunFor(Settings().GeneralSettings().AccelerationByTubeDurationSeconds() + 0.5);
    EXPECT_EQ(Extra(), 0.0f);
}

TEST_F(SpeedRaisers, TheTubePanelSweepsOnceAndAStartWithoutShowingShowsIt) {
    OpenWorld();
    // The look-ahead can be jumped over in one long frame: the start alone brings the panel.
    View().StartAccelerationByTubeSlider();
    EXPECT_TRUE(Shows(TubePanel));
    EXPECT_TRUE(Shows(std::string(TubePanel) + "/AccelerateButton"));
    Frames(10);
    const float value = View().AccelerationByTubePanelView->AccelerationSlider->Value();
    EXPECT_GT(value, 0.0f);
    // The next approach does not reset a panel that shows.
    View().ShowAccelerationByTubePanel();
    EXPECT_TRUE(View().AccelerationByTubePanelView->IsStartSlider());
    // Never pressed, it goes when the slider reaches its end.
    RunFor(1.0 / Settings().GeneralSettings().AccelerationByTubeSliderSpeed() + 0.1);
    EXPECT_FALSE(Shows(TubePanel));
    // The slider goes back to its start with the panel, ready for the next tube.
    EXPECT_EQ(View().AccelerationByTubePanelView->AccelerationSlider->Value(), 0.0f);
    EXPECT_EQ(Extra(), 0.0f);
}

TEST_F(SpeedRaisers, LeavingTheWorldTakesARunningTubeRaiseOffTheTrainAndLetsGoOfTheBrake) {
    OpenWorld();
    PressTubeAt(0.5f);
    Leave();
    EXPECT_EQ(Extra(), 0.0f);

    OpenWorld();
    View().Brake();
    // Forgets the braking itself, so that the list holds only what leaving does: a single release.
    Audio.Brakes.clear();
    Leave();
    EXPECT_EQ(Audio.Brakes, std::vector<bool>{false});
}

}  // namespace
