// A stop zone's station, and hiding the zone once paid.
#include "World/TrainStopView.h"

#include "World/Station/RealStationView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

// Looks the station up afresh through CurrentStationObject on each call and keeps nothing between
// calls. An unset object and an object without a RealStationView both give null, so callers must
// check the result.
std::shared_ptr<IStation> TrainStopView::Station() const {
    if (CurrentStationObject == nullptr) return nullptr;
    RealStationView* station = CurrentStationObject->GetComponent<RealStationView>();
    return station != nullptr ? station->Station() : nullptr;
}

void TrainStopView::Hide() { GameObject().SetActive(false); }

void TrainStopView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(CurrentStationObject); }
