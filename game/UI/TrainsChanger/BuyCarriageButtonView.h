// The garage's button that buys the next carriage for a currency, gold or diamonds, with its price.
#pragma once

#include <cstdint>

#include "UI/TrainsChanger/ButtonView.h"
#include "engine/ui/Text.h"

class UpdatingTrainView;

class BuyCarriageButtonView : public ButtonView {
public:
    engine::Text* CostText = nullptr;
    ::UpdatingTrainView* UpdatingTrainView = nullptr;

    using ButtonView::Show;
    void Show(std::int32_t cost);
    void ButtonDown();
};
