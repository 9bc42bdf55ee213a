// The welcome gift for an old save.
#include "UI/MainMenu/WelcomeWindowView.h"

#include <string>

#include "Controllers/MainController.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

void WelcomeWindowView::Show(std::int32_t goldCountCompensation) {
    _goldCountCompensation = goldCountCompensation;
    if (_goldCountText) _goldCountText->SetText(std::to_string(goldCountCompensation));
    GameObject().SetActive(true);
}

void WelcomeWindowView::OkButtonDown() {
    // Paid once: the amount is gone with the first press.
    const std::int32_t amount = _goldCountCompensation;
    _goldCountCompensation = 0;
    if (amount != 0) MainController::ResourcesController->AddResource(ResourceType::Gold, amount);
    GameObject().SetActive(false);
}
