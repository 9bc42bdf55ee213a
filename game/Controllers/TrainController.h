// The world scene's train: its motion along the route's track (speed from the slider, the brake, slopes,
// curves, airspace and tubes; distances for the screen) and its view (the carriage objects, the three cameras,
// the propeller). The carriages' own trigger reports are CarriageView's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Controllers/ITrainSpeedSource.h"
#include "Models/Train.h"
#include "Models/World/Paths/BezierPath.h"
#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
class ReferenceMap;
}  // namespace engine
class CarriageView;
class LocationsView;

class TrainController : public engine::Behaviour, public ITrainSpeedSource {
public:
    // Camera 1's pitch on level track, in degrees.
    static constexpr float CameraVerticalAngleDefault = 21.13f;

    // The world scene's train, set when it is created; the screen, the audio and the carriages reach it here.
    static TrainController* Instance;

    // To the next real station of the route, for the screen; 0 until the start station has been left.
    double DistanceToNextStation = 0.0;
    std::shared_ptr<::Train> Train;

    // Called once by the route controller: lays the track, places the train at the start, speed 0.
    void CreateTrainView(std::shared_ptr<::Train> train);

    // The next station is the finish.
    bool IsNextStationEnd() const;
    // The train stopped at a station or left a stop zone.
    void ChangeNextStation() { ++_nextRealStationIndex; }
    std::int32_t GetStationIndex() const { return _nextRealStationIndex; }
    float GetProgress() const { return _progress; }
    const std::vector<double>& GetAllDistances() const { return _distancesToNextRealStation; }
    // A carriage entered the portal of that location: the streamer takes over, the motion waits meanwhile.
    void LoadLocationsByPortal(const std::string& locationViewName);

    // To the sighted accelerator tube; 0 when none is sighted.
    double DistanceToNextAcceleratorTube() const { return _distanceToNextAcceleratorTube; }
    // What the player asks for: slider value (0 to 1) times Train->EngineSpeedMax(), in speed units.
    float EngineSpeed() const { return _engineSpeed; }
    void SetEngineSpeed(float engineSpeed) { _engineSpeed = engineSpeed; }
    bool IsBrake() const { return _isBrake; }
    void SetIsBrake(bool isBrake) { _isBrake = isBrake; }
    // The drive's motion has ended; from then on the train stays where it is.
    bool IsEndPath() const { return _isEndPath; }
    void SetIsEndPath(bool isEndPath) { _isEndPath = isEndPath; }

    // The camera button: cameras 1, 2, 3, 1...
    void ChangeCamera();
    std::int32_t CurrentCamNumber() const { return _currentCamNumber; }
    // The carriage objects in creation order, the locomotive first.
    const std::vector<CarriageView*>& CarriageViews() const { return _carriageViews; }

    // The speed model: the train's next speed from the engine speed asked for and its present speed.
    float GetTrainSpeed(float engineSpeed, float trainSpeed, bool isInAirspace);
    float GetEngineSpeedWithAcceleration(bool isAcceleration, float engineSpeed, float realEngineSpeed,
                                         bool& wasAcceleration) const;
    float GetEngineSpeedWithRotation(bool isRotation, float engineSpeed, float rotationBrakingRatio,
                                     float possibleMaximumEngineSpeed, bool& wasRotation) const;
    void UpdateDistanceToNextStation();
    // The heading, in degrees from 0 to 360, that turns an object's local X axis from endPoint towards
    // startPoint in the horizontal plane: 0 along +X, 90 along -Z, 180 along -X, 270 along +Z.
    static float GetAngleZX(engine::Vector3 startPoint, engine::Vector3 endPoint);
    // The track's slope from p0 up to p1 in degrees; 0 when the two points are one.
    static float GetVerticalAngle(engine::Vector3 p0, engine::Vector3 p1);
    // Places one carriage object on the track at that distance (also the garage's display track).
    static void UpdateCarriageView(const BezierPath& path, const ::Train& train, CarriageView& carriageView,
                                   float carriageShift);

    // ITrainSpeedSource: the audio follows the real speed.
    float CurrentSpeed() const override;

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    friend struct TrainControllerProbe;

    void CreateCarriageViews();
    void SetInitialCameraDeltaAngles();
    void UpdateCarriagesView();
    // The per-frame carriage step: towards the track by at most the frame's advance, turning by a part of the gap.
    static void MoveCarriage(CarriageView& view, engine::Vector3 p0, engine::Vector3 p1, engine::Vector3 r0,
                             engine::Vector3 r1, float heading, float verticalAngle, float step);
    void DetectTube(float frontDistance, bool frontIsInTube);
    void RotateScrew(float deltaTime);
    void RotateCamera(float deltaTime, float angleVertical);
    // Stores a part into one of the fields unless it is absent.
    static void SetCarriageParts(engine::GameObject*& field, engine::GameObject* part);

    // Motion.
    bool _accelerationByTubeDistanceToTubeForShowingAccelerationText = false;
    float _carriagesWeight = 0.0f;
    double _distanceForNextAcceleratorTube = 0.0;
    float _distanceParameter = 0.0f;
    float _progress = 0.0f;
    std::vector<double> _distancesToNextRealStation;
    bool _isInTubeAccelerator = false;
    bool _isInWorld = false;
    bool _isLoadNextLocations = false;
    LocationsView* _locationsView = nullptr;
    std::int32_t _nextRealStationIndex = -1;
    std::optional<BezierPath> _path;
    float _previousEngineSpeed = 0.0f;
    float _previousEngineSpeedWithoutChanging = 0.0f;
    float _previousHorizontalRotationDeltaAngle = 0.0f;
    float _previousVerticalRotationAngle = 0.0f;
    float _realEngineSpeed = 0.0f;
    bool _wasAscent = false;
    bool _wasDescent = false;
    bool _wasHorizontalRotation = false;
    double _distanceToNextAcceleratorTube = 0.0;
    float _engineSpeed = 0.0f;
    bool _isBrake = false;
    bool _isEndPath = false;

    // View.
    engine::GameObject* _bodyObject = nullptr;
    engine::GameObject* _cabinObject = nullptr;
    engine::GameObject* _glassObject = nullptr;
    engine::GameObject* _camera1Object = nullptr;
    engine::GameObject* _camera2Object = nullptr;
    engine::GameObject* _camera3Object = nullptr;
    float _cameraDeltaVerticalAngle = 0.0f;
    std::vector<CarriageView*> _carriageViews;
    std::int32_t _currentCamNumber = 1;
    float _screwAngle = 0.0f;
    engine::GameObject* _screwObject = nullptr;
};
