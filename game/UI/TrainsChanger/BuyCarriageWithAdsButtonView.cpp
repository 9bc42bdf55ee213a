// The garage's button that adds the next carriage for watching a rewarded advert.
#include "UI/TrainsChanger/BuyCarriageWithAdsButtonView.h"

#include "UI/TrainsChanger/TrainsChangerView.h"

void BuyCarriageWithAdsButtonView::BuyCarriage() { TrainsChangerView->BuyCarriageWithAds(); }
