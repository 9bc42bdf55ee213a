// Real stations from their markers.
#include "World/Station/RealStationView.h"

#include "Helpers/ValidateHelper.h"
#include "World/LocationView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ReferenceMap.h"

std::optional<std::string> RealStationView::Validate() const {
    const bool bothSet = BoundaryWayPointViews.size() == 2 && BoundaryWayPointViews[0] && BoundaryWayPointViews[1];
    if (!bothSet) return ValidateHelper::GetObjectFullName(GameObject()) + " should have 2 Boundary Way Point Views.";
    return BaseStationView::Validate();
}

void RealStationView::RemapReferences(const engine::ReferenceMap& map) {
    BaseStationView::RemapReferences(map);
    map.RemapAll(BoundaryWayPointViews);
}

std::shared_ptr<IStation> RealStationView::CreateNewStation() {
    // A station always has its two platform ends; a broken view makes none rather than a broken station.
    if (auto broken = Validate()) {
        engine::Log::Warning(*broken);
        return nullptr;
    }
    for (WayPointView* end : BoundaryWayPointViews) end->SetIsInAirspace(true);
    return std::make_shared<RealStation>(
        std::array<WayPointPtr, 2>{BoundaryWayPointViews[0]->WayPoint(), BoundaryWayPointViews[1]->WayPoint()}, Id,
        CurrentLocationView->Id, TrainShiftForStart);
}
