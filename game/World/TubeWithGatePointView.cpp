// The gate point's reference into its copy.
#include "World/TubeWithGatePointView.h"

#include "World/TubeWithGateView.h"
#include "engine/ReferenceMap.h"

void TubeWithGatePointView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(CurrentTubeWithGateView); }
