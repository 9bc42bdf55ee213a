// The shop window: the advert offer and the gold offers in a grid, the notice, the close button.
#include "Scenes/ShopPanels.h"

#include <string>

#include "Configs/ShopConfig.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/Shop/BuyDiamondsByAdsPanelView.h"
#include "UI/Shop/BuyGoldByDiamondsPanelVew.h"
#include "UI/Shop/NoticePanelView.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/Shop/ShopWindowView.h"
#include "engine/GameObject.h"

namespace ShopPanels {

using namespace SharedPanels;
using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 OfferSize{400.0f, 250.0f};
constexpr Color OpaquePanelColor{PanelColor.r, PanelColor.g, PanelColor.b, 1.0f};
constexpr Color OfferColor{0.18f, 0.21f, 0.27f, 1.0f};
constexpr Color MarkerColor{0.9f, 0.2f, 0.15f};
constexpr const char* MarkerName = "ExclamationPoint";

// Slot i of the two-by-two grid, the advert offer first.
Vector2 OfferPosition(std::size_t i) {
    return {i % 2 == 0 ? -210.0f : 210.0f, i < 2 ? 75.0f : -190.0f};
}

engine::GameObject& BuildOffer(engine::GameObject& window, const std::string& name, std::size_t slot, Color iconColor,
                               engine::Text*& valueText) {
    engine::GameObject& offer =
        UiFactory::CreateImage(window, name, {0.5f, 0.5f}, OfferPosition(slot), OfferSize, OfferColor).GameObject();
    valueText = &UiFactory::CreateText(offer, "ValuePurchaseText", "", {0.5f, 1.0f}, {0.0f, -45.0f}, {380.0f, 60.0f}, 40.0f);
    UiFactory::CreateImage(offer, "Icon", {0.5f, 0.5f}, {0.0f, 5.0f}, {64.0f, 64.0f}, Color::White()).SetSprite(Icon(iconColor));
    return offer;
}

void BuildDiamondsByAdsOffer(engine::GameObject& window, const ShopConfig::DiamondsByAdsOffer& config) {
    engine::Text* valueText = nullptr;
    engine::GameObject& offer = BuildOffer(window, "BuyDiamondsByAdsPanel", 0, DiamondColor, valueText);
    auto& panel = offer.AddComponent<BuyDiamondsByAdsPanelView>();
    panel.ValuePurchase = config.ValuePurchase;
    panel.ValuePurchaseText = valueText;
    engine::Button& button = UiFactory::CreateButton(offer, "BuyButton", "WATCH AD", {0.5f, 0.0f}, {0.0f, 55.0f},
                                                     {300.0f, 80.0f}, StartColor);
    button.OnClick.Add(&panel, &BuyDiamondsByAdsPanelView::BuyButtonDown);
    panel.BuyButtonObject = &button.GameObject();
    panel.TimerText = &UiFactory::CreateText(offer, "TimerText", "", {0.5f, 0.0f}, {0.0f, 55.0f}, {300.0f, 80.0f}, 44.0f);
    panel.TimerText->SetEnabled(false);
}

void BuildGoldByDiamondsOffer(engine::GameObject& window, std::size_t slot, const ShopConfig::GoldByDiamondsOffer& config) {
    engine::Text* valueText = nullptr;
    engine::GameObject& offer =
        BuildOffer(window, "BuyGoldByDiamondsPanel" + std::to_string(slot), slot, GoldColor, valueText);
    auto& panel = offer.AddComponent<BuyGoldByDiamondsPanelVew>();
    panel.ValuePurchase = config.ValuePurchase;
    panel.CostBuyValue = config.CostBuyValue;
    panel.ValuePurchaseText = valueText;
    engine::Button& button =
        UiFactory::CreateButton(offer, "BuyButton", "", {0.5f, 0.0f}, {0.0f, 55.0f}, {300.0f, 80.0f}, ButtonColor);
    button.OnClick.Add(&panel, &BuyGoldByDiamondsPanelVew::BuyButtonDown);
    // The price and a diamond beside it, in place of the button's own label.
    engine::GameObject& label = *button.GameObject().Find("Label");
    panel.CostBuyText = label.GetComponent<engine::Text>();
    label.GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {-30.0f, 0.0f}, {160.0f, 80.0f});
    panel.CostBuyText->SetAlignment(engine::TextAlignment::Right);
    UiFactory::CreateImage(button.GameObject(), "DiamondIcon", {0.5f, 0.5f}, {80.0f, 0.0f}, {44.0f, 44.0f}, Color::White())
        .SetSprite(Icon(DiamondColor));
}

NoticePanelView& BuildNotice(engine::GameObject& window) {
    engine::GameObject& notice = UiFactory::CreateImage(window, "NoticePanel", {0.5f, 0.0f}, {0.0f, -70.0f},
                                                        {560.0f, 100.0f}, StartColor)
                                     .GameObject();
    auto& view = notice.AddComponent<NoticePanelView>();
    UiFactory::CreateText(notice, "Title", "PURCHASED:", {0.0f, 0.5f}, {150.0f, 0.0f}, {260.0f, 80.0f}, 40.0f)
        .SetColor(Color::Black());
    engine::GameObject& amount = UiFactory::CreateRect(notice, "ResourcePanel", {1.0f, 0.5f}, {-140.0f, 0.0f}, {260.0f, 80.0f});
    view.ResourcePanelObject = &amount;
    view.ResourceCountText =
        &UiFactory::CreateText(amount, "ResourceCountText", "", {0.0f, 0.5f}, {80.0f, 0.0f}, {160.0f, 80.0f}, 44.0f,
                               engine::TextAlignment::Right);
    view.ResourceCountText->SetColor(Color::Black());
    view.GoldImage = &UiFactory::CreateImage(amount, "GoldImage", {1.0f, 0.5f}, {-40.0f, 0.0f}, {56.0f, 56.0f}, Color::White());
    view.GoldImage->SetSprite(Icon(GoldColor));
    view.DiamondImage =
        &UiFactory::CreateImage(amount, "DiamondImage", {1.0f, 0.5f}, {-40.0f, 0.0f}, {56.0f, 56.0f}, Color::White());
    view.DiamondImage->SetSprite(Icon(DiamondColor));
    notice.SetActive(false);
    return view;
}

}  // namespace

ShopWindowView& BuildShopWindow(engine::GameObject& canvas, const ShopConfig& config,
                                NoEnoughResourcesWindowView& noEnoughResourcesWindowView, engine::Button* shopButton) {
    engine::GameObject& root = UiFactory::CreateRect(canvas, "ShopWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    root.GetComponent<engine::RectTransform>()->Stretch();
    auto& view = root.AddComponent<ShopWindowView>();
    if (shopButton) view.ExclamationPointObject = shopButton->GameObject().Find(MarkerName);

    // A dim backdrop over the whole screen takes the presses meant for the screen below.
    engine::Image& backdrop = UiFactory::CreateImage(root, "Window", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                                     Color{0.0f, 0.0f, 0.0f, 0.6f});
    backdrop.GameObject().GetComponent<engine::RectTransform>()->Stretch();
    view.Window = &backdrop.GameObject();
    engine::GameObject& window =
        UiFactory::CreateImage(*view.Window, "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 760.0f}, OpaquePanelColor).GameObject();
    UiFactory::CreateText(window, "Title", "SHOP", {0.5f, 1.0f}, {0.0f, -60.0f}, {600.0f, 80.0f}, 60.0f);
    UiFactory::CreateButton(window, "CloseButton", "X", {1.0f, 1.0f}, {-60.0f, -60.0f}, {80.0f, 80.0f}, ButtonColor)
        .OnClick.Add(&view, &ShopWindowView::Hide);

    BuildDiamondsByAdsOffer(window, config.DiamondsByAds);
    for (std::size_t i = 0; i < config.GoldByDiamonds.size() && i < ShopConfig::MaxGoldByDiamondsOffers; ++i)
        BuildGoldByDiamondsOffer(window, i + 1, config.GoldByDiamonds[i]);
    view.NoticePanelView = &BuildNotice(window);
    view.Window->SetActive(false);
    noEnoughResourcesWindowView.ShowShopWindow = [&view] { view.Show(); };
    return view;
}

engine::Button& BuildShopButton(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position) {
    engine::Button& button = UiFactory::CreateButton(parent, "ShopButton", "SHOP", anchor, position, {240.0f, 80.0f}, GoldColor);
    engine::Image& marker = UiFactory::CreateImage(button.GameObject(), MarkerName, {1.0f, 1.0f}, {-6.0f, -6.0f},
                                                   {44.0f, 44.0f}, MarkerColor);
    UiFactory::CreateText(marker.GameObject(), "Label", "!", {0.5f, 0.5f}, {0.0f, 0.0f}, {44.0f, 44.0f}, 36.0f);
    marker.GameObject().SetActive(false);
    return button;
}

}  // namespace ShopPanels
