// A shop panel that pays diamonds for watching a rewarded advert, then waits before it offers again.
#pragma once

#include "UI/Shop/BuyPanelView.h"
#include "engine/GameObject.h"

class UIAdsView;

class BuyDiamondsByAdsPanelView : public BuyPanelView {
public:
    static constexpr const char* Placement = "rv_diamonds";

    engine::GameObject* BuyButtonObject = nullptr;
    engine::Text* TimerText = nullptr;  // the wait left, while it runs

    // The buy button or the countdown, by whether the wait runs; then the amount.
    void UpdateView() override;
    void ShowTimer(bool isShowTimer);
    // Asks for the advert and opens the scene's advert overlay with BuyDiamondsByAds as the reward.
    void BuyButtonDown() override;
    // The advert's reward, on the main thread: the notice, the diamonds, and the wait starts.
    void BuyDiamondsByAds();
    // The wait is over: the buy button comes back.
    void OnGetDiamondsByAdsTimerFinished();

protected:
    std::string ValuePurchaseTextTemplate() const override { return "+{0} DIAMONDS"; }
    void OnEnable() override;
    void OnDisable() override;
    void OnGUI() override;

private:
    UIAdsView* _adsView = nullptr;  // found on first use
};
