// A shop panel that sells gold for diamonds.
#pragma once

#include <cstdint>

#include "UI/Shop/BuyPanelView.h"

class BuyGoldByDiamondsPanelVew : public BuyPanelView {
public:
    engine::Text* CostBuyText = nullptr;
    std::int32_t CostBuyValue = 0;  // price in diamonds

    // The price, then the amount.
    void UpdateView() override;
    // Too few diamonds: the press is ignored.
    void BuyButtonDown() override;

protected:
    std::string ValuePurchaseTextTemplate() const override { return "+{0} GOLD"; }
};
