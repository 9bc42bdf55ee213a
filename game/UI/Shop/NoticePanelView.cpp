// The shop's purchase notice.
#include "UI/Shop/NoticePanelView.h"

#include "engine/GameObject.h"

// Fills in the amount, turns on one currency's icon and shows the notice for a short while. The
// same object serves both currencies, so each variant sets both icons and nothing is left over
// from the previous purchase.
void NoticePanelView::ShowWithGold(std::int32_t count) {
    ShowWithResources(count);
    if (GoldImage) GoldImage->SetEnabled(true);
    if (DiamondImage) DiamondImage->SetEnabled(false);
    ShowWithHide();
}

void NoticePanelView::ShowWithDiamonds(std::int32_t count) {
    ShowWithResources(count);
    if (GoldImage) GoldImage->SetEnabled(false);
    if (DiamondImage) DiamondImage->SetEnabled(true);
    ShowWithHide();
}

void NoticePanelView::ShowWithResources(std::int32_t count) {
    if (ResourcePanelObject) ResourcePanelObject->SetActive(true);
    if (ResourceCountText) ResourceCountText->SetText(std::to_string(count));
}

void NoticePanelView::ShowWithHide() {
    GameObject().SetActive(true);
    // Each purchase starts its own wait; the first one to end hides the notice.
    StartCoroutine(HideAfterSeconds(ShowSeconds));
}

void NoticePanelView::Hide() { GameObject().SetActive(false); }

engine::Routine NoticePanelView::HideAfterSeconds(float seconds) {
    // The routine suspends here, so ShowWithHide returns at once and Hide runs when the engine
    // resumes it.
    co_await engine::WaitForSeconds{seconds};
    Hide();
}
