// The garage's button that buys the shown train, with its price in gold.
#pragma once

#include <cstdint>

#include "UI/TrainsChanger/ButtonView.h"
#include "engine/ui/Text.h"

class UpdatingTrainView;

class BuyTrainButtonView : public ButtonView {
public:
    engine::Text* CostInGoldText = nullptr;
    ::UpdatingTrainView* UpdatingTrainView = nullptr;

    using ButtonView::Show;
    void Show(std::int32_t costInGold);
    void ButtonDown();
};
