// A map station's name, its two materials and its tap.
#include "UI/MapStationView.h"

#include "Controllers/MainController.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/ui/Text.h"

// The look is the state here: Select and Deselect swap the shared material on the renderer that
// Awake caches, and no separate flag is kept.
void MapStationView::Awake() { _mesh = GameObject().GetComponent<engine::MeshRenderer>(); }

void MapStationView::Start() {
    if (NameText && MainController::StationsController)
        NameText->SetText(MainController::StationsController->GetRealStationName(RealStationId));
}

void MapStationView::Select() {
    if (_mesh) _mesh->SharedMaterial = SelectedMaterial;
}

void MapStationView::Deselect() {
    if (_mesh) _mesh->SharedMaterial = NormalMaterial;
}

// Compares material pointers, so NormalMaterial and SelectedMaterial must be different objects for
// a deselected station to give false.
bool MapStationView::IsSelected() const { return _mesh && _mesh->SharedMaterial == SelectedMaterial; }

void MapStationView::Interact() { MapStationInteracted.Invoke(this); }
