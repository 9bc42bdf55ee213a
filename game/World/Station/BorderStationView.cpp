// Border stations from their markers, in linked pairs.
#include "World/Station/BorderStationView.h"

#include "World/LocationView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ReferenceMap.h"

WayPointPtr BorderStationView::CreateWayPoint() const {
    return std::make_shared<const WayPoint>(Transform().Position(), 0.0f, false, false);
}

void BorderStationView::RemapReferences(const engine::ReferenceMap& map) {
    BaseStationView::RemapReferences(map);
    map.Remap(ConnectedBorderStationView);
}

std::shared_ptr<IStation> BorderStationView::CreateNewStation() {
    // Must come first, since CurrentLocationView is dereferenced just below.
    if (auto broken = Validate()) {
        engine::Log::Warning(*broken);
        return nullptr;
    }
    const std::string& locationId = CurrentLocationView->Id;
    const std::string id = NewVirtualStationId();
    // Starts with an empty link, because the counterpart needs an existing station to point to
    // before this one can point back.
    auto station = std::make_shared<BorderStation>(CreateWayPoint(), std::weak_ptr<BorderStation>(), id, locationId);
    if (ConnectedBorderStationView) {
        // Asks HasStation first because Station() would create a missing one. This view's _station
        // is still empty at this point, so a counterpart linked back here would call Station() on
        // this view again, without end.
        if (ConnectedBorderStationView->HasStation()) {
            const auto connected = std::dynamic_pointer_cast<BorderStation>(ConnectedBorderStationView->Station());
            station = std::make_shared<BorderStation>(CreateWayPoint(), connected, id, locationId);
        } else {
            // Fills the counterpart's cache first, so the Station() call below returns that
            // station instead of creating another.
            ConnectedBorderStationView->InitNewStationWithConnectedBorderStation(station);
            station->ConnectedBorderStation =
                std::static_pointer_cast<BorderStation>(ConnectedBorderStationView->Station());
        }
    }
    return station;
}

void BorderStationView::InitNewStationWithConnectedBorderStation(const std::shared_ptr<BorderStation>& connected) {
    // Writes the cache directly, copying both ids from the given station; a later Station() call
    // then skips CreateNewStation.
    _station = std::make_shared<BorderStation>(CreateWayPoint(), connected, connected->Id(), connected->CurrentLocationId());
}
