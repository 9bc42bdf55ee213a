// A shop panel that sells gold for diamonds.
#include "UI/Shop/BuyGoldByDiamondsPanelVew.h"

#include "Controllers/MainController.h"
#include "UI/Shop/NoticePanelView.h"
#include "UI/Shop/ShopWindowView.h"

// Trades a price in diamonds for an amount of gold, both set on the panel, and confirms the trade
// through the shop's notice.
void BuyGoldByDiamondsPanelVew::UpdateView() {
    if (CostBuyText) CostBuyText->SetText(std::to_string(CostBuyValue));
    BuyPanelView::UpdateView();
}

void BuyGoldByDiamondsPanelVew::BuyButtonDown() {
    ResourcesController& resources = *MainController::ResourcesController;
    // Payment comes first and decides the rest: when the removal is refused, no gold is added and
    // no notice appears.
    if (!resources.RemoveResource(ResourceType::Diamond, CostBuyValue)) return;
    resources.AddResource(ResourceType::Gold, ValuePurchase);
    if (ShopWindowView() && ShopWindowView()->NoticePanelView)
        ShopWindowView()->NoticePanelView->ShowWithGold(ValuePurchase);
}
