// Hiding a paid stop zone.
#include "World/TrainStopView.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

void TrainStopView::Hide() { GameObject().SetActive(false); }

void TrainStopView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(CurrentStationObject); }
