// The not-enough window: picture and name of the missing currency; it never changes balances.
#include "UI/NoEnoughResourcesWindowView.h"

#include "engine/GameObject.h"

void NoEnoughResourcesWindowView::Show(ResourceType resourceType) {
    const bool diamonds = resourceType == ResourceType::Diamond;
    if (ResourceImage) ResourceImage->SetSprite(diamonds ? DiamondsIcon : GoldIcon);
    if (ResourceNameText) ResourceNameText->SetText(diamonds ? "DIAMONDS." : "GOLD.");
    GameObject().SetActive(true);
}

void NoEnoughResourcesWindowView::BuyMoreDown() {
    if (ShowShopWindow) ShowShopWindow();
    Hide();
}

void NoEnoughResourcesWindowView::Hide() { GameObject().SetActive(false); }
