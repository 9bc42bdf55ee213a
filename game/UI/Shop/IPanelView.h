// What the shop window asks of each of its purchase panels.
#pragma once

class ShopWindowView;

class IPanelView {
public:
    virtual ~IPanelView() = default;

    virtual ::ShopWindowView* ShopWindowView() const = 0;
    virtual void SetShopWindowView(::ShopWindowView* window) = 0;
    virtual void BuyButtonDown() = 0;
    virtual void UpdateView() = 0;
};
