// The base of the shop's purchase panels.
#include "UI/Shop/BuyPanelView.h"

void BuyPanelView::UpdateView() {
    std::string text = ValuePurchaseTextTemplate();
    const auto at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, std::to_string(ValuePurchase));
    if (ValuePurchaseText) ValuePurchaseText->SetText(std::move(text));
}
