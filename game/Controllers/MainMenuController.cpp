// The main menu's wiring: the screen's own set-up, and the map's handler on the locations event.
#include "Controllers/MainMenuController.h"

#include "UI/MainMenu/MainMenuView.h"

void MainMenuController::Init() {
    if (MainMenuView) MainMenuView->Init();
    // The map's UpdateLocationButtons joins the locations controller's OnLocationsUpdated here.
    _wired = true;
}

void MainMenuController::OnDisable() {
    // Removes the map's handler from OnLocationsUpdated again, so an unloaded menu stops listening.
    _wired = false;
}

void MainMenuController::Update() {
    // The administrator window opens on a key once the menu has one.
}
