// The station cache and the check every station marker shares.
#include "World/Station/BaseStationView.h"

#include "Helpers/ValidateHelper.h"
#include "World/LocationView.h"
#include "engine/GameObject.h"
#include "engine/Guid.h"
#include "engine/ReferenceMap.h"

std::shared_ptr<IStation> BaseStationView::Station() {
    // A null result is not remembered as a failure: _station stays empty, so the next call runs
    // CreateNewStation again.
    if (!_station) _station = CreateNewStation();
    return _station;
}

std::optional<std::string> BaseStationView::Validate() const {
    if (!CurrentLocationView) return ValidateHelper::GetObjectFullName(GameObject()) + " has no Current Location View!";
    return std::nullopt;
}

void BaseStationView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(CurrentLocationView); }

// Two calls give two different ids, so a maker needing the same id twice must keep the first
// result, as BorderStationView does.
std::string BaseStationView::NewVirtualStationId() const { return GameObject().Name() + engine::Guid::NewText(); }
