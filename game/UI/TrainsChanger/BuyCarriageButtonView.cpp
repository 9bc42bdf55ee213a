// The garage's button that buys the next carriage for a currency.
#include "UI/TrainsChanger/BuyCarriageButtonView.h"

#include <string>

#include "UI/TrainsChanger/TrainsChangerView.h"
#include "UI/TrainsChanger/UpdatingTrainView.h"

void BuyCarriageButtonView::Show(std::int32_t cost) {
    if (CostText) CostText->SetText(std::to_string(cost));
    Show();
}

void BuyCarriageButtonView::ButtonDown() { UpdatingTrainView->TrainsChangerView->BuyCarriage(); }
