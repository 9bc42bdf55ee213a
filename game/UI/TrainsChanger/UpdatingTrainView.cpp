// The garage's purchase area.
#include "UI/TrainsChanger/UpdatingTrainView.h"

#include <string>

#include "Controllers/MainController.h"
#include "Models/Train.h"
#include "UI/TrainsChanger/BuyCarriageButtonView.h"
#include "UI/TrainsChanger/BuyCarriageWithAdsButtonView.h"
#include "UI/TrainsChanger/BuyTrainButtonView.h"
#include "UI/TrainsChanger/TrainsChangerView.h"

namespace {

// Switches a whole object, while Enable() switches a single component and leaves its object
// active. Both pass over null, so a widget that is not set needs no check at the call.
void Activate(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

void Enable(engine::Component* component, bool enabled) {
    if (component) component->SetEnabled(enabled);
}

}  // namespace

// Sorts the train into bought, open for sale or still locked. Each case sets every part of the
// area, on or off, because the train shown before may have left it in another state; a new widget
// needs a setting in all three.
void UpdatingTrainView::UpdateView(const Train& train) {
    if (train.IsBought()) {
        Activate(SelectTrainButtonObject, !train.IsSelected());
        Enable(TrainSelectedText, train.IsSelected());
        if (BuyTrainButtonView) BuyTrainButtonView->Hide();
        Enable(OpenNMoreLocationsToUnlockText, false);
        Enable(LockImage, false);
        ShowBuyCarriageButton(train);
        return;
    }
    Activate(SelectTrainButtonObject, false);
    Enable(TrainSelectedText, false);
    Activate(BuyCarriagePanelObject, false);
    // The lock stays on for a train that is open for sale too; it goes only once the train is
    // bought.
    Enable(LockImage, true);
    if (MainController::TrainsController->IsTrainUnlocked(train)) {
        Enable(OpenNMoreLocationsToUnlockText, false);
        if (BuyTrainButtonView) BuyTrainButtonView->Show(train.CostInGold());
        return;
    }
    if (BuyTrainButtonView) BuyTrainButtonView->Hide();
    // Both counts are cast before the subtraction, so the difference is signed: 5 locations needed
    // with 3 unlocked gives 2.
    const std::int64_t more = static_cast<std::int64_t>(train.LocationsCountForUnlock()) -
                              static_cast<std::int64_t>(MainController::LocationsController->GetUnlockedLocationsCount());
    if (OpenNMoreLocationsToUnlockText) OpenNMoreLocationsToUnlockText->SetText(GetUnlockHint(more));
    Enable(OpenNMoreLocationsToUnlockText, true);
}

// UpdateView() calls this for bought trains only; for the others it switches the panel off itself.
void UpdatingTrainView::ShowBuyCarriageButton(const Train& train) {
    // A saved count above the train's carriages would read past the end of their incomes.
    if (train.CarriagesCount() >= train.MaxCarriagesCount()) {
        Activate(BuyCarriagePanelObject, false);
        return;
    }
    Activate(BuyCarriagePanelObject, true);
    if (BuyCarriageIncomeGoldCount) BuyCarriageIncomeGoldCount->SetText(std::to_string(train.GetStationIncomeInGoldByNextCarriage()));
    // The same rule as in TrainsChangerView::BuyCarriage(): exactly two carriages offer gold or an
    // advert, any other count diamonds. The buttons of the other case are hidden explicitly, as
    // they may still be on from the train shown before.
    if (train.CarriagesCount() == 2) {
        if (BuyCarriageByGoldButtonView) BuyCarriageByGoldButtonView->Show(train.CarriageCostInGold());
        if (BuyCarriageByDiamondsButtonView) BuyCarriageByDiamondsButtonView->Hide();
        if (BuyCarriageWithAdsButtonView) BuyCarriageWithAdsButtonView->Show();
    } else {
        if (BuyCarriageByDiamondsButtonView) BuyCarriageByDiamondsButtonView->Show(train.CarriageCostInDiamonds());
        if (BuyCarriageByGoldButtonView) BuyCarriageByGoldButtonView->Hide();
        if (BuyCarriageWithAdsButtonView) BuyCarriageWithAdsButtonView->Hide();
    }
}

// Redraws only this area; the display track and the parameter rows are left as they are.
void UpdatingTrainView::SelectTrainButtonDown() {
    const std::shared_ptr<Train>& train = TrainsChangerView->GetCurrentTrain();
    MainController::TrainsController->SelectCurrentTrain(train);
    UpdateView(*train);
}

// Fills a copy of the template, with the number for "{0}" and a line break for "{1}"; 3 is the
// length of each mark. Both marks must be in the template: find() gives npos for a missing one,
// and replace() then throws std::out_of_range.
std::string UpdatingTrainView::GetUnlockHint(std::int64_t moreLocations) {
    std::string text = OpenNMoreLocationsToUnlockTextTemplate;
    text.replace(text.find("{0}"), 3, std::to_string(moreLocations));
    text.replace(text.find("{1}"), 3, "\r\n");
    return text;
}
