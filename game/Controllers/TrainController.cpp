// The train's motion and view. All of it is single-precision arithmetic in the order the design writes it,
// except the distances between stations and to tubes (64-bit) and the heading's last steps.
#include "Controllers/TrainController.h"

#include <algorithm>
#include <cmath>

#include "CarriageView.h"
#include "Controllers/MainController.h"
#include "Controllers/WorldController.h"
#include "Helpers/MathHelper.h"
#include "World/LocationsView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Quaternion.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"
#include "engine/Time.h"
#include "engine/Transform.h"

using engine::Quaternion;
using engine::Vector3;

// Set in Awake and cleared in OnDestroy, so it is null whenever no controller is alive; users must
// check it.
TrainController* TrainController::Instance = nullptr;

namespace {

// Null while there is no MainController, as can happen during start-up or shutdown, so callers
// test the result before each use.
IAudioController* Audio() {
    return MainController::Instance != nullptr ? MainController::Instance->AudioController.get() : nullptr;
}

// The heading still to turn, brought into (-180, 180]: a heading of 0 read back as 359.99997 is no curve.
float WrapHeadingDelta(float delta) {
    // One turn of correction is enough for the difference of two headings that each lie within 0
    // to 360. Going from 355 to 5 gives -350, which becomes 10.
    if (delta > 180.0f) return delta - 360.0f;
    if (delta <= -180.0f) return delta + 360.0f;
    return delta;
}

// The heading of a carriage whose rear point, at track distance d0, is at p0 and its front at p1. Before the
// start of the track the rear point clamps to the first way point, so the two points give no direction of their
// own (GetAngleZX of one point twice is 180): such a carriage waits there facing along the track.
float CarriageHeading(const BezierPath& path, float carriageLength, float d0, Vector3 p0, Vector3 p1) {
    // The front point goes first, because GetAngleZX measures the direction from its second
    // argument towards its first.
    if (d0 >= 0.0f) return TrainController::GetAngleZX(p1, p0);
    Vector3 rotation;
    bool airspace = false, tube = false;
    const Vector3 start = path.GetPositionByDistance(0.0f, rotation, airspace, tube);
    const Vector3 ahead = path.GetPositionByDistance(carriageLength, rotation, airspace, tube);
    return TrainController::GetAngleZX(ahead, start);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

}  // namespace

void TrainController::Awake() {
    Instance = this;
    if (IAudioController* audio = Audio()) audio->SetTrainSpeedSource(this);
}

void TrainController::OnDestroy() {
    // Another controller may already have taken the place in its own Awake; its pointer must
    // survive this one's end.
    if (Instance == this) Instance = nullptr;
    if (IAudioController* audio = Audio()) audio->SetTrainSpeedSource(nullptr);
}

// Gives 0 until CreateTrainView has set the train, since the audio gets this object as its speed
// source as early as Awake.
float TrainController::CurrentSpeed() const { return Train ? Train->CurrentSpeed : 0.0f; }

// Order matters: the train and the path must be set before the carriages are created, because
// placing them reads both, and _isInWorld goes up near the end because it is what lets Update run.
void TrainController::CreateTrainView(std::shared_ptr<::Train> train) {
    Train = std::move(train);
    PathsController& paths = *MainController::PathsController;
    _path.emplace(paths.CurrentWayPoints);
    _locationsView = WorldController::Instance != nullptr ? WorldController::Instance->LocationsView : nullptr;
    _distancesToNextRealStation.clear();
    // One leg for each pair of neighbouring stations, so 4 stations give 3 legs. Writing i + 1 <
    // size keeps an empty list from wrapping below zero, as size - 1 would.
    for (std::size_t i = 0; i + 1 < paths.CurrentRealStations.size(); ++i)
        _distancesToNextRealStation.push_back(
            paths.GetShortestPathDistance(*paths.CurrentRealStations[i], *paths.CurrentRealStations[i + 1]));
    _progress = 0.0f;
    CreateCarriageViews();
    SetInitialCameraDeltaAngles();
    _carriagesWeight = 0.0f;
    // Summed once per drive; GetTrainSpeed uses the total to weaken the acceleration.
    for (const Carriage& carriage : Train->Carriages()) _carriagesWeight += carriage.Weight();
    Train->CurrentSpeed = 0.0f;
    _engineSpeed = 0.0f;
    _isBrake = false;
    _isInWorld = true;
    // The audio outlives scenes: a drive begins with camera 1, outside the train.
    if (IAudioController* audio = Audio()) audio->ChangeAudioDependingOfCamera(false);
}

// The index counts legs, not stations: with 3 legs it is true from index 2 on. A path without legs
// gives a limit of -1, so any index from -1 up counts as the end.
bool TrainController::IsNextStationEnd() const {
    return _nextRealStationIndex >= static_cast<std::int32_t>(_distancesToNextRealStation.size()) - 1;
}

void TrainController::LoadLocationsByPortal(const std::string& locationViewName) {
    // While this is up Update returns at once, so a frame that ran during the load would not move
    // the train over locations being exchanged.
    _isLoadNextLocations = true;
    if (_locationsView != nullptr) _locationsView->LoadLocationsByPortal(locationViewName);
    _isLoadNextLocations = false;
}

// Each frame moves the train by the speed found in the frame before, then places the carriages and
// gathers slope, curve and airspace from them, and last works out the speed for the next frame.
void TrainController::Update() {
    if (!_isInWorld || _isEndPath || _isLoadNextLocations) return;

    const float dt = Time().DeltaTime();
    // A speed of 50 over a frame of 0.02 s gives 0.4 units of track. The same step later limits
    // how far and how much a carriage moves and turns.
    const float step = dt * Train->CurrentSpeed / 2.5f;
    _distanceParameter += step;
    _progress += step;
    UpdateDistanceToNextStation();
    if (_accelerationByTubeDistanceToTubeForShowingAccelerationText)
        _distanceToNextAcceleratorTube = _distanceForNextAcceleratorTube - _distanceParameter;

    bool isInAirspace = false;
    const std::size_t last = _carriageViews.size() - 1;
    for (std::size_t k = 0; k < _carriageViews.size(); ++k) {
        CarriageView& view = *_carriageViews[k];
        const float d0 = _distanceParameter + view.CarriageShift();
        const float d1 = d0 + Train->CarriageLength();
        // Tested on the front point of each carriage before it is moved. Reaching the end stops
        // the whole update, and the flag keeps later frames from reporting it again.
        if (_path->IsEndPath(d1)) {
            _isEndPath = true;
            if (WorldController::Instance != nullptr) WorldController::Instance->TrainReachedEndOfTrack();
            return;
        }
        Vector3 r0, r1;
        bool a0 = false, t0 = false, a1 = false, t1 = false;
        const Vector3 p0 = _path->GetPositionByDistance(d0, r0, a0, t0);
        const Vector3 p1 = _path->GetPositionByDistance(d1, r1, a1, t1);
        // One carriage front in airspace is enough to put the whole train under the airspace
        // rules.
        if (a1) isInAirspace = true;
        const float verticalAngle = GetVerticalAngle(p0, p1);
        const float heading = CarriageHeading(*_path, Train->CarriageLength(), d0, p0, p1);
        // Must come before MoveCarriage, which turns the view: the difference is the turn still
        // ahead. Both fields are overwritten by each carriage in turn, so GetTrainSpeed sees the
        // values of the last one.
        _previousHorizontalRotationDeltaAngle = WrapHeadingDelta(heading - view.Transform().EulerAngles().y);
        _previousVerticalRotationAngle = verticalAngle;
        MoveCarriage(view, p0, p1, r0, r1, heading, verticalAngle, step);
        if (k == 0) {
            DetectTube(d1, t1);
        } else if (k == last) {
            RotateScrew(dt);
            RotateCamera(dt, verticalAngle);
        }
    }
    Train->CurrentSpeed = GetTrainSpeed(_engineSpeed, Train->CurrentSpeed, isInAirspace);
}

void TrainController::UpdateDistanceToNextStation() {
    // With no such leg the last distance is left standing.
    if (_nextRealStationIndex < 0 || _nextRealStationIndex >= static_cast<std::int32_t>(_distancesToNextRealStation.size()))
        return;
    double sum = 0.0;
    // The legs are added from the start of the path, because _distanceParameter is measured along
    // the whole of it. With legs of 100 and 80, index 1 and the train at 150, 30 remain.
    for (std::int32_t i = 0; i <= _nextRealStationIndex; ++i) sum += _distancesToNextRealStation[static_cast<std::size_t>(i)];
    DistanceToNextStation = sum - _distanceParameter;
}

// Checks from near to far: inside a tube, then the slider distance, then the text distance. The
// first that applies ends the call.
void TrainController::DetectTube(float frontDistance, bool frontIsInTube) {
    if (_isInTubeAccelerator) {
        if (!frontIsInTube) {
            _isInTubeAccelerator = false;
            // Dropping the sighting on the way out is what allows the next tube to be sighted.
            _accelerationByTubeDistanceToTubeForShowingAccelerationText = false;
            _distanceToNextAcceleratorTube = 0.0;
        }
        return;
    }
    if (frontIsInTube) {
        // Held until the front leaves the tube, so TubeAcceleratorDroveInto is called once per
        // tube and not in every frame inside it.
        _isInTubeAccelerator = true;
        if (WorldController::Instance != nullptr) WorldController::Instance->TubeAcceleratorDroveInto();
        return;
    }
    const GeneralSettings& settings = MainController::GeneralSettingsController->GeneralSettings();
    Vector3 rotation;
    bool isInAirspace = false, isInTube = false;
    _path->GetPositionByDistance(frontDistance + settings.AccelerationByTubeDistanceToTubeForShowingSlider(), rotation,
                                 isInAirspace, isInTube);
    if (isInTube) {
        if (WorldController::Instance != nullptr) WorldController::Instance->TubeAcceleratorDroveUp();
        return;
    }
    // One sighting per tube: looking again would move the stored point forward along with the
    // train, and the distance shown would never shrink.
    if (_accelerationByTubeDistanceToTubeForShowingAccelerationText) return;
    const float sighting = frontDistance + settings.AccelerationByTubeDistanceToTubeForShowingAccelerationText();
    _path->GetPositionByDistance(sighting, rotation, isInAirspace, isInTube);
    if (isInTube) {
        _accelerationByTubeDistanceToTubeForShowingAccelerationText = true;
        // Fixed at the first point seen inside the tube. With the front at 200 and a look-ahead of
        // 50 it stays 250, and Update counts down by subtracting the train's distance from it.
        _distanceForNextAcceleratorTube = sighting;
    }
}

// Returns the new speed and leaves Train->CurrentSpeed to the caller, but it does update the
// remembered engine speeds and the slope and curve flags, so it must run exactly once per frame.
float TrainController::GetTrainSpeed(float engineSpeed, float trainSpeed, bool isInAirspace) {
    const float dt = Time().DeltaTime();
    const ::Train& train = *Train;

    // A. The effective engine speed: slopes and curves bend the slider's value, each rule from last frame's result.
    _realEngineSpeed = engineSpeed;
    // A moved slider wipes out the bend built up so far, and the three rules start again from the
    // new value.
    if (std::fabs(_previousEngineSpeed - engineSpeed) > MathHelper::LinearTolerance) {
        _previousEngineSpeed = engineSpeed;
        _previousEngineSpeedWithoutChanging = engineSpeed;
    }
    // A negative vertical angle means the front is lower than the rear. This rule raises the
    // engine speed there, although its flag speaks of an ascent; the opposite slope is handled by
    // the third rule, which lowers it.
    const float e1 = GetEngineSpeedWithAcceleration(_previousVerticalRotationAngle < -MathHelper::AngleTolerance,
                                                    engineSpeed, engineSpeed, _wasAscent);
    const float e2 = GetEngineSpeedWithRotation(std::fabs(_previousHorizontalRotationDeltaAngle) > MathHelper::AngleTolerance,
                                                e1, train.HorizontalRotationBrakingRatio(), e1, _wasHorizontalRotation);
    const float e3 = GetEngineSpeedWithRotation(_previousVerticalRotationAngle > MathHelper::AngleTolerance, e2,
                                                train.DescentRotationBrakingRation(), e2, _wasDescent);
    // Written after all three rules, so within a frame each of them starts from the same value of
    // the frame before.
    _previousEngineSpeedWithoutChanging = e3;

    // B. A heavier train accelerates less.
    float a = train.Acceleration() *
              (1.0f - _carriagesWeight * static_cast<float>(train.PercentageСhangeInAccelerationPerUnitOfWeight()) / 100.0f);

    // C. Towards the effective engine speed.
    float e = e3;
    float v = trainSpeed;
    if (isInAirspace) e = e * train.SlowSpeedInAirspaceRatio();
    if (v < e) {
        // The ratio is mirrored around 1 for gaining speed: at 1.5 the train accelerates at 0.5 of
        // the normal rate here and slows down at 1.5 of it in the other branch.
        if (isInAirspace) a = a * (2.0f - train.AccelerationSpeedInAirspaceRatio());
        const float m = train.RealEngineSpeedMax() + train.ExtraEngineSpeedMaxByAccelerationBuff();
        const float p = v * 100.0f / m;
        const std::int32_t slow = train.SlowSpeedIncreasePercentage();
        const std::int32_t slowForEnd = train.SlowSpeedForEndIncreasePercentage();
        // With a top speed of 200 and a slow percentage of 10, the gentle bands are up to 20 and
        // from 180 on; this is the 180.
        const float upperBandEdge = m * static_cast<float>(100 - slow) / 100.0f;
        // A speed held at the upper band's edge may read a hair below it in percent; it is in the band all the same,
        // or the full step would take it past the edge and back every frame.
        if (p <= static_cast<float>(slow) || p >= static_cast<float>(100 - slow) || v >= upperBandEdge) {
            v = v + a * dt * (p > static_cast<float>(slowForEnd) ? train.SlowSpeedForEndIncreaseRatio()
                                                                  : train.SlowSpeedIncreaseRatio());
        } else {
            v = v + a * dt;
            const float q = v * 100.0f / m;
            // A full step that would carry the speed into the upper band stops at its edge, so the
            // gentle rate takes over from there: 179.5 plus 1 gives 180, not 180.5.
            if (q < static_cast<float>(slow) || q > static_cast<float>(100 - slow)) v = upperBandEdge;
        }
        // The target is never overshot, so a steady train rests exactly on it instead of swinging
        // around it.
        if (v > e) v = e;
    } else if (v > e) {
        if (isInAirspace) a = a * train.AccelerationSpeedInAirspaceRatio();
        v = v - a * dt;
        if (v < e) v = e;
    }

    // D. The brake, on top.
    if (_isBrake) {
        // Comes on top of the pull towards the engine speed in the same frame, and uses the
        // acceleration as already changed by weight and airspace.
        v = v - a * dt * train.BrakingAccelerationSpeedRatio();
        v = std::max(v, 0.0f);
    }
    return v;
}

// On the slope the speed climbs from last frame's value, with no ceiling here. Afterwards it sinks
// at the same rate until it has dropped below the slider's value. With a ratio of 5 and frames of
// 0.02 s, a slider at 50 reaches 51 after ten frames and then loses 0.1 a frame.
float TrainController::GetEngineSpeedWithAcceleration(bool isAcceleration, float engineSpeed, float realEngineSpeed,
                                                      bool& wasAcceleration) const {
    const float w = _previousEngineSpeedWithoutChanging;
    const float dt = Time().DeltaTime();
    if (isAcceleration) {
        wasAcceleration = true;
        return w + Train->AscentAccelerationSpeedRatio() * dt;
    }
    if (!wasAcceleration) return engineSpeed;
    // The test looks at last frame's value, so the speed may fall short by up to one step for a
    // frame before it is set back exactly.
    if (w < realEngineSpeed) {
        wasAcceleration = false;
        return engineSpeed;
    }
    return w - Train->AscentAccelerationSpeedRatio() * dt;
}

// The mirror image of the rule above: the speed sinks while the curve or slope lasts and climbs
// back afterwards at the same rate.
float TrainController::GetEngineSpeedWithRotation(bool isRotation, float engineSpeed, float rotationBrakingRatio,
                                                  float possibleMaximumEngineSpeed, bool& wasRotation) const {
    const float w = _previousEngineSpeedWithoutChanging;
    const float dt = Time().DeltaTime();
    if (isRotation) {
        wasRotation = true;
        // The ratio serves both as the rate of loss per second and as the floor: at 0.8 an engine
        // speed of 50 loses 0.016 in a frame of 0.02 s and never goes below 40.
        return std::max(w - dt * rotationBrakingRatio, engineSpeed * rotationBrakingRatio);
    }
    if (!wasRotation) return engineSpeed;
    if (w > possibleMaximumEngineSpeed) {
        wasRotation = false;
        return possibleMaximumEngineSpeed;
    }
    return w + dt * rotationBrakingRatio;
}

// Heading in degrees of the direction from endPoint to startPoint, seen from above: about 0 along
// +x, 90 along -z, 180 along -x and 270 along +z.
float TrainController::GetAngleZX(Vector3 startPoint, Vector3 endPoint) {
    const float dx = startPoint.x - endPoint.x;
    const float dz = startPoint.z - endPoint.z;
    // The small addend keeps a dx of 0 from dividing by zero. The absolute value reduces every
    // direction to an angle of 0 to 90, and the signs of dx and dz then choose the quadrant.
    const float t = std::atan(std::fabs(dz / (dx + 0.0001f)));
    double h = -MathHelper::ConvertRadiansToDegrees(t);
    // h is zero or negative here, so subtracting it adds. For (dx, dz), (-1, 1) gives 225, (-1,
    // -1) gives 135 in the next line, and (1, -1) gives 405, which is brought back to 45 below.
    // (1, 1) matches none of the three and goes from -45 to 315.
    if (dz > 0.0f && dx < 0.0f) h = 180.0 - h;
    if (dz <= 0.0f && dx <= 0.0f) h = h + 180.0;
    if (dz < 0.0f && dx > 0.0f) h = 360.0 - h;
    if (h < 0.0) h = h + 360.0;
    if (h > 360.0) h = h - 360.0;
    return static_cast<float>(h);
}

// Positive when p1 is higher than p0: a rise of 1 over a distance of 10 gives about 5.7 degrees.
float TrainController::GetVerticalAngle(Vector3 p0, Vector3 p1) {
    // Both points can clamp to one way point (0/0), and rounding can push the ratio past 1.
    const float distance = Vector3::Distance(p1, p0);
    if (distance < MathHelper::LinearTolerance) return 0.0f;
    const float ratio = std::clamp((p1.y - p0.y) / distance, -1.0f, 1.0f);
    return std::asin(ratio) * MathHelper::DegreesPerRadian;
}

void TrainController::CreateCarriageViews() {
    // A copy, so a locomotive added below for the view does not enter the train's own list.
    std::vector<Carriage> carriages = Train->Carriages();
    // A train always has its locomotive, whatever the save says.
    if (carriages.empty()) carriages.emplace_back(Train->CarriageConfigs().front(), true);

    engine::TemplateLibrary* templates = GetEngine()->GetService<engine::TemplateLibrary>();
    _carriageViews.clear();
    for (std::size_t k = 0; k < carriages.size(); ++k) {
        const Carriage& carriage = carriages[k];
        engine::GameObject* object =
            templates != nullptr ? templates->Instantiate(Scenes(), carriage.Template()) : nullptr;
        CarriageView* view = object != nullptr ? object->GetComponent<CarriageView>() : nullptr;
        if (view == nullptr) {
            // Start-up checks every configured name; a template that still fails is a broken build of one.
            engine::Log::Warning("TrainController: the carriage template '" + carriage.Template() +
                                 "' gives no CarriageView; the carriage is left out");
            // The object was already created in the scene; without this it would stay there with
            // nothing pointing to it.
            if (object != nullptr) engine::Destroy(*object);
            continue;
        }
        // Index and last flag follow the carriage list, not the views, so a carriage left out
        // leaves a gap in the indices.
        view->Init(this, Train, carriage, static_cast<std::int32_t>(k), k + 1 == carriages.size());
        _carriageViews.push_back(view);
    }
    // The front() and back() calls below, and those in UpdateCarriagesView, need at least one
    // view.
    if (_carriageViews.empty()) return;

    const CarriageView& locomotive = *_carriageViews.front();
    SetCarriageParts(_camera2Object, locomotive.Cam2);
    SetCarriageParts(_camera3Object, locomotive.Cam3);
    SetCarriageParts(_cabinObject, locomotive.Cabin);
    SetCarriageParts(_bodyObject, locomotive.Body);
    SetCarriageParts(_glassObject, locomotive.Glass);
    // Camera 1 and the screw belong to the tail of the train, the cabin and the other two cameras
    // to its head.
    const CarriageView& lastCarriage = *_carriageViews.back();
    SetCarriageParts(_camera1Object, lastCarriage.Cam1);
    SetCarriageParts(_screwObject, lastCarriage.Screw);
    UpdateCarriagesView();
}

// A carriage without the part leaves the field as it was instead of clearing it.
void TrainController::SetCarriageParts(engine::GameObject*& field, engine::GameObject* part) {
    if (part != nullptr) field = part;
}

void TrainController::UpdateCarriagesView() {
    const float base = MainController::PathsController->StartRealStation()->TrainShiftForStart -
                       _carriageViews.front()->CarriageShift();
    for (CarriageView* view : _carriageViews) {
        view->SetCarriageShift(base + view->CarriageShift());
        // The shift is read again after being set, which makes this the same sum Update forms from
        // _distanceParameter and the view's shift. The first frame therefore carries on from these
        // places without a jump.
        UpdateCarriageView(*_path, *Train, *view, base + view->CarriageShift());
    }
    _distanceParameter = base;
}

// Puts the carriage straight onto its place, without the gradual movement of MoveCarriage, since
// there is no earlier position to come from. The tilt is the mean of the two ends, turned from
// radians into degrees: 0.1 and 0.3 give about 11.5.
void TrainController::UpdateCarriageView(const BezierPath& path, const ::Train& train, CarriageView& carriageView,
                                         float carriageShift) {
    Vector3 r0, r1;
    bool airspace = false, tube = false;
    const Vector3 p0 = path.GetPositionByDistance(carriageShift, r0, airspace, tube);
    const Vector3 p1 = path.GetPositionByDistance(carriageShift + train.CarriageLength(), r1, airspace, tube);
    const float heading = CarriageHeading(path, train.CarriageLength(), carriageShift, p0, p1);
    const Quaternion rotation = Quaternion::Euler((r0.z + r1.z) / 2.0f * MathHelper::DegreesPerRadian, heading, 0.0f);
    carriageView.UpdateView(MathHelper::AveragePoints(p0, p1), rotation);
}

void TrainController::MoveCarriage(CarriageView& view, Vector3 p0, Vector3 p1, Vector3 r0, Vector3 r1, float heading,
                                   float verticalAngle, float step) {
    engine::Transform& transform = view.Transform();
    const Vector3 current = transform.Position();
    const Vector3 target = MathHelper::AveragePoints(p0, p1);
    const Vector3 toTarget = target - current;
    const float squaredDistance = toTarget.SqrMagnitude();
    // A negative step (the speed can dip below 0 for a frame after a slope) moves the carriage away from its place.
    Vector3 position = target;
    // Moves by at most one step towards the target: 5 away with a step of 0.4 covers 0.4, while
    // 0.3 away lands on it. The test for zero guards the division by the distance.
    if (squaredDistance != 0.0f && (step < 0.0f || squaredDistance > step * step))
        position = current + toTarget / std::sqrt(squaredDistance) * step;
    const Quaternion targetRotation = Quaternion::Euler((r0.z + r1.z) / 2.0f * MathHelper::DegreesPerRadian, heading, verticalAngle);
    // Only a share of the remaining turn is made per frame, 4% for a step of 0.4, so carriages lag
    // in a curve, and that lag is the turn Update measures. A standing train does not turn at all.
    const Quaternion rotation = Quaternion::Slerp(transform.Rotation(), targetRotation, step / 10.0f);
    view.UpdateView(position, rotation);
}

// Starts the camera's tilt at the slope of the start, so RotateCamera does not first have to swing
// there from an old value. Needs the path to be built.
void TrainController::SetInitialCameraDeltaAngles() {
    Vector3 r0, r1;
    bool airspace = false, tube = false;
    const Vector3 p0 = _path->GetPositionByDistance(Train->CarriageShift(), r0, airspace, tube);
    const Vector3 p1 = _path->GetPositionByDistance(Train->CarriageShift() + Train->CarriageLength(), r1, airspace, tube);
    _cameraDeltaVerticalAngle = GetVerticalAngle(p0, p1);
}

void TrainController::RotateScrew(float deltaTime) {
    // Follows the slider's engine speed, not the train's actual speed: at 10 it turns by -60
    // degrees a second.
    _screwAngle += deltaTime * -6.0f * _engineSpeed;
    if (_screwObject != nullptr) _screwObject->Transform().SetLocalRotation(Quaternion::Euler(_screwAngle, 0.0f, 0.0f));
}

void TrainController::RotateCamera(float deltaTime, float angleVertical) {
    // The correction is proportional to the gap, so the camera eases in: a gap of 10 closes by 0.2
    // in a frame of 0.02 s. The limits below keep a very long frame from swinging past the slope.
    const float d = std::fabs(angleVertical - _cameraDeltaVerticalAngle) * deltaTime;
    if (_cameraDeltaVerticalAngle <= angleVertical)
        _cameraDeltaVerticalAngle = std::min(_cameraDeltaVerticalAngle + d, angleVertical);
    else
        _cameraDeltaVerticalAngle = std::max(_cameraDeltaVerticalAngle - d, angleVertical);
    if (_camera1Object == nullptr) return;
    engine::Transform& camera = _camera1Object->Transform();
    // Only the tilt is set here; the heading is read back from the camera, and the roll is held at
    // 0.
    camera.SetRotation(
        Quaternion::Euler(CameraVerticalAngleDefault - _cameraDeltaVerticalAngle, camera.EulerAngles().y, 0.0f));
}

// Steps through 1, 2, 3 and back to 1. Each case switches off only what the camera before it had
// switched on, so the cases depend on being reached in this order.
void TrainController::ChangeCamera() {
    IAudioController* audio = Audio();
    if (audio != nullptr) audio->PlayClickSound();
    if (_currentCamNumber == 3) _currentCamNumber = 0;
    _currentCamNumber += 1;
    // Cameras 2 and 3 count as inside the train for the sound, camera 1 as outside.
    if (audio != nullptr) audio->ChangeAudioDependingOfCamera(_currentCamNumber != 1);
    switch (_currentCamNumber) {
        case 1:
            // The new camera goes on before the old one goes off. The body and glass return only
            // here, having stayed hidden through cameras 2 and 3.
            SetActive(_camera1Object, true);
            SetActive(_bodyObject, true);
            SetActive(_glassObject, true);
            SetActive(_camera3Object, false);
            break;
        case 2:
            SetActive(_camera2Object, true);
            SetActive(_cabinObject, true);
            SetActive(_camera1Object, false);
            SetActive(_bodyObject, false);
            SetActive(_glassObject, false);
            break;
        default:
            SetActive(_camera3Object, true);
            SetActive(_camera2Object, false);
            SetActive(_cabinObject, false);
            break;
    }
}

// These are plain pointers to scene objects filled in by CreateCarriageViews; a new part field
// added there needs its line here as well.
void TrainController::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(_bodyObject);
    map.Remap(_cabinObject);
    map.Remap(_glassObject);
    map.Remap(_camera1Object);
    map.Remap(_camera2Object);
    map.Remap(_camera3Object);
    map.Remap(_screwObject);
    map.RemapAll(_carriageViews);
}
