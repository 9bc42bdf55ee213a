// The garage's button that buys the shown train.
#include "UI/TrainsChanger/BuyTrainButtonView.h"

#include <string>

#include "UI/TrainsChanger/TrainsChangerView.h"
#include "UI/TrainsChanger/UpdatingTrainView.h"

// Writes the price before the inherited Show() activates the object. A press goes through
// UpdatingTrainView to TrainsChangerView, which does the buying.
void BuyTrainButtonView::Show(std::int32_t costInGold) {
    if (CostInGoldText) CostInGoldText->SetText(std::to_string(costInGold));
    Show();
}

void BuyTrainButtonView::ButtonDown() { UpdatingTrainView->TrainsChangerView->BuyTrain(); }
