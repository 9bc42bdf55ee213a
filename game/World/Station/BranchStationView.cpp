// Branch stations from their markers.
#include "World/Station/BranchStationView.h"

#include "Models/World/Stations/BranchStation.h"
#include "World/LocationView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

std::shared_ptr<IStation> BranchStationView::CreateNewStation() {
    // Returning here keeps a missing location from being dereferenced for its Id below.
    if (auto broken = Validate()) {
        engine::Log::Warning(*broken);
        return nullptr;
    }
    // The way point takes the marker's position as it is now; moving the marker later does not
    // change a cached station.
    return std::make_shared<BranchStation>(std::make_shared<const WayPoint>(Transform().Position(), 0.0f, false, false),
                                           NewVirtualStationId(), CurrentLocationView->Id);
}
