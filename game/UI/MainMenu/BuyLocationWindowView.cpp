// Buying a location for gold from the map.
#include "UI/MainMenu/BuyLocationWindowView.h"

#include <string>

#include "Controllers/MainController.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// Holds the offered location from Show until Close; buying acts on that pointer, so without a
// location it only closes the window.
void BuyLocationWindowView::Show(Location* location) {
    _location = location;
    if (GoldCountText && location) GoldCountText->SetText(std::to_string(location->UnlockCostInGold()));
    GameObject().SetActive(true);
}

void BuyLocationWindowView::BuyLocation() {
    if (_location) {
        // A balance equal to the cost is enough: at a cost of 500, 499 is short and 500 buys.
        if (MainController::ResourcesController->GetResourceCount(ResourceType::Gold) < _location->UnlockCostInGold()) {
            if (MainMenuView && MainMenuView->NoEnoughResourcesWindowView)
                MainMenuView->NoEnoughResourcesWindowView->Show(ResourceType::Gold);
        } else {
            MainController::LocationsController->BuyLocation(*_location);
        }
    }
    // Also drops the location, so a repeated call cannot buy it twice.
    Close();
}

void BuyLocationWindowView::Close() {
    _location = nullptr;
    GameObject().SetActive(false);
}
