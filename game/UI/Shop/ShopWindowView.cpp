// The shop window and the marker on its button.
#include "UI/Shop/ShopWindowView.h"

#include "Controllers/MainController.h"
#include "UI/Shop/IPanelView.h"
#include "UI/Shop/NoticePanelView.h"

void ShopWindowView::Init() {
    ::GeneralSettingsController& settings = *MainController::GeneralSettingsController;
    // An assignment: whatever listened before, of whatever scene, is dropped.
    settings.GetDiamondsByAdsTimerFinished.Clear();
    settings.GetDiamondsByAdsTimerFinished.Add(this, [this] { OnGetDiamondsByAdsTimerFinished(); });
    if (ExclamationPointObject)
        ExclamationPointObject->SetActive(!settings.GeneralSettings().IsOpenShopWindowWithOutGetDiamondsByAds());
}

void ShopWindowView::Show() {
    if (NoticePanelView) NoticePanelView->Hide();
    if (Window) Window->SetActive(true);
    if (!_buyPanelViewsCollected && Window) {
        _buyPanelViews = Window->GetComponentsInChildren<IPanelView>();
        _buyPanelViewsCollected = true;
    }
    for (IPanelView* panel : _buyPanelViews) {
        panel->SetShopWindowView(this);
        panel->UpdateView();
    }
    if (ExclamationPointObject) ExclamationPointObject->SetActive(false);
    MainController::GeneralSettingsController->ChangeIsOpenShopWindowWithOutGetDiamondsByAds(true);
}

void ShopWindowView::Hide() {
    if (Window) Window->SetActive(false);
}

void ShopWindowView::OnGetDiamondsByAdsTimerFinished() {
    if (ExclamationPointObject) ExclamationPointObject->SetActive(true);
    MainController::GeneralSettingsController->ChangeIsOpenShopWindowWithOutGetDiamondsByAds(false);
}

void ShopWindowView::OnDestroy() {
    // The event outlives the scene. When the wait ends in a scene whose shop took no part, the flag
    // must still be cleared so that the marker shows on return; nothing may call into this view.
    ::GeneralSettingsController* settings = MainController::GeneralSettingsController.get();
    if (!settings) return;
    auto& finished = settings->GetDiamondsByAdsTimerFinished;
    const std::size_t before = finished.Count();
    finished.RemoveAll(this);
    if (finished.Count() == before) return;
    finished.Add(settings, [settings] { settings->ChangeIsOpenShopWindowWithOutGetDiamondsByAds(false); });
}
