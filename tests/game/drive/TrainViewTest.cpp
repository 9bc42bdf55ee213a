// The train's view: carriage shifts and the start placement, which carriage carries which camera and the
// propeller, the camera button's cycle with its sounds, and the audio's hold on the train.
#include <cmath>

#include "Helpers/MathHelper.h"
#include "game/drive/DriveFixture.h"

namespace drive_test {
namespace {

using engine::Vector3;

// Checks how a train's carriages are placed, shown and heard while the controller runs. Apart from
// the first test, which sets up carriage views directly, each test creates the world controller,
// lays a track and then creates the train, in that order. Frames are then stepped where motion
// matters, and the results are read from the carriage views, the controller's probe and the
// fixture's recorded audio. The two numbers given to MakeTrain are the carriages owned and the
// carriages configured, and many expected values depend on that difference.
class TrainView : public DriveFixture {};

TEST_F(TrainView, ShiftsFollowTheConfiguredCarriagesWhateverIsOwned) {
    const std::shared_ptr<::Train> train = MakeTrain(3, 5);
    const std::vector<Carriage> carriages = train->Carriages();
    ASSERT_EQ(carriages.size(), 3u);
    // The step is 17 and counting starts from the configured number: (5 - k) * 17 gives 85, 68 and
    // 51. Counting from the three owned carriages would start at 51 instead.
    const float expected[] = {85.0f, 68.0f, 51.0f};
    for (int k = 0; k < 3; ++k) {
        CarriageView& view = Scene().CreateGameObject("Carriage").AddComponent<CarriageView>();
        view.Init(train, carriages[static_cast<std::size_t>(k)], k);
        // This is the shift straight after Init, with no start offset in it; once a controller has
        // placed the train, the same getter includes the base as well.
        EXPECT_EQ(view.CarriageShift(), expected[k]) << k;
    }
}

TEST_F(TrainView, TheStartPlacementPutsEveryCarriageOnTheTrackFromTheStartStationsShift) {
    CreateWorldController();
    LayTrack({Point(0.0f), Point(40.0f), Point(90.0f, 0.0f, -20.0f), Point(400.0f, 10.0f, -20.0f)},
             {network_test::Real("start", "loc", Point(0.0f), Point(40.0f), 70.0f)});
    TrainController& train = CreateTrain(MakeTrain(3, 5));
    // base = 70 - 85; each carriage at base + (base + its shift): the locomotive's rear point at 2 x 70 - 85.
    const float base = 70.0f - 85.0f;
    EXPECT_EQ(TrainControllerProbe::DistanceParameter(train), base);
    const float shifts[] = {85.0f, 68.0f, 51.0f};
    // Built afresh from the current way points, so the expected positions are sampled here and not
    // taken from the views under test.
    BezierPath path(MainController::PathsController->CurrentWayPoints);
    for (std::size_t k = 0; k < 3; ++k) {
        const CarriageView& view = *train.CarriageViews()[k];
        // With base -15 the stored shifts become 70, 53 and 36. Adding the base again below puts
        // the rear points at distances 55, 38 and 21, so the base counts twice in a carriage's
        // place on the track.
        EXPECT_EQ(view.CarriageShift(), base + shifts[k]) << k;
        Vector3 r;
        bool a = false, t = false;
        const Vector3 rear = path.GetPositionByDistance(base + view.CarriageShift(), r, a, t);
        // The front point lies one unit further along than the rear one. The carriage stands at
        // the average of the two and takes its heading from the line between them.
        const Vector3 front = path.GetPositionByDistance(base + view.CarriageShift() + 1.0f, r, a, t);
        // The comparison is exact, so the placement has to sample the same two distances and
        // average them the same way; only the heading is allowed a tolerance.
        EXPECT_TRUE(view.Transform().Position().ExactlyEquals(MathHelper::AveragePoints(rear, front))) << k;
        EXPECT_NEAR(view.Transform().EulerAngles().y, TrainController::GetAngleZX(front, rear), 1e-3f) << k;
    }
    EXPECT_EQ(TrainControllerProbe::DistanceParameter(train) + train.CarriageViews()[0]->CarriageShift(), 55.0f);
}

TEST_F(TrainView, CarriagesBeforeTheStartOfTheTrackWaitThereFacingAlongIt) {
    CreateWorldController();
    // Heading 90 (towards -z); a start shift that leaves the last two of five carriages before the track.
    LayTrack({Point(0.0f), Point(0.0f, 0.0f, -40.0f), Point(0.0f, 0.0f, -600.0f)},
             {network_test::Real("start", "loc", Point(0.0f), Point(0.0f, 0.0f, -40.0f), 52.0f)});
    // Here the base is 52 - 85 = -33. Carriages 3 and 4 get the shifts 1 and -16, which puts their
    // rear points at -32 and -49.
    TrainController& train = CreateTrain(MakeTrain(5, 5));
    const auto& views = train.CarriageViews();
    ASSERT_EQ(views.size(), 5u);
    for (std::size_t k = 3; k < 5; ++k) {
        // Adding one unit tests the front sample point too, so both points lie before the track
        // and the carriage must stand exactly on its first way point.
        ASSERT_LT(TrainControllerProbe::DistanceParameter(train) + views[k]->CarriageShift() + 1.0f, 0.0f) << k;
        EXPECT_TRUE(views[k]->Transform().Position().ExactlyEquals(Vector3{0.0f, 0.0f, 0.0f})) << k;
    }
    train.SetEngineSpeed(150.0f);
    // Headings are checked after each frame, since a carriage that swings round briefly and
    // recovers would pass a check made only at the end.
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        for (const CarriageView* view : views)
            ASSERT_NEAR(view->Transform().EulerAngles().y, 90.0f, 0.02f) << frame;
        ASSERT_LE(std::fabs(TrainControllerProbe::HeadingDelta(train)), MathHelper::AngleTolerance) << frame;
    }
}

TEST_F(TrainView, TheLastCarriageCarriesTheChaseCameraAndThePropellerAndTheMiddleOnesNoCamera) {
    CreateWorldController();
    LayStraightTrack(3000.0f);
    TrainController& train = CreateTrain(MakeTrain(3, 5));
    const auto& views = train.CarriageViews();
    ASSERT_EQ(views.size(), 3u);
    EXPECT_FALSE(views[1]->Cam1->ActiveSelf());
    EXPECT_TRUE(views[2]->Cam1->ActiveSelf());
    train.SetEngineSpeed(100.0f);
    Frames(20);
    // An unrotated quaternion has w equal to 1, so any other value means the propeller has turned.
    // The exact 1 on the other two carriages shows theirs were left alone.
    EXPECT_NE(views[2]->Screw->Transform().LocalRotation().w, 1.0f);
    EXPECT_EQ(views[0]->Screw->Transform().LocalRotation().w, 1.0f);
    EXPECT_EQ(views[1]->Screw->Transform().LocalRotation().w, 1.0f);
    // Camera 1 looks down 21.13 degrees on level track.
    EXPECT_NEAR(views[2]->Cam1->Transform().EulerAngles().x, TrainController::CameraVerticalAngleDefault, 1e-3f);
    // Camera 2 sits on the locomotive, so this one press must switch off a camera on the last
    // carriage and switch on one on the first.
    train.ChangeCamera();
    EXPECT_FALSE(views[2]->Cam1->ActiveSelf());
    EXPECT_TRUE(views[0]->Cam2->ActiveSelf());
}

TEST_F(TrainView, ALoneLocomotiveIsFirstAndLastButNeverTurnsItsPropellerOrTiltsItsCamera) {
    CreateWorldController();
    LayStraightTrack(3000.0f);
    TrainController& train = CreateTrain(MakeTrain(1, 4));
    ASSERT_EQ(train.CarriageViews().size(), 1u);
    const CarriageView& locomotive = *train.CarriageViews()[0];
    // Kept as a copy taken before the train moves, so the later angle of exactly 0 compares two
    // separate moments.
    const engine::Quaternion camera = locomotive.Cam1->Transform().Rotation();
    train.SetEngineSpeed(100.0f);
    Frames(20);
    // Proves the train really is moving; without it, the unchanged propeller and camera below
    // would also pass for a train that never started.
    EXPECT_GT(train.Train->CurrentSpeed, 0.0f);
    EXPECT_EQ(locomotive.Screw->Transform().LocalRotation().w, 1.0f);
    EXPECT_EQ(engine::Quaternion::Angle(locomotive.Cam1->Transform().Rotation(), camera), 0.0f);
    train.ChangeCamera();
    EXPECT_FALSE(locomotive.Cam1->ActiveSelf());
    EXPECT_FALSE(locomotive.Body->ActiveSelf());
    EXPECT_TRUE(locomotive.Cam2->ActiveSelf());
}

TEST_F(TrainView, TheCameraButtonCyclesOneTwoThreeOneWithTheCabsSoundsInside) {
    CreateWorldController();
    LayStraightTrack(3000.0f);
    TrainController& train = CreateTrain(MakeTrain(2, 4));
    const CarriageView& locomotive = *train.CarriageViews()[0];
    // Camera 1 is looked up on the last carriage and cameras 2 and 3 on the locomotive, so two
    // carriages are enough to tell the owners apart.
    const CarriageView& last = *train.CarriageViews()[1];
    struct Seen {
        int Number;
        bool Cam1, Cam2, Cam3, Body, Glass, Cabin;
    };
    // The rows are successive presses starting from camera 1, so their order matters. Body and
    // glass return only with camera 1, and the cabin shows only with camera 2, although camera 3
    // also counts as inside for the sound.
    const Seen expected[] = {
        {2, false, true, false, false, false, true},
        {3, false, false, true, false, false, false},
        {1, true, false, false, true, true, false},
    };
    for (const Seen& e : expected) {
        train.ChangeCamera();
        EXPECT_EQ(train.CurrentCamNumber(), e.Number);
        EXPECT_EQ(last.Cam1->ActiveSelf(), e.Cam1) << e.Number;
        EXPECT_EQ(locomotive.Cam2->ActiveSelf(), e.Cam2) << e.Number;
        EXPECT_EQ(locomotive.Cam3->ActiveSelf(), e.Cam3) << e.Number;
        EXPECT_EQ(locomotive.Body->ActiveSelf(), e.Body) << e.Number;
        EXPECT_EQ(locomotive.Glass->ActiveSelf(), e.Glass) << e.Number;
        EXPECT_EQ(locomotive.Cabin->ActiveSelf(), e.Cabin) << e.Number;
    }
    // The drive begins outside; the first two presses go inside, the third back out; each press clicks.
    EXPECT_EQ(Audio.CameraInside, (std::vector<bool>{false, true, true, false}));
    EXPECT_EQ(Audio.Sounds, (std::vector<std::string>{"Click", "Click", "Click"}));
}

TEST_F(TrainView, TheAudioFollowsTheTrainFromItsCreationToItsEndAndADriveBeginsOutside) {
    CreateWorldController();
    LayStraightTrack(3000.0f);
    Audio.CameraInside = {true};  // a camera inside the cab at the end of the previous drive
    TrainController& train = CreateTrain(MakeTrain(2, 4));
    EXPECT_EQ(Audio.TrainSpeed, &train);
    // Creating the train must report the outside view itself, as the entry left over from the
    // previous drive would otherwise still be the last one.
    EXPECT_EQ(Audio.CameraInside.back(), false);
    // The speed is changed after the audio got hold of the train, so reading 42 through the
    // audio's pointer shows it sees the live value.
    train.Train->CurrentSpeed = 42.0f;
    EXPECT_EQ(Audio.TrainSpeed->CurrentSpeed(), 42.0f);
    engine::Destroy(train.GameObject());
    // The checks come one frame after the destroy call, so the release is required by then and not
    // within the call itself.
    Frames(1);
    EXPECT_EQ(Audio.TrainSpeed, nullptr);
    EXPECT_EQ(TrainController::Instance, nullptr);
}

TEST_F(TrainView, CarriagesComeFromTheOwnedOnesCappedToTheConfigurationAndAlwaysTheLocomotive) {
    CreateWorldController();
    LayStraightTrack(3000.0f);
    struct Case {
        int Saved;
        std::size_t Views;
    };
    // The number of views is the saved count held between 1 and the configured 3: 9 becomes 3, 0
    // and -2 become 1, and 2 stays 2.
    for (const Case c : {Case{9, 3}, Case{0, 1}, Case{-2, 1}, Case{2, 2}}) {
        TrainController& train = CreateTrain(MakeTrain(c.Saved, 3));
        EXPECT_EQ(train.CarriageViews().size(), c.Views) << c.Saved;
        EXPECT_TRUE(train.CarriageViews()[0]->Carriage()->IsFirstCarriage) << c.Saved;
        // The views have their own game objects and are destroyed one by one, while the train
        // still provides the list. The frame that follows lets the next case start without this
        // train.
        for (CarriageView* view : train.CarriageViews()) engine::Destroy(view->GameObject());
        engine::Destroy(train.GameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace drive_test
