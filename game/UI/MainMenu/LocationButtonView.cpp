// A locked location's button: lock or cost, and the request to unlock.
#include "UI/MainMenu/LocationButtonView.h"

#include <algorithm>
#include <string>

#include "Controllers/MainController.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Init finds the location and hides the button if it is unknown or already unlocked, else shows
// the lock or the cost. OnClick only raises the event with the location, leaving the purchase to
// its listeners. Until Init has run no location is held, and presses do nothing.
void LocationButtonView::Init() {
    _location = MainController::LocationsController->GetLocation(LocationId);
    if (!_location) {
        engine::Log::Warning("map: location button names the location \"" + LocationId +
                             "\", which is not configured; the button is hidden");
        GameObject().SetActive(false);
        return;
    }
    if (_location->IsUnlocked()) {
        GameObject().SetActive(false);
        return;
    }
    const bool available = IsAvailableForUnlocking();
    if (LockImage) LockImage->SetEnabled(!available);
    if (UnlockCostObject) UnlockCostObject->SetActive(available);
    if (available && UnlockCostInGoldText) UnlockCostInGoldText->SetText(std::to_string(_location->UnlockCostInGold()));
}

bool LocationButtonView::IsAvailableForUnlocking() const {
    if (!_location) return false;
    const auto& required = _location->RequiredUnlockedLocationIdsToUnlock();
    // any_of is false on an empty list, so having no requirements needs its own test.
    return required.empty() || std::any_of(required.begin(), required.end(), [](const std::string& id) {
               return MainController::LocationsController->IsLocationUnlocked(id);
           });
}

void LocationButtonView::OnClick() {
    // Tested again at the press, as the locations may have changed since Init last set the
    // button's look.
    if (_location && !_location->IsUnlocked() && IsAvailableForUnlocking()) OnRequestLocationUnlocked.Invoke(_location);
}
