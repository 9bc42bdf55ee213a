// A tube's way points from its markers.
#include "World/TubeView.h"

#include "World/WayPointView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

// Stamps IsAccelerator on each marker before reading it, because WayPoint() copies the marker's
// flags into a new way point. With no WayPointsObject the list comes back empty.
std::vector<WayPointPtr> TubeView::GetWayPoints() {
    std::vector<WayPointPtr> wayPoints;
    if (!WayPointsObject) return wayPoints;
    for (WayPointView* marker : WayPointsObject->GetComponentsInChildren<WayPointView>(true)) {
        marker->SetIsInTubeAccelerator(IsAccelerator);
        wayPoints.push_back(marker->WayPoint());
    }
    return wayPoints;
}

void TubeView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(WayPointsObject); }
