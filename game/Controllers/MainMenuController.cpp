// The main menu's wiring: the screen's own set-up, and the map's handler on the locations event.
#include "Controllers/MainMenuController.h"

#include "Controllers/MainController.h"
#include "UI/MainMenu/AdminWindowView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapView.h"
#include "engine/Input.h"

// Connects the menu's map to the locations event while the menu is in use, and opens the admin
// window on its key. Init needs the registry to be filled; OnDisable undoes what Init added.
void MainMenuController::Init() {
    if (!MainMenuView) return;
    MainMenuView->Init();
    if (MainMenuView->MapView) {
        MainController::LocationsController->OnLocationsUpdated.Add(MainMenuView->MapView, &MapView::UpdateLocationButtons);
        _wired = true;
    }
}

void MainMenuController::OnDisable() {
    // _wired implies that Init found both views; the registry may have been emptied since, hence
    // the second test.
    if (_wired && MainController::LocationsController)
        MainController::LocationsController->OnLocationsUpdated.Remove(MainMenuView->MapView, &MapView::UpdateLocationButtons);
    _wired = false;
}

void MainMenuController::Update() {
    if (Input().GetKeyDown(AdminWindowKey) && MainMenuView && MainMenuView->AdminWindowView) MainMenuView->AdminWindowView->Show();
}
