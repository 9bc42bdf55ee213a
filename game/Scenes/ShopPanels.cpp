// The shop window: the advert offer and the gold offers in a grid, the notice, the close button.
#include "Scenes/ShopPanels.h"

#include <string>

#include "Configs/GeneralSettingsConfig.h"
#include "Scenes/UiFactory.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/Shop/BuyDiamondsByAdsPanelView.h"
#include "UI/Shop/BuyGoldByDiamondsPanelVew.h"
#include "UI/Shop/NoticePanelView.h"
#include "UI/Shop/ShopWindowView.h"
#include "engine/GameObject.h"

namespace ShopPanels {

using engine::Color;
using engine::Vector2;

namespace {

// Builds the shop window with its offers and notice, and the shop button with its marker. Amounts
// and prices come from the general settings and are handed to a panel component on each offer,
// which also takes the offer's button press. The shop button is built first, since the window
// looks up the marker on it and gives it to ShopWindowView. The not-enough window must exist by
// then too, because its link to the shop is set here.
constexpr Vector2 WindowSize{880.0f, 800.0f};  // its shadow, 90 wider, fits an upright phone
// With centres at -205 and 205, offers 390 wide leave 20 between the columns and reach 400 to
// either side, inside the window's half width of 440. The rows, centred at 160 and -165, leave 25
// between them. A change of this size needs new slot positions.
constexpr Vector2 OfferSize{390.0f, 300.0f};
constexpr Vector2 BuyButtonSize{320.0f, 96.0f};
// Shared by the code that creates the marker and the code that finds it again, so the two cannot
// drift apart.
constexpr const char* MarkerName = "ExclamationPoint";

// Slot i of the two-by-two grid in the window's body, the advert offer first.
Vector2 OfferPosition(std::size_t i) { return {i % 2 == 0 ? -205.0f : 205.0f, i < 2 ? 160.0f : -165.0f}; }

// Makes the part common to both kinds of offer. The amount's text comes back through valueText,
// because the panel component that needs it differs by kind and is added by the caller.
engine::GameObject& BuildOffer(engine::GameObject& body, const std::string& name, std::size_t slot, UiIcon currency,
                               engine::Text*& valueText) {
    engine::GameObject& offer =
        UiFactory::CreatePanel(body, name, {0.5f, 0.5f}, OfferPosition(slot), OfferSize, Palette::PanelInset).GameObject();
    valueText = &UiFactory::CreateText(offer, "ValuePurchaseText", "", {0.5f, 1.0f}, {0.0f, -50.0f}, {360.0f, 64.0f},
                                       TextSize::Large);
    valueText->SetShrinkToFit(true);
    UiFactory::CreateIcon(offer, "Icon", currency, {0.5f, 0.5f}, {0.0f, 10.0f}, 84.0f);
    return offer;
}

// A buy button labelled with a price and the icon of the currency paid.
engine::Button& PriceButton(engine::GameObject& parent, UiIcon currency, engine::Text*& priceText) {
    // The offset is 20 + 96 / 2 = 68, which puts the button's lower edge 20 above the offer's. The
    // advert offer's button and timer use the same sum.
    engine::Button& button = UiFactory::CreateIconButton(parent, "BuyButton", currency, "0", {0.5f, 0.0f},
                                                         {0.0f, 20.0f + BuyButtonSize.y * 0.5f}, BuyButtonSize,
                                                         Palette::Neutral);
    // Relies on the button's text being a child named "Label"; the result is used without a null
    // check, so the name must match what UiFactory gives it.
    priceText = button.GameObject().Find("Label")->GetComponent<engine::Text>();
    return button;
}

void BuildDiamondsByAdsOffer(engine::GameObject& body, const GeneralSettingsConfig::DiamondsByAdsOffer& config) {
    engine::Text* valueText = nullptr;
    engine::GameObject& offer = BuildOffer(body, "BuyDiamondsByAdsPanel", 0, UiIcon::Diamond, valueText);
    auto& panel = offer.AddComponent<BuyDiamondsByAdsPanelView>();
    panel.ValuePurchase = config.ValuePurchase;
    panel.ValuePurchaseText = valueText;
    engine::Button& button = UiFactory::CreateIconButton(offer, "BuyButton", UiIcon::Advert, "WATCH", {0.5f, 0.0f},
                                                         {0.0f, 20.0f + BuyButtonSize.y * 0.5f}, BuyButtonSize,
                                                         Palette::Go);
    button.OnClick.Add(&panel, &BuyDiamondsByAdsPanelView::BuyButtonDown);
    panel.BuyButtonObject = &button.GameObject();
    // The timer takes the button's exact place and size. It starts disabled, so the offer opens
    // with the button showing, and the view has both to switch between.
    panel.TimerText = &UiFactory::CreateText(offer, "TimerText", "", {0.5f, 0.0f}, {0.0f, 20.0f + BuyButtonSize.y * 0.5f},
                                             BuyButtonSize, TextSize::Large);
    panel.TimerText->SetColor(Palette::TextMuted);
    panel.TimerText->SetEnabled(false);
}

void BuildGoldByDiamondsOffer(engine::GameObject& body, std::size_t slot,
                              const GeneralSettingsConfig::GoldByDiamondsOffer& config) {
    engine::Text* valueText = nullptr;
    engine::GameObject& offer =
        BuildOffer(body, "BuyGoldByDiamondsPanel" + std::to_string(slot), slot, UiIcon::Gold, valueText);
    auto& panel = offer.AddComponent<BuyGoldByDiamondsPanelVew>();
    panel.ValuePurchase = config.ValuePurchase;
    panel.CostBuyValue = config.CostBuyValue;
    panel.ValuePurchaseText = valueText;
    // PriceButton writes the price text straight into the panel's field through its reference
    // parameter, so the panel has to exist before this call.
    PriceButton(offer, UiIcon::Diamond, panel.CostBuyText).OnClick.Add(&panel, &BuyGoldByDiamondsPanelVew::BuyButtonDown);
}

// Just below the window's frame, so it covers none of the offers.
NoticePanelView& BuildNotice(engine::GameObject& window) {
    constexpr Vector2 size{560.0f, 100.0f};
    // The offset is -400 - 20 - 50 = -470, so the notice's upper edge is at -420, which is 20
    // below the window's edge at -400.
    engine::GameObject& notice =
        UiFactory::CreatePanel(window, "NoticePanel", {0.5f, 0.5f}, {0.0f, -WindowSize.y * 0.5f - 20.0f - size.y * 0.5f},
                               size, Palette::Go)
            .GameObject();
    auto& view = notice.AddComponent<NoticePanelView>();
    UiFactory::CreateText(notice, "Title", "PURCHASED", {0.0f, 0.5f}, {160.0f, 0.0f}, {280.0f, 80.0f}, TextSize::Body)
        .SetColor(Palette::TextOn(Palette::Go));
    // Of the 260 width, the count takes 0 to 170 and the icon 190 to 250. The right-aligned number
    // therefore stays next to its icon whatever its length.
    engine::GameObject& amount = UiFactory::CreateRect(notice, "ResourcePanel", {1.0f, 0.5f}, {-140.0f, 0.0f}, {260.0f, 80.0f});
    view.ResourcePanelObject = &amount;
    view.ResourceCountText = &UiFactory::CreateText(amount, "ResourceCountText", "", {0.0f, 0.5f}, {85.0f, 0.0f},
                                                    {170.0f, 80.0f}, TextSize::Large, engine::TextAlignment::Right);
    view.ResourceCountText->SetColor(Palette::TextOn(Palette::Go));
    view.ResourceCountText->SetShrinkToFit(true);
    // The gold and diamond icons lie on the same spot, so the view has to show one and hide the
    // other.
    view.GoldImage = &UiFactory::CreateIcon(amount, "GoldImage", UiIcon::Gold, {1.0f, 0.5f}, {-40.0f, 0.0f}, 60.0f);
    view.DiamondImage = &UiFactory::CreateIcon(amount, "DiamondImage", UiIcon::Diamond, {1.0f, 0.5f}, {-40.0f, 0.0f}, 60.0f);
    notice.SetActive(false);
    return view;
}

}  // namespace

engine::Button& BuildShopButton(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position) {
    engine::Button& button =
        UiFactory::CreateIconButton(parent, "ShopButton", UiIcon::Shop, "SHOP", anchor, position, {240.0f, 90.0f}, Palette::Gold);
    constexpr float markerSize = 48.0f;
    engine::Image& marker = UiFactory::CreateImage(button.GameObject(), MarkerName, {1.0f, 1.0f}, {-8.0f, -8.0f},
                                                   {markerSize, markerSize}, Palette::Danger);
    marker.SetSprite(KitArt::Knob());
    // The marker overlaps the button's corner; as a raycast target it would take the presses made
    // there.
    marker.SetRaycastTarget(false);
    UiFactory::CreateText(marker.GameObject(), "Label", "!", {0.5f, 0.5f}, {0.0f, 0.0f}, {markerSize, markerSize},
                          TextSize::Body);
    marker.GameObject().SetActive(false);
    return button;
}

ShopWindowView& BuildShopWindow(engine::GameObject& canvas, const GeneralSettingsConfig& config,
                                NoEnoughResourcesWindowView& noEnoughResourcesWindowView, engine::Button* shopButton) {
    engine::GameObject& root = UiFactory::CreateRect(canvas, "ShopWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    // The zero size above is only a start: stretching makes the root fill the canvas. The view
    // sits on this root, which stays active, while the window below it is opened and closed.
    root.GetComponent<engine::RectTransform>()->Stretch();
    auto& view = root.AddComponent<ShopWindowView>();
    // Without a shop button the marker field is left as it was, so the view has to cope with
    // having no marker.
    if (shopButton) view.ExclamationPointObject = shopButton->GameObject().Find(MarkerName);

    const UiFactory::Window window = UiFactory::CreateWindow(root, "Window", "SHOP", WindowSize, true);
    view.Window = &window.Root;
    window.CloseButton->OnClick.Add(&view, &ShopWindowView::Hide);
    BuildDiamondsByAdsOffer(window.Body, config.DiamondsByAds);
    // Gold offers start at slot 1, as the advert has slot 0. The grid has four places: a fourth
    // gold offer would get slot 4, whose position is the same as slot 2, so the limit must not go
    // above three. Further entries in the settings are skipped.
    for (std::size_t i = 0; i < config.GoldByDiamonds.size() && i < GeneralSettingsConfig::MaxGoldByDiamondsOffers; ++i)
        BuildGoldByDiamondsOffer(window.Body, i + 1, config.GoldByDiamonds[i]);
    // As a child of the window, the notice also disappears when the window is closed.
    view.NoticePanelView = &BuildNotice(window.Root);
    window.Root.SetActive(false);
    // The captured reference is to the component itself and not to a local copy, so the call works
    // after this function returns, for as long as the shop view exists.
    noEnoughResourcesWindowView.ShowShopWindow = [&view] { view.Show(); };
    return view;
}

}  // namespace ShopPanels
