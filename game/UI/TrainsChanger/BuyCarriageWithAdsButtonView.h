// The garage's button that adds the next carriage for watching a rewarded advert.
#pragma once

#include "UI/TrainsChanger/ButtonView.h"

class TrainsChangerView;

class BuyCarriageWithAdsButtonView : public ButtonView {
public:
    ::TrainsChangerView* TrainsChangerView = nullptr;

    void BuyCarriage();
};
