// Showing a location's ground as unlocked or locked.
#include "UI/MainMenu/LocationAreaView.h"

#include "Controllers/MainController.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

// Subscribes to the location updates, then sets the material once itself so that the ground is
// right before the first event; each later event picks the material again.
void LocationAreaView::Start() {
    MainController::LocationsController->OnLocationsUpdated.Add(this, &LocationAreaView::UpdateView);
    _listening = true;
    UpdateView();
}

void LocationAreaView::OnDisable() {
    // Nothing is removed if Start has not subscribed or the controller is already gone.
    if (_listening && MainController::LocationsController)
        MainController::LocationsController->OnLocationsUpdated.Remove(this, &LocationAreaView::UpdateView);
    _listening = false;
}

void LocationAreaView::UpdateView() {
    auto* renderer = GameObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    renderer->SharedMaterial =
        MainController::LocationsController->IsLocationUnlocked(LocationId) ? UnlockedMaterial : LockedMaterial;
}
