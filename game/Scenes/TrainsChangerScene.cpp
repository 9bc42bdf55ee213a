// The garage scene: the train on its display track, the arrows, the parameter rows, the purchase
// area, the shop and the way back, laid out on the 1920x1080 reference canvas.
#include <string>

#include "App/GameContent.h"
#include "Scenes/GameScenes.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/ShopPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/TrainsChanger/BuyCarriageButtonView.h"
#include "UI/TrainsChanger/BuyCarriageWithAdsButtonView.h"
#include "UI/TrainsChanger/BuyTrainButtonView.h"
#include "UI/TrainsChanger/ChangingTrainView.h"
#include "UI/TrainsChanger/TrainInfoView.h"
#include "UI/TrainsChanger/TrainParameterInfoView.h"
#include "UI/TrainsChanger/TrainsChangerView.h"
#include "UI/TrainsChanger/UpdatingTrainView.h"
#include "UI/UIAdsView.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Scene.h"

namespace GameScenes {

using namespace SharedPanels;
using engine::Color;
using engine::Vector2;

namespace {

constexpr Color InsetColor{0.18f, 0.21f, 0.27f, 1.0f};
constexpr Color SelectedColor{0.45f, 0.9f, 0.5f};
constexpr float RowHeight = 84.0f;

engine::Image& CurrencyIcon(engine::GameObject& parent, const std::string& name, Color color, Vector2 anchor,
                            Vector2 position, float size) {
    engine::Image& icon = UiFactory::CreateImage(parent, name, anchor, position, {size, size}, Color::White());
    icon.SetSprite(Icon(color));
    return icon;
}

// A button whose label is a price with the currency's icon after it.
engine::Button& PriceButton(engine::GameObject& parent, const std::string& name, Vector2 anchor, Vector2 position,
                            Vector2 size, Color color, Color currency, engine::Text*& priceText) {
    engine::Button& button = UiFactory::CreateButton(parent, name, "", anchor, position, size, color);
    engine::GameObject& label = *button.GameObject().Find("Label");
    label.GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {-30.0f, 0.0f}, {size.x - 120.0f, size.y});
    priceText = label.GetComponent<engine::Text>();
    priceText->SetAlignment(engine::TextAlignment::Right);
    CurrencyIcon(button.GameObject(), "Icon", currency, {1.0f, 0.5f}, {-50.0f, 0.0f}, size.y * 0.5f);
    return button;
}

TrainParameterInfoView& BuildRow(engine::GameObject& rows, TrainsChangerView& screen, const std::string& name,
                                 const std::string& title, TrainParameterType type, int index, bool upgradable) {
    engine::GameObject& row = UiFactory::CreateImage(rows, name, {0.0f, 1.0f}, {440.0f, -60.0f - RowHeight * 1.1f * index},
                                                     {860.0f, RowHeight}, InsetColor)
                                  .GameObject();
    auto& view = row.AddComponent<TrainParameterInfoView>();
    view.Title = title;
    view.TrainParameterType = type;
    view.TrainsChangerView = &screen;
    view.TitleText = &UiFactory::CreateText(row, "TitleText", title + ":", {0.0f, 0.5f}, {160.0f, 0.0f}, {290.0f, 60.0f},
                                            32.0f, engine::TextAlignment::Left);
    view.CustomValueText = &UiFactory::CreateText(row, "ValueText", "", {0.0f, 0.5f}, {365.0f, 0.0f}, {110.0f, 60.0f},
                                                  34.0f, engine::TextAlignment::Right);

    // A read-only bar: the player moves nothing here, so it keeps its colours.
    engine::GameObject& track = UiFactory::CreateImage(row, "Slider", {0.0f, 0.5f}, {540.0f, 0.0f}, {200.0f, 20.0f},
                                                       Color{0.08f, 0.09f, 0.12f})
                                    .GameObject();
    engine::Image& fill = UiFactory::CreateImage(track, "Fill", {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, GoldColor);
    auto& slider = track.AddComponent<engine::Slider>();
    slider.SetFillRect(fill.GameObject().GetComponent<engine::RectTransform>());
    slider.SetInteractable(false);
    slider.SetTargetGraphic(nullptr);
    view.Slider = &slider;

    if (!upgradable) return view;
    engine::Button& button = UiFactory::CreateButton(row, "UpgradeButton", "", {1.0f, 0.5f}, {-110.0f, 0.0f},
                                                     {200.0f, 68.0f}, StartColor);
    button.OnClick.Add(&view, &TrainParameterInfoView::UpgradeTrainParameterButtonDown);
    view.UpgradeButton = &button;
    view.UpgradeButtonObject = &button.GameObject();
    engine::GameObject& label = *button.GameObject().Find("Label");
    label.GetComponent<engine::RectTransform>()->Place({0.0f, 0.5f}, {40.0f, 0.0f}, {76.0f, 68.0f});
    view.UpgradeValueText = label.GetComponent<engine::Text>();
    view.UpgradeValueText->SetFontSize(28.0f);
    view.CostInGoldText = &UiFactory::CreateText(button.GameObject(), "CostInGoldText", "", {1.0f, 0.5f}, {-80.0f, 0.0f},
                                                 {90.0f, 68.0f}, 28.0f, engine::TextAlignment::Right);
    view.CostInGoldText->SetColor(Color::Black());
    view.GoldImage = &CurrencyIcon(button.GameObject(), "GoldImage", GoldColor, {1.0f, 0.5f}, {-20.0f, 0.0f}, 30.0f);
    view.MaxText = &UiFactory::CreateText(row, "MaxText", "MAX", {1.0f, 0.5f}, {-110.0f, 0.0f}, {200.0f, 68.0f}, 36.0f);
    view.MaxText->SetColor(GoldColor);
    view.MaxText->SetEnabled(false);
    return view;
}

TrainInfoView& BuildRows(engine::GameObject& panel, TrainsChangerView& screen) {
    engine::GameObject& rows = UiFactory::CreateRect(panel, "TrainInfo", {0.0f, 0.5f}, {470.0f, 0.0f}, {900.0f, 420.0f});
    auto& view = rows.AddComponent<TrainInfoView>();
    view.SpeedInfoView = &BuildRow(rows, screen, "SpeedInfo", "SPEED", TrainParameterType::Speed, 0, true);
    view.IncomeInfoView = &BuildRow(rows, screen, "IncomeInfo", "INCOME", TrainParameterType::Income, 1, false);
    view.AccelerationInfoView =
        &BuildRow(rows, screen, "AccelerationInfo", "ACCELERATION", TrainParameterType::Acceleration, 2, true);
    view.BrakingForceSliderInfoView =
        &BuildRow(rows, screen, "BrakingForceInfo", "BRAKING", TrainParameterType::BrakingForce, 3, true);
    return view;
}

UpdatingTrainView& BuildPurchaseArea(engine::GameObject& canvas, engine::GameObject& panel, TrainsChangerView& screen) {
    engine::GameObject& area = UiFactory::CreateRect(panel, "UpdatingTrain", {1.0f, 0.5f}, {-470.0f, 0.0f}, {900.0f, 420.0f});
    auto& view = area.AddComponent<UpdatingTrainView>();
    view.TrainsChangerView = &screen;

    engine::Text* price = nullptr;
    engine::Button& buyTrain = PriceButton(area, "BuyTrainButton", {0.5f, 1.0f}, {0.0f, -90.0f}, {460.0f, 110.0f},
                                           StartColor, GoldColor, price);
    auto& buyTrainView = buyTrain.GameObject().AddComponent<BuyTrainButtonView>();
    buyTrainView.CostInGoldText = price;
    buyTrainView.UpdatingTrainView = &view;
    buyTrain.OnClick.Add(&buyTrainView, &BuyTrainButtonView::ButtonDown);
    UiFactory::CreateText(buyTrain.GameObject(), "Caption", "BUY", {0.0f, 0.5f}, {90.0f, 0.0f}, {140.0f, 110.0f}, 44.0f)
        .SetColor(Color::Black());
    view.BuyTrainButtonView = &buyTrainView;

    engine::Button& select = UiFactory::CreateButton(area, "SelectTrainButton", "SELECT", {0.5f, 1.0f}, {0.0f, -90.0f},
                                                     {460.0f, 110.0f}, StartColor);
    select.OnClick.Add(&view, &UpdatingTrainView::SelectTrainButtonDown);
    view.SelectTrainButtonObject = &select.GameObject();
    view.TrainSelectedText = &UiFactory::CreateText(area, "TrainSelectedText", "SELECTED", {0.5f, 1.0f}, {0.0f, -90.0f},
                                                    {460.0f, 110.0f}, 52.0f);
    view.TrainSelectedText->SetColor(SelectedColor);

    // The carriage panel: what the next carriage earns and the ways to get it.
    engine::GameObject& carriages =
        UiFactory::CreateImage(area, "BuyCarriagePanel", {0.5f, 0.0f}, {0.0f, 120.0f}, {880.0f, 220.0f}, InsetColor)
            .GameObject();
    view.BuyCarriagePanelObject = &carriages;
    UiFactory::CreateText(carriages, "Caption", "NEXT CARRIAGE EARNS +", {0.5f, 1.0f}, {-180.0f, -45.0f}, {560.0f, 60.0f},
                          36.0f, engine::TextAlignment::Right);
    view.BuyCarriageIncomeGoldCount = &UiFactory::CreateText(carriages, "BuyCarriageIncomeGoldCount", "", {0.5f, 1.0f},
                                                             {140.0f, -45.0f}, {80.0f, 60.0f}, 36.0f,
                                                             engine::TextAlignment::Left);
    CurrencyIcon(carriages, "IncomeGoldIcon", GoldColor, {0.5f, 1.0f}, {205.0f, -45.0f}, 40.0f);
    UiFactory::CreateText(carriages, "PerStation", "PER STOP", {0.5f, 1.0f}, {320.0f, -45.0f}, {180.0f, 60.0f}, 30.0f,
                          engine::TextAlignment::Left);

    const auto carriageButton = [&](const std::string& name, Vector2 position, Color currency) -> BuyCarriageButtonView& {
        engine::Text* cost = nullptr;
        engine::Button& button =
            PriceButton(carriages, name, {0.5f, 0.0f}, position, {360.0f, 100.0f}, ButtonColor, currency, cost);
        auto& buttonView = button.GameObject().AddComponent<BuyCarriageButtonView>();
        buttonView.CostText = cost;
        buttonView.UpdatingTrainView = &view;
        button.OnClick.Add(&buttonView, &BuyCarriageButtonView::ButtonDown);
        return buttonView;
    };
    view.BuyCarriageByGoldButtonView = &carriageButton("BuyCarriageByGoldButton", {-200.0f, 70.0f}, GoldColor);
    view.BuyCarriageByDiamondsButtonView = &carriageButton("BuyCarriageByDiamondsButton", {0.0f, 70.0f}, DiamondColor);
    engine::Button& advert = UiFactory::CreateButton(carriages, "BuyCarriageWithAdsButton", "WATCH AD", {0.5f, 0.0f},
                                                     {200.0f, 70.0f}, {360.0f, 100.0f}, StartColor);
    auto& advertView = advert.GameObject().AddComponent<BuyCarriageWithAdsButtonView>();
    advertView.TrainsChangerView = &screen;
    advert.OnClick.Add(&advertView, &BuyCarriageWithAdsButtonView::BuyCarriage);
    view.BuyCarriageWithAdsButtonView = &advertView;

    // Where the price would be: what it takes to unlock a train not yet for sale.
    view.OpenNMoreLocationsToUnlockText = &UiFactory::CreateText(area, "OpenNMoreLocationsToUnlockText", "",
                                                                 {0.5f, 0.5f}, {0.0f, 20.0f}, {860.0f, 200.0f}, 48.0f);
    // Over the train: the lock of a train not bought.
    view.LockImage = &UiFactory::CreateImage(canvas, "LockImage", {0.5f, 0.5f}, {0.0f, 250.0f}, {140.0f, 140.0f},
                                             Color{0.95f, 0.95f, 0.95f, 0.9f});
    return view;
}

ChangingTrainView& BuildArrows(engine::GameObject& canvas, TrainsChangerView& screen) {
    engine::GameObject& arrows = UiFactory::CreateRect(canvas, "ChangingTrain", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    arrows.GetComponent<engine::RectTransform>()->Stretch();
    auto& view = arrows.AddComponent<ChangingTrainView>();
    view.TrainsChangerView = &screen;
    engine::Button& previous = UiFactory::CreateButton(arrows, "ShowPreviousTrainButton", "<", {0.0f, 0.5f},
                                                       {120.0f, 180.0f}, {140.0f, 200.0f}, ButtonColor);
    previous.OnClick.Add(&view, &ChangingTrainView::ShowPreviousTrainButtonDown);
    view.ShowPreviousTrainButtonObject = &previous.GameObject();
    engine::Button& next = UiFactory::CreateButton(arrows, "ShowNextTrainButton", ">", {1.0f, 0.5f}, {-120.0f, 180.0f},
                                                   {140.0f, 200.0f}, ButtonColor);
    next.OnClick.Add(&view, &ChangingTrainView::ShowNextTrainButtonDown);
    view.ShowNextTrainButtonObject = &next.GameObject();
    return view;
}

void BuildStage(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.CreateGameObject("GarageCamera");
    cameraObject.Transform().SetPosition({0.0f, 6.0f, -22.0f});
    cameraObject.Transform().LookAt(engine::Vector3{0.0f, 1.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.ClearColor = {0.11f, 0.14f, 0.2f};
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetEulerAngles({45.0f, 30.0f, 0.0f});
    sun.AddComponent<engine::Light>();
}

}  // namespace

void BuildTrainsChanger(engine::Scene& scene, const GameContent& content) {
    BuildStage(scene);
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "TrainsChanger");
    engine::GameObject& root = canvas.GameObject();
    auto& screen = root.AddComponent<TrainsChangerView>();

    screen.ChangingTrainView = &BuildArrows(root, screen);
    engine::GameObject& panel =
        UiFactory::CreateImage(root, "TrainPanel", {0.5f, 0.0f}, {0.0f, 250.0f}, {1880.0f, 460.0f}, PanelColor).GameObject();
    screen.TrainInfoView = &BuildRows(panel, screen);
    screen.UpdatingTrainView = &BuildPurchaseArea(root, panel, screen);

    UiFactory::CreateButton(root, "BackButton", "BACK", {0.0f, 1.0f}, {150.0f, -60.0f}, {240.0f, 80.0f}, ButtonColor)
        .OnClick.Add(&screen, &TrainsChangerView::BackToMainMenu);
    engine::Button& shopButton = ShopPanels::BuildShopButton(root, {0.0f, 1.0f}, {420.0f, -60.0f});
    shopButton.OnClick.Add(&screen, &TrainsChangerView::ShopButtonDown);
    screen.ResourcesPanelView = &BuildResourcesPanel(root);

    screen.NoEnoughResourcesWindowView = &BuildNoEnoughWindow(root);
    screen.ShopWindowView = &ShopPanels::BuildShopWindow(root, content.Configs.Shop, *screen.NoEnoughResourcesWindowView,
                                                         &shopButton);
    screen.AdsView = &UIAdsView::Build(root);
}

}  // namespace GameScenes
