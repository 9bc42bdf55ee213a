// A shop panel that pays diamonds for watching a rewarded advert.
#include "UI/Shop/BuyDiamondsByAdsPanelView.h"

#include "Controllers/MainController.h"
#include "Helpers/ConvertHelper.h"
#include "UI/Shop/NoticePanelView.h"
#include "UI/Shop/ShopWindowView.h"
#include "UI/UIAdsView.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"

// Offers diamonds for an advert and swaps the buy button for a countdown while the wait runs. A
// press opens the advert overlay with BuyDiamondsByAds as its callback, which pays out and starts
// the wait. The wait is kept in the settings controller, so this panel only reads it and listens
// for its end between OnEnable and OnDisable.
void BuyDiamondsByAdsPanelView::UpdateView() {
    ShowTimer(MainController::GeneralSettingsController->DiamondsByAdsExecuted);
    BuyPanelView::UpdateView();
}

void BuyDiamondsByAdsPanelView::ShowTimer(bool isShowTimer) {
    if (BuyButtonObject) BuyButtonObject->SetActive(!isShowTimer);
    if (TimerText) TimerText->SetEnabled(isShowTimer);
}

void BuyDiamondsByAdsPanelView::BuyButtonDown() {
    // Every scene with a shop has one advert overlay, the screen's own.
    if (!_adsView) _adsView = Scenes().FindObjectOfType<UIAdsView>(true);
    // The request carries no callback; the reward is handed to the overlay below, so without an
    // overlay nothing is paid.
    if (MainController::Instance && MainController::Instance->Ads)
        MainController::Instance->Ads->ShowRewardedVideo(Placement);
    if (_adsView) _adsView->Show([this] { BuyDiamondsByAds(); });
}

void BuyDiamondsByAdsPanelView::BuyDiamondsByAds() {
    if (ShopWindowView() && ShopWindowView()->NoticePanelView)
        ShopWindowView()->NoticePanelView->ShowWithDiamonds(ValuePurchase);
    MainController::ResourcesController->AddResource(ResourceType::Diamond, ValuePurchase);
    MainController::GeneralSettingsController->StartGetDiamondsByAdsTimer();
    // Only the button and the countdown change here; the amount label stays as it was, so a full
    // UpdateView isn't needed.
    ShowTimer(true);
}

// Reads DiamondsByAdsExecuted again instead of forcing the button on, so the flag must already be
// false when the event is raised.
void BuyDiamondsByAdsPanelView::OnGetDiamondsByAdsTimerFinished() { UpdateView(); }

void BuyDiamondsByAdsPanelView::OnEnable() {
    MainController::GeneralSettingsController->GetDiamondsByAdsTimerFinished.Add(
        this, &BuyDiamondsByAdsPanelView::OnGetDiamondsByAdsTimerFinished);
}

void BuyDiamondsByAdsPanelView::OnDisable() {
    MainController::GeneralSettingsController->GetDiamondsByAdsTimerFinished.Remove(
        this, &BuyDiamondsByAdsPanelView::OnGetDiamondsByAdsTimerFinished);
}

void BuyDiamondsByAdsPanelView::OnGUI() {
    const ::GeneralSettingsController& settings = *MainController::GeneralSettingsController;
    if (settings.DiamondsByAdsExecuted && TimerText)
        TimerText->SetText(ConvertHelper::GetTimeStringWithSeconds(settings.RemainingGetDiamondsByAdsTimeSeconds));
}
