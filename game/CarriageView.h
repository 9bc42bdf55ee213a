// One carriage object of a train: the parts it may carry (body, cab, windows, cameras, propeller), its place
// along the track relative to the train, and what it reports when it runs into portals, gate points and
// stations' stop zones, where the locomotive's view judges and pays a stop.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Models/Carriage.h"
#include "engine/Behaviour.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {
class Collider;
class GameObject;
class ReferenceMap;
}  // namespace engine
class Train;
class TrainController;

class CarriageView : public engine::Behaviour {
public:
    // The parts this carriage may carry; each may be absent.
    engine::GameObject* Body = nullptr;
    engine::GameObject* Cabin = nullptr;
    engine::GameObject* Cam1 = nullptr;
    engine::GameObject* Cam2 = nullptr;
    engine::GameObject* Cam3 = nullptr;
    engine::GameObject* Glass = nullptr;
    engine::GameObject* Screw = nullptr;

    // The carriage's offset along the track from the train's position.
    float CarriageShift() const { return _carriageShift; }
    void SetCarriageShift(float carriageShift) { _carriageShift = carriageShift; }

    // Stores the train and carriage and sets the shift from the train's configured spacing (the garage's form).
    void Init(std::shared_ptr<::Train> train, const Carriage& carriage, std::int32_t carriageIndex);
    // The world's form: a carriage that is neither the locomotive nor the last one keeps no camera on.
    void Init(TrainController* trainController, std::shared_ptr<::Train> train, const Carriage& carriage,
              std::int32_t carriageIndex, bool isLastCarriage);
    void DisableAllCameras();
    void UpdateView(engine::Vector3 position, engine::Quaternion rotation);
    // The carriage has left a stop zone: leaving the finish's completes the route without the station's gold
    // and stops the train; any zone moves the train's next station on.
    void LeaveStopZone(const engine::Collider& zone);

    const std::optional<::Carriage>& Carriage() const { return _carriage; }

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    bool IsLocomotive() const { return _carriage && _carriage->IsFirstCarriage; }

    std::optional<::Carriage> _carriage;
    bool _isTrainStopped = false;
    std::shared_ptr<::Train> _train;
    TrainController* _trainController = nullptr;
    float _carriageShift = 0.0f;
};
