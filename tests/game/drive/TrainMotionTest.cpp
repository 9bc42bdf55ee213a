// The train's motion: the heading and slope of two track points, the speed model rule by rule, and whole frame
// sequences on laid track (start from standstill, tubes ahead, the end of the track, straight track read back).
#include <cmath>
#include <cstring>

#include "Helpers/MathHelper.h"
#include "game/drive/DriveFixture.h"

namespace drive_test {
namespace {

using engine::Vector3;

std::uint32_t Bits(float value) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

TEST(TrainMotionAngles, HeadingTurnsLocalXFromTheEndPointTowardsTheStartPoint) {
    struct Case {
        Vector3 towards;
        float heading;
    };
    // The +0.0001 under the division shifts headings off the axes by a few thousandths of a degree.
    const Case cases[] = {
        {{1, 0, 0}, 0.0f},      {{1, 0, -1}, 45.0f},   {{0, 0, -1}, 90.0f},   {{-1, 0, -1}, 135.0f},
        {{-1, 0, 0}, 180.0f},   {{-1, 0, 1}, 225.0f},  {{0, 0, 1}, 270.0f},   {{1, 0, 1}, 315.0f},
        {{3, 7, -4}, 53.1301f}, {{-2, -5, 9}, 257.4712f},
    };
    const Vector3 from{10.0f, 2.0f, -3.0f};
    for (const Case& c : cases) {
        const float heading = TrainController::GetAngleZX(from + c.towards, from);
        EXPECT_NEAR(heading, c.heading, 0.01f) << c.towards.x << "," << c.towards.z;
        EXPECT_GE(heading, 0.0f);
        EXPECT_LE(heading, 360.0f);
    }
}

TEST(TrainMotionAngles, HeadingIsWorkedInSinglePrecisionThenInDoubleWithTheGamesDegreeFactor) {
    // atanf of |dz / (dx + 0.0001)|, widened and scaled by 57.2958 as a float widened, then taken from 360 in double
    // and brought back into 0..360.
    const float t = std::atan(std::fabs(-1.0f / (2.0f + 0.0001f)));
    const float expected = static_cast<float>((360.0 - (-static_cast<double>(t) * 57.295799255371094)) - 360.0);
    EXPECT_EQ(Bits(TrainController::GetAngleZX({2.0f, 0.0f, -1.0f}, {0.0f, 0.0f, 0.0f})), Bits(expected));
}

TEST(TrainMotionAngles, SlopeIsZeroForOnePointAndDegreesUpAlongTheTrackOtherwise) {
    EXPECT_EQ(TrainController::GetVerticalAngle({5, 1, 5}, {5, 1, 5}), 0.0f);
    EXPECT_EQ(TrainController::GetVerticalAngle({5, 1, 5}, {5, 1.0000001f, 5}), 0.0f);
    EXPECT_NEAR(TrainController::GetVerticalAngle({0, 0, 0}, {1, 1, 0}), 45.0f, 1e-4f);
    EXPECT_NEAR(TrainController::GetVerticalAngle({0, 0, 0}, {1, -1, 0}), -45.0f, 1e-4f);
    EXPECT_NEAR(TrainController::GetVerticalAngle({0, 0, 0}, {0, -3, 0}), -90.0f, 1e-3f);
}

// A train controller with no view: its speed rules tried one at a time under the fixture's frame time.
class SpeedModel : public DriveFixture {
public:
    SpeedModel() {
        TrainControllerProbe::CarriagesWeight(Controller) = 0.0f;
        Controller.Train = TrainOf(TestTrainConfig(2));
    }

    static std::shared_ptr<::Train> TrainOf(const TrainConfig& config) { return std::make_shared<::Train>(config, false, 2); }

    float Dt() const { return Engine->Time().DeltaTime(); }
    // One frame of the speed model at engine speed e from speed v.
    float Step(float e, float v, bool airspace = false) { return Controller.GetTrainSpeed(e, v, airspace); }

    TrainController& Controller = Scene().CreateGameObject("Train").AddComponent<TrainController>();
};

TEST_F(SpeedModel, SliderAtZeroSlowsByTheAccelerationToZeroAndNeverBelowWithOrWithoutTheBrake) {
    const float a = Controller.Train->Acceleration();
    float v = 3.0f;
    v = Step(0.0f, v);
    EXPECT_EQ(v, 3.0f - a * Dt());
    for (bool brake : {false, true}) {
        Controller.SetIsBrake(brake);
        for (int i = 0; i < 20; ++i) {
            v = Step(0.0f, v);
            ASSERT_GE(v, 0.0f);
        }
        EXPECT_EQ(v, 0.0f);
    }
}

TEST_F(SpeedModel, SpeedingUpTakesHalfStepsInTheLowBandFullStepsAboveItAndNeverPassesTheEngineSpeed) {
    const float a = Controller.Train->Acceleration();
    const float dt = Dt();
    // Top speed 250 and a 10 % band: exactly 25 is still in the band; just above, the full acceleration.
    EXPECT_EQ(Step(250.0f, 0.0f), 0.0f + a * dt * 0.5f);
    EXPECT_EQ(Step(250.0f, 25.0f), 25.0f + a * dt * 0.5f);
    EXPECT_EQ(Step(250.0f, 25.01f), 25.01f + a * dt);
    // Above 98 % a tenth of it.
    EXPECT_EQ(Step(250.0f, 246.0f), 246.0f + a * dt * 0.1f);
    EXPECT_EQ(Step(100.0f, 99.9f), 100.0f);
    // A full step that would jump over the upper band's edge stops on it.
    EXPECT_EQ(Step(250.0f, 224.9f), 250.0f * 90.0f / 100.0f);
}

TEST_F(SpeedModel, ASpeedHeldAtTheUpperBandsEdgeGoesOnToTheTopSpeed) {
    // One speed upgrade and the buff: 265 + 79.5. Its band edge, 310.05, reads as 89.99999 %.
    Controller.Train->SetRealEngineSpeedMax(265.0f);
    Controller.Train->SetExtraEngineSpeedMaxByAccelerationBuff(79.5f);
    const float top = Controller.Train->EngineSpeedMax();
    ASSERT_EQ(top, 344.5f);
    float v = 0.0f;
    for (int i = 0; i < 60 * 120; ++i) v = Step(top, v);
    EXPECT_EQ(v, top);
}

TEST_F(SpeedModel, CarriageWeightTakesItsPercentageOffTheAcceleration) {
    // Weight 20 at 1 % per unit: 80 % of the acceleration.
    TrainConfig config = TestTrainConfig(2);
    config.PercentageСhangeInAccelerationPerUnitOfWeight = 1;
    Controller.Train = TrainOf(config);
    TrainControllerProbe::CarriagesWeight(Controller) = 20.0f;
    const float a = Controller.Train->Acceleration() * (1.0f - 20.0f * 1.0f / 100.0f);
    EXPECT_FLOAT_EQ(a, 0.8f * Controller.Train->Acceleration());
    EXPECT_EQ(Step(250.0f, 100.0f), 100.0f + a * Dt());
    EXPECT_EQ(Step(0.0f, 100.0f), 100.0f - a * Dt());
}

TEST_F(SpeedModel, TheBrakeTakesItsMultipleOfTheAccelerationOnTop) {
    const float a = Controller.Train->Acceleration();
    const float dt = Dt();
    Controller.SetIsBrake(true);
    EXPECT_EQ(Step(100.0f, 100.0f), 100.0f - a * dt * Controller.Train->BrakingAccelerationSpeedRatio());
    EXPECT_EQ(Step(0.0f, 100.0f), (100.0f - a * dt) - a * dt * Controller.Train->BrakingAccelerationSpeedRatio());
}

TEST_F(SpeedModel, InAirspaceTheTargetIsLowerAndTheAccelerationBentBothWays) {
    const ::Train& train = *Controller.Train;
    const float a = train.Acceleration();
    const float dt = Dt();
    const float target = 250.0f * train.SlowSpeedInAirspaceRatio();
    EXPECT_EQ(Step(250.0f, 100.0f, true), 100.0f + a * (2.0f - train.AccelerationSpeedInAirspaceRatio()) * dt);
    EXPECT_EQ(Step(250.0f, 230.0f, true), std::max(target, 230.0f - a * train.AccelerationSpeedInAirspaceRatio() * dt));
    EXPECT_EQ(Step(250.0f, target, true), target);
}

TEST_F(SpeedModel, ASliderMoveOfAMillionthOrLessIsIgnored) {
    const float dt = Dt();
    TrainControllerProbe::VerticalAngle(Controller) = -2.0f;
    Step(100.0f, 0.0f);
    Step(100.0f, 0.0f);
    const float rate = Controller.Train->AscentAccelerationSpeedRatio() * dt;
    const float raised = TrainControllerProbe::EffectiveEngineSpeed(Controller);
    EXPECT_EQ(raised, (100.0f + rate) + rate);
    // The slope phase goes on from its own value.
    Step(100.000001f, 0.0f);
    EXPECT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), raised + rate);
    // A real move restarts the rules from the new value.
    Step(120.0f, 0.0f);
    EXPECT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), 120.0f + rate);
}

TEST_F(SpeedModel, ADescentRaisesTheEngineSpeedWhileItLastsThenItSinksBackAtTheSameRate) {
    const float rate = Controller.Train->AscentAccelerationSpeedRatio() * Dt();
    TrainControllerProbe::VerticalAngle(Controller) = -0.6f;
    float expected = 100.0f;
    for (int i = 0; i < 30; ++i) {
        Step(100.0f, 0.0f);
        expected = expected + rate;
        ASSERT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), expected) << i;
    }
    TrainControllerProbe::VerticalAngle(Controller) = -0.5f;  // not below the tolerance: level
    for (int i = 0; i < 30; ++i) {
        Step(100.0f, 0.0f);
        expected = expected - rate;
        ASSERT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), expected) << i;
    }
    // At most one step below the slider's value, then the slider's value again.
    for (int i = 0; i < 2 && TrainControllerProbe::EffectiveEngineSpeed(Controller) != 100.0f; ++i) {
        Step(100.0f, 0.0f);
        EXPECT_GT(TrainControllerProbe::EffectiveEngineSpeed(Controller), 100.0f - 2.0f * rate);
    }
    EXPECT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), 100.0f);
}

TEST_F(SpeedModel, ACurveBrakesTheEngineSpeedNoLowerThanItsRatioAndItReturnsAfterwards) {
    const float ratio = Controller.Train->HorizontalRotationBrakingRatio();
    const float dt = Dt();
    TrainControllerProbe::HeadingDelta(Controller) = -3.0f;
    float expected = 100.0f;
    for (int i = 0; i < 60 * 200; ++i) {
        Step(100.0f, 0.0f);
        expected = std::max(expected - dt * ratio, 100.0f * ratio);
        ASSERT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), expected) << i;
    }
    EXPECT_EQ(expected, 100.0f * ratio);
    TrainControllerProbe::HeadingDelta(Controller) = 0.5f;
    // Back up at the same rate; the first step past the slider's value ends the phase on it.
    bool braking = true;
    for (int i = 0; i < 60 * 20; ++i) {
        Step(100.0f, 0.0f);
        if (braking && expected > 100.0f) braking = false;
        expected = braking ? expected + dt * ratio : 100.0f;
        ASSERT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), expected) << i;
    }
    EXPECT_EQ(expected, 100.0f);
}

TEST_F(SpeedModel, AClimbBrakesLikeACurveWithItsOwnRatio) {
    const float ratio = Controller.Train->DescentRotationBrakingRation();
    TrainControllerProbe::VerticalAngle(Controller) = 1.0f;
    Step(100.0f, 0.0f);
    EXPECT_EQ(TrainControllerProbe::EffectiveEngineSpeed(Controller), std::max(100.0f - Dt() * ratio, 100.0f * ratio));
}

// Whole frames on laid track.
class TrainMotion : public DriveFixture {
public:
    float Dt() const { return Engine->Time().DeltaTime(); }
};

TEST_F(TrainMotion, FromStandstillTheTrainCoversItsSpeedOverTwoAndAHalfPerSecond) {
    CreateWorldController();
    LayStraightTrack(5000.0f);
    TrainController& train = CreateTrain(MakeTrain(2, 4));
    const float start = TrainControllerProbe::DistanceParameter(train);
    train.SetEngineSpeed(train.Train->EngineSpeedMax());
    Frames(1);
    const float a = train.Train->Acceleration();
    const float v1 = 0.0f + a * Dt() * 0.5f;
    EXPECT_EQ(train.Train->CurrentSpeed, v1);
    EXPECT_EQ(TrainControllerProbe::DistanceParameter(train), start);  // it stood at the frame's start
    Frames(1);
    EXPECT_EQ(TrainControllerProbe::DistanceParameter(train), start + Dt() * v1 / 2.5f);
    EXPECT_EQ(train.GetProgress(), 0.0f + Dt() * v1 / 2.5f);
}

TEST_F(TrainMotion, StraightTrackIsNeverACurveWhateverWayTheHeadingReadsBack) {
    CreateWorldController();
    for (float dz : {-1e-4f, -1e-6f, 0.0f, 1e-8f, 1e-6f, 1e-4f}) {
        LayTrack({Point(0.0f), Point(40.0f, 0.0f, 40.0f * dz), Point(4000.0f, 0.0f, 4000.0f * dz)},
                 {network_test::Real("start", "loc", Point(0.0f), Point(40.0f, 0.0f, 40.0f * dz), 100.0f)});
        TrainController& train = CreateTrain(MakeTrain(3, 4));
        train.SetEngineSpeed(200.0f);
        for (int i = 0; i < 120; ++i) {
            Frames(1);
            ASSERT_LE(std::fabs(TrainControllerProbe::HeadingDelta(train)), MathHelper::AngleTolerance) << dz << " " << i;
            ASSERT_EQ(TrainControllerProbe::EffectiveEngineSpeed(train), 200.0f) << dz << " " << i;
        }
        engine::Destroy(train.GameObject());
        for (CarriageView* view : train.CarriageViews()) engine::Destroy(view->GameObject());
        Frames(1);
    }
}

TEST_F(TrainMotion, AStandingTrainNeitherMovesNorTurnsItsCarriages) {
    CreateWorldController();
    LayTrack({Point(0.0f), Point(40.0f), Point(80.0f, 0.0f, 30.0f), Point(200.0f, 5.0f, 30.0f)},
             {network_test::Real("start", "loc", Point(0.0f), Point(40.0f), 60.0f)});
    TrainController& train = CreateTrain(MakeTrain(3, 3));
    std::vector<Vector3> positions;
    for (CarriageView* view : train.CarriageViews()) positions.push_back(view->Transform().Position());
    Frames(30);
    for (std::size_t k = 0; k < positions.size(); ++k)
        EXPECT_TRUE(train.CarriageViews()[k]->Transform().Position().ExactlyEquals(positions[k])) << k;
    EXPECT_EQ(train.Train->CurrentSpeed, 0.0f);
}

TEST_F(TrainMotion, ACarriageGoesToItsPlaceByAtMostTheStepAndANegativeStepTakesItBack) {
    CarriageView& view = Scene().CreateGameObject("Carriage").AddComponent<CarriageView>();
    const Vector3 p0{10.0f, 2.0f, 0.0f}, p1{11.0f, 2.0f, 0.0f};
    const Vector3 place = MathHelper::AveragePoints(p0, p1);
    const auto along = [&](Vector3 from, float step) {
        const Vector3 toPlace = place - from;
        return from + toPlace / std::sqrt(toPlace.SqrMagnitude()) * step;
    };
    struct Case {
        Vector3 From;
        float Step;
        Vector3 Expected;
    };
    const Vector3 near{10.5f - 1e-4f, 2.0f, 0.0f}, far{8.5f, 2.0f, 0.0f};
    // The speed can dip below 0 for a frame after a slope: such a step moves the carriage away, however close.
    const Case cases[] = {
        {place, 0.5f, place},           {place, -0.001f, place},          {near, 0.5f, place},
        {far, 0.5f, along(far, 0.5f)}, {near, -0.001f, along(near, -0.001f)}, {far, -0.001f, along(far, -0.001f)},
    };
    for (const Case& c : cases) {
        view.UpdateView(c.From, engine::Quaternion::Identity());
        TrainControllerProbe::MoveCarriage(view, p0, p1, c.Step);
        EXPECT_TRUE(view.Transform().Position().ExactlyEquals(c.Expected)) << c.From.x << " by " << c.Step;
    }
}

TEST_F(TrainMotion, AtTheEndOfTheTrackTheTrainFreezesAndTheRouteControllerHearsOfIt) {
    CreateWorldController();
    LayStraightTrack(300.0f);
    TrainController& train = CreateTrain(MakeTrain(2, 2));
    train.Train->CurrentSpeed = 200.0f;
    train.SetEngineSpeed(200.0f);
    while (!train.IsEndPath()) Frames(1);
    const float frozenAt = TrainControllerProbe::DistanceParameter(train);
    const float locomotiveFront = frozenAt + train.CarriageViews()[0]->CarriageShift() + train.Train->CarriageLength();
    EXPECT_GT(locomotiveFront, 300.0f);
    EXPECT_EQ(train.Train->CurrentSpeed, 200.0f);  // that frame's speed was not updated
    train.SetIsBrake(true);
    Frames(10);
    EXPECT_EQ(TrainControllerProbe::DistanceParameter(train), frozenAt);
    EXPECT_EQ(train.Train->CurrentSpeed, 200.0f);
    EXPECT_EQ(View.Count("ShowRouteFailPanel"), 1);
}

TEST_F(TrainMotion, AnAcceleratorTubeIsSightedCountedDownOfferedAndEnteredOnce) {
    // The shipped look-ahead distances: the tube panel at 100, the distance text at 800.
    CreateWorldController();
    const auto tubePoint = [](float x) { return Point(x, 0.0f, 0.0f, 0.0f, false, true); };
    LayTrack({Point(0.0f), Point(40.0f), tubePoint(2000.0f), tubePoint(2100.0f), Point(2300.0f), Point(6000.0f)},
             {network_test::Real("start", "loc", Point(0.0f), Point(40.0f), 100.0f)});
    TrainController& train = CreateTrain(MakeTrain(2, 2));
    train.Train->CurrentSpeed = 150.0f;
    train.SetEngineSpeed(150.0f);
    const auto front = [&] {
        return TrainControllerProbe::DistanceParameter(train) + train.CarriageViews()[0]->CarriageShift() +
               train.Train->CarriageLength();
    };
    // The tube is flagged from its first way point (2000) to the way point after its last (2300).
    struct FrameSeen {
        float Front;
        float DistanceParameter;
        double DistanceToTube;
        int DroveUp;
        int DroveInto;
    };
    std::vector<FrameSeen> frames;
    while (front() <= 2300.0f + 10.0f) {
        Frames(1);
        frames.push_back({front(), TrainControllerProbe::DistanceParameter(train), train.DistanceToNextAcceleratorTube(),
                          View.Count("ShowAccelerationByTubePanel"), View.Count("StartAccelerationByTubeSlider")});
    }
    const float advance = Dt() * 150.0f / 2.5f;
    std::size_t sighted = 0, offered = 0, entered = 0;
    while (frames[sighted].DistanceToTube == 0.0) ++sighted;
    while (frames[offered].DroveUp == 0) ++offered;
    while (frames[entered].DroveInto == 0) ++entered;
    // The distance text: nothing until the tube is within 800; from the sighting on, the sighted point's distance.
    const double sightedPoint = frames[sighted].DistanceToTube + frames[sighted].DistanceParameter;
    EXPECT_NEAR(frames[sighted - 1].Front + 800.0f, 2000.0f, advance + 1.0f);
    EXPECT_DOUBLE_EQ(sightedPoint, frames[sighted - 1].Front + 800.0f);
    for (std::size_t i = sighted; i < entered; ++i)
        ASSERT_EQ(frames[i].DistanceToTube, sightedPoint - frames[i].DistanceParameter) << i;
    // The tube panel every frame within 100, then the slider once on entry.
    EXPECT_NEAR(frames[offered].Front + 100.0f, 2000.0f, advance + 1.0f);
    for (std::size_t i = offered; i < entered; ++i) ASSERT_EQ(frames[i].DroveUp, static_cast<int>(i - offered + 1)) << i;
    EXPECT_NEAR(frames[entered].Front, 2000.0f, advance + 1.0f);
    EXPECT_EQ(frames.back().DroveInto, 1);
    EXPECT_EQ(frames.back().DroveUp, frames[entered].DroveUp);
    // Left behind: no distance any more.
    EXPECT_EQ(frames.back().DistanceToTube, 0.0);
}

}  // namespace
}  // namespace drive_test
