// Swapping a previewed station's material on each tap.
#include "Utils/MapStationPreview.h"

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

void MapStationPreview::Start() { mesh = GameObject().GetComponent<engine::MeshRenderer>(); }

void MapStationPreview::Interact() {
    if (!mesh) return;
    mesh->SharedMaterial = mesh->SharedMaterial == normal ? selected : normal;
}
