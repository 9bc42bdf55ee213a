// A local path from its markers.
#include "World/LocalPathView.h"

#include "Helpers/ValidateHelper.h"
#include "World/Station/BaseStationView.h"
#include "World/TubeView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

// Builds the path model on request from the tubes below this object and its end stations, keeping
// no copy, so each call sees the current markers. LocalPath does not check them; Validate does.
std::vector<TubeView*> LocalPathView::TubeViews() const { return GameObject().GetComponentsInChildren<TubeView>(true); }

::LocalPath LocalPathView::LocalPath() const {
    std::vector<Tube> tubes;
    for (TubeView* tube : TubeViews()) tubes.push_back(tube->Tube());
    std::vector<std::shared_ptr<IStation>> stations;
    // An unset end keeps its slot as a null station, so the other end's index does not shift.
    for (BaseStationView* view : BoundaryBaseStationViews) stations.push_back(view ? view->Station() : nullptr);
    return ::LocalPath(std::move(tubes), stations, PathType, MapLocalPathName);
}

std::optional<std::string> LocalPathView::Validate() const {
    const std::string name = ValidateHelper::GetObjectFullName(GameObject());
    // The size test comes first, so neither index is read out of range.
    const bool bothSet = BoundaryBaseStationViews.size() == 2 && BoundaryBaseStationViews[0] && BoundaryBaseStationViews[1];
    if (!bothSet) return name + " should have 2 Boundary Base Station Views.";
    if (TubeViews().empty()) return name + " should have any tubes.";
    return std::nullopt;
}

void LocalPathView::RemapReferences(const engine::ReferenceMap& map) { map.RemapAll(BoundaryBaseStationViews); }
