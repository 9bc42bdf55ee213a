// The base of the shop's purchase panels: an amount the player receives and the label that shows it.
#pragma once

#include <cstdint>
#include <string>

#include "UI/Shop/IPanelView.h"
#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

class BuyPanelView : public engine::Behaviour, public IPanelView {
public:
    std::int32_t ValuePurchase = 0;
    engine::Text* ValuePurchaseText = nullptr;

    ::ShopWindowView* ShopWindowView() const override { return _shopWindowView; }
    void SetShopWindowView(::ShopWindowView* window) override { _shopWindowView = window; }
    // ValuePurchaseText from the template, the amount in place of {0}.
    void UpdateView() override;

protected:
    // The label's text; {0} stands for the amount.
    virtual std::string ValuePurchaseTextTemplate() const = 0;

private:
    ::ShopWindowView* _shopWindowView = nullptr;  // set by the window each time it is shown
};
