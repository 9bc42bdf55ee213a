// The garage scene: the train on its display track, the arrows, the parameter rows, the purchase
// area, the shop and the way back, laid out on the 1920x1080 reference canvas.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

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
#include "UI/TrainsChanger/TrainLocationView.h"
#include "UI/TrainsChanger/TrainParameterInfoView.h"
#include "UI/TrainsChanger/TrainsChangerLayout.h"
#include "UI/TrainsChanger/TrainsChangerView.h"
#include "UI/TrainsChanger/UpdatingTrainView.h"
#include "UI/UIAdsView.h"
#include "Trains/TrainLookConfig.h"
#include "Utils/CameraWidthFitter.h"
#include "World/WayPointView.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/Material.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"

namespace GameScenes {

using SharedPanels::BuildNoEnoughWindow;
using SharedPanels::BuildResourcesPanel;
using engine::Color;
using engine::Vector2;

namespace {

// Builds the garage: first a 3D stage with a camera, a light and a curved track, then the canvas
// with its panels, buttons and windows. TrainsChangerView is the hub: the builders receive it,
// link their views back to it, and it stores the views they return. TrainsChangerLayout is handed
// the camera, the canvas and the transforms it has to arrange, so several pieces are created with
// no size of their own. One set of track constants places the drawn rails, the way points and the
// head carriage, which keeps them in line.
constexpr float RowHeight = 88.0f;
constexpr engine::Color RowColor{0.0f, 0.0f, 0.0f, 0.2f};  // darker than the panel, so the bars' tracks show
constexpr engine::Vector2 RowSize{860.0f, RowHeight};

// A label placed in a button with the currency's icon after it: a price.
engine::Text& PriceLabel(engine::GameObject& button, UiIcon currency, Vector2 size) {
    // The button must already have its "Label" child, which is there even when it was created with
    // an empty text.
    engine::GameObject& label = *button.Find("Label");
    // For a 480 by 110 button the label is 480 - 143 = 337 wide and shifted left by 38.5. That
    // leaves 33 free on the left and 110 on the right, where the 55 wide icon stands with 22
    // before it and 33 after it. All parts scale with the height, so other button sizes keep these
    // proportions.
    label.GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {-size.y * 0.35f, 0.0f}, {size.x - size.y * 1.3f, size.y});
    engine::Text& text = *label.GetComponent<engine::Text>();
    text.SetAlignment(engine::TextAlignment::Right);
    UiFactory::CreateIcon(button, "Icon", currency, {1.0f, 0.5f}, {-size.y * 0.55f, 0.0f}, size.y * 0.5f);
    return text;
}

TrainParameterInfoView& BuildRow(engine::GameObject& rows, TrainsChangerView& screen, const std::string& name,
                                 const std::string& title, TrainParameterType type, int index, bool upgradable) {
    // Rows are 100 apart, their height of 88 plus 12 between them. Indices 0 to 3 give centres at
    // -70, -170, -270 and -370 from the panel's top.
    engine::GameObject& row = UiFactory::CreatePanel(rows, name, {0.5f, 1.0f}, {0.0f, -70.0f - (RowHeight + 12.0f) * index},
                                                     RowSize, RowColor)
                                  .GameObject();
    auto& view = row.AddComponent<TrainParameterInfoView>();
    // The view keeps the title without the colon that the visible text gets.
    view.Title = title;
    view.TrainParameterType = type;
    view.TrainsChangerView = &screen;
    // Columns along the 860 wide row: the title covers 20 to 310, the value 315 to 435, and the
    // bar begins at 450. Widening one means moving those after it.
    view.TitleText = &UiFactory::CreateText(row, "TitleText", title + ":", {0.0f, 0.5f}, {165.0f, 0.0f}, {290.0f, 60.0f},
                                            TextSize::Small, engine::TextAlignment::Left);
    view.TitleText->SetColor(Palette::TextMuted);
    view.TitleText->SetShrinkToFit(true);
    view.CustomValueText = &UiFactory::CreateText(row, "ValueText", "", {0.0f, 0.5f}, {375.0f, 0.0f}, {120.0f, 60.0f},
                                                  TextSize::Body, engine::TextAlignment::Right);
    view.CustomValueText->SetShrinkToFit(true);

    // The bar shows the value against the fleet's best; the player moves nothing here.
    engine::Slider& bar = UiFactory::CreateSlider(row, "Slider", {0.0f, 0.5f}, {550.0f, 0.0f}, {200.0f, 36.0f}, Palette::Gold);
    bar.SetInteractable(false);
    // The slider's target graphic is hidden too, as there is nothing to drag; a slider may have
    // none, hence the check.
    if (bar.TargetGraphic()) bar.TargetGraphic()->SetEnabled(false);
    view.Slider = &bar;

    // A row that cannot be upgraded ends here, so its button, cost and MAX fields are never set
    // and the view must not count on them.
    if (!upgradable) return view;
    constexpr Vector2 buttonSize{200.0f, 72.0f};
    engine::Button& button =
        UiFactory::CreateButton(row, "UpgradeButton", "", {1.0f, 0.5f}, {-112.0f, 0.0f}, buttonSize, Palette::Go);
    button.OnClick.Add(&view, &TrainParameterInfoView::UpgradeTrainParameterButtonDown);
    view.UpgradeButton = &button;
    view.UpgradeButtonObject = &button.GameObject();
    // The gain on the left, the price with its gold on the right.
    engine::GameObject& gain = *button.GameObject().Find("Label");
    // The button's own label is reused for the gain: moved from the middle to the left end, 5 to
    // 85 of the 200 width. The cost, aligned right, ends at 158, just before the coin that starts
    // at 162.
    gain.GetComponent<engine::RectTransform>()->Place({0.0f, 0.5f}, {45.0f, 0.0f}, {80.0f, buttonSize.y});
    view.UpgradeValueText = gain.GetComponent<engine::Text>();
    view.UpgradeValueText->SetFontSize(TextSize::Small);
    view.CostInGoldText = &UiFactory::CreateText(button.GameObject(), "CostInGoldText", "", {1.0f, 0.5f}, {-82.0f, 0.0f},
                                                 {80.0f, buttonSize.y}, TextSize::Small, engine::TextAlignment::Right);
    view.CostInGoldText->SetColor(Palette::TextOn(Palette::Go));
    view.CostInGoldText->SetShrinkToFit(true);
    view.GoldImage = &UiFactory::CreateIcon(button.GameObject(), "GoldImage", UiIcon::Gold, {1.0f, 0.5f}, {-22.0f, 0.0f}, 32.0f);
    // MAX has the button's place and size but belongs to the row, so it can still show when the
    // button's object is switched off. It starts disabled.
    view.MaxText = &UiFactory::CreateText(row, "MaxText", "MAX", {1.0f, 0.5f}, {-112.0f, 0.0f}, buttonSize, TextSize::Large);
    view.MaxText->SetColor(Palette::Gold);
    view.MaxText->SetEnabled(false);
    return view;
}

// Creates the four rows from top to bottom and stores each in the field that the info view reads.
// The rows also get the screen, which their upgrade presses go through.
TrainInfoView& BuildRows(engine::GameObject& canvas, TrainsChangerView& screen) {
    engine::GameObject& rows = UiFactory::CreatePanel(canvas, "TrainInfo", {0.5f, 0.0f}, {0.0f, 0.0f},
                                                      TrainsChangerLayout::PanelSize)
                                   .GameObject();
    auto& view = rows.AddComponent<TrainInfoView>();
    view.SpeedInfoView = &BuildRow(rows, screen, "SpeedInfo", "SPEED", TrainParameterType::Speed, 0, true);
    // Income is the one row built without an upgrade button; carriages, bought in the other panel,
    // are what add to it.
    view.IncomeInfoView = &BuildRow(rows, screen, "IncomeInfo", "INCOME", TrainParameterType::Income, 1, false);
    view.AccelerationInfoView =
        &BuildRow(rows, screen, "AccelerationInfo", "ACCELERATION", TrainParameterType::Acceleration, 2, true);
    view.BrakingForceSliderInfoView =
        &BuildRow(rows, screen, "BrakingForceInfo", "BRAKING", TrainParameterType::BrakingForce, 3, true);
    return view;
}

void BuildCarriagePanel(engine::GameObject& area, UpdatingTrainView& view, TrainsChangerView& screen) {
    // Centred 140 above the area's bottom and 240 tall, the panel covers 20 to 260, which leaves
    // the upper part to the buy and select buttons.
    engine::GameObject& carriages = UiFactory::CreatePanel(area, "BuyCarriagePanel", {0.5f, 0.0f}, {0.0f, 140.0f},
                                                           {860.0f, 240.0f}, Palette::PanelInset)
                                        .GameObject();
    view.BuyCarriagePanelObject = &carriages;
    // "NEXT CARRIAGE EARNS +15 (gold) PER STOP"
    UiFactory::CreateText(carriages, "Caption", "NEXT CARRIAGE EARNS +", {0.5f, 1.0f}, {-170.0f, -50.0f}, {480.0f, 60.0f},
                          TextSize::Body, engine::TextAlignment::Right)
        .SetShrinkToFit(true);
    // The sentence is made of pieces so that the number can change alone. The caption ends at 70,
    // where this text begins, so the plus sign and the number read as one. The coin then covers
    // 153 to 197, and the last words start at 205.
    view.BuyCarriageIncomeGoldCount = &UiFactory::CreateText(carriages, "BuyCarriageIncomeGoldCount", "", {0.5f, 1.0f},
                                                             {110.0f, -50.0f}, {80.0f, 60.0f}, TextSize::Body,
                                                             engine::TextAlignment::Left);
    view.BuyCarriageIncomeGoldCount->SetShrinkToFit(true);
    UiFactory::CreateIcon(carriages, "IncomeGoldIcon", UiIcon::Gold, {0.5f, 1.0f}, {175.0f, -50.0f}, 44.0f);
    UiFactory::CreateText(carriages, "PerStop", "PER STOP", {0.5f, 1.0f}, {300.0f, -50.0f}, {190.0f, 60.0f},
                          TextSize::Body, engine::TextAlignment::Left)
        .SetShrinkToFit(true);

    constexpr Vector2 buttonSize{380.0f, KitMetrics::ButtonHeight};
    // Makes the two buttons that are paid with a currency, alike but for name, place and icon.
    // Capturing by reference is fine because the lambda is used only inside this function, while
    // the handlers are bound to the component and not to it.
    const auto carriageButton = [&](const std::string& name, float x, UiIcon currency) -> BuyCarriageButtonView& {
        engine::Button& button =
            UiFactory::CreateButton(carriages, name, "", {0.5f, 0.0f}, {x, 80.0f}, buttonSize, Palette::Neutral);
        auto& buttonView = button.GameObject().AddComponent<BuyCarriageButtonView>();
        buttonView.CostText = &PriceLabel(button.GameObject(), currency, buttonSize);
        buttonView.UpdatingTrainView = &view;
        button.OnClick.Add(&buttonView, &BuyCarriageButtonView::ButtonDown);
        return buttonView;
    };
    // At 380 wide, the gold button covers -395 to -15 and the advert button 15 to 395, side by
    // side. The diamond button in the middle covers -190 to 190 and would overlap both, so it
    // needs the other two hidden.
    view.BuyCarriageByGoldButtonView = &carriageButton("BuyCarriageByGoldButton", -205.0f, UiIcon::Gold);
    view.BuyCarriageByDiamondsButtonView = &carriageButton("BuyCarriageByDiamondsButton", 0.0f, UiIcon::Diamond);
    // Built apart from the other two, as its view is of another type and is linked to the screen
    // instead of the purchase view.
    engine::Button& advert = UiFactory::CreateIconButton(carriages, "BuyCarriageWithAdsButton", UiIcon::Advert, "WATCH",
                                                         {0.5f, 0.0f}, {205.0f, 80.0f}, buttonSize, Palette::Go);
    auto& advertView = advert.GameObject().AddComponent<BuyCarriageWithAdsButtonView>();
    advertView.TrainsChangerView = &screen;
    advert.OnClick.Add(&advertView, &BuyCarriageWithAdsButtonView::BuyCarriage);
    view.BuyCarriageWithAdsButtonView = &advertView;
}

UpdatingTrainView& BuildPurchaseArea(engine::GameObject& canvas, engine::GameObject& trainArea, TrainsChangerView& screen) {
    // Has the same size and starting place as the rows' panel; the layout component later receives
    // both transforms to set them apart.
    engine::GameObject& area = UiFactory::CreatePanel(canvas, "UpdatingTrain", {0.5f, 0.0f}, {0.0f, 0.0f},
                                                      TrainsChangerLayout::PanelSize)
                                   .GameObject();
    auto& view = area.AddComponent<UpdatingTrainView>();
    view.TrainsChangerView = &screen;

    // The buy button, the select button and the SELECTED text share this size and one position, so
    // they are three states of a single spot and the view must show at most one.
    constexpr Vector2 mainSize{480.0f, 110.0f};
    engine::Button& buyTrain =
        UiFactory::CreateButton(area, "BuyTrainButton", "", {0.5f, 1.0f}, {0.0f, -90.0f}, mainSize, Palette::Go);
    auto& buyTrainView = buyTrain.GameObject().AddComponent<BuyTrainButtonView>();
    buyTrainView.CostInGoldText = &PriceLabel(buyTrain.GameObject(), UiIcon::Gold, mainSize);
    buyTrainView.UpdatingTrainView = &view;
    buyTrain.OnClick.Add(&buyTrainView, &BuyTrainButtonView::ButtonDown);
    // The price is right-aligned in its label, which leaves the left end of the button free for
    // this word.
    UiFactory::CreateText(buyTrain.GameObject(), "Caption", "BUY", {0.0f, 0.5f}, {90.0f, 4.0f}, {140.0f, 80.0f},
                          TextSize::Large)
        .SetColor(Palette::TextOn(Palette::Go));
    view.BuyTrainButtonView = &buyTrainView;

    engine::Button& select = UiFactory::CreateIconButton(area, "SelectTrainButton", UiIcon::Check, "SELECT", {0.5f, 1.0f},
                                                         {0.0f, -90.0f}, mainSize, Palette::Action);
    select.OnClick.Add(&view, &UpdatingTrainView::SelectTrainButtonDown);
    view.SelectTrainButtonObject = &select.GameObject();
    view.TrainSelectedText = &UiFactory::CreateText(area, "TrainSelectedText", "SELECTED", {0.5f, 1.0f}, {0.0f, -90.0f},
                                                    mainSize, TextSize::Heading);
    view.TrainSelectedText->SetColor(Palette::Go);

    // Needs the purchase view to exist already, since it fills that view's carriage fields and
    // links the buttons back to it.
    BuildCarriagePanel(area, view, screen);

    // Where the price would be: what it takes to unlock a train not yet for sale.
    view.OpenNMoreLocationsToUnlockText = &UiFactory::CreateText(area, "OpenNMoreLocationsToUnlockText", "",
                                                                 {0.5f, 0.5f}, {0.0f, 0.0f}, {820.0f, 200.0f},
                                                                 TextSize::Heading);
    view.OpenNMoreLocationsToUnlockText->SetShrinkToFit(true);
    // Above the train: the lock of a train not bought.
    view.LockImage = &UiFactory::CreateIcon(trainArea, "LockImage", UiIcon::Lock, {0.5f, 1.0f}, {0.0f, -90.0f}, 120.0f);
    return view;
}

ChangingTrainView& BuildArrows(engine::GameObject& trainArea, TrainsChangerView& screen) {
    // The holder starts at zero size and is stretched over the train's area, so the arrows'
    // anchors follow that area's edges when the layout changes it.
    engine::GameObject& arrows = UiFactory::CreateRect(trainArea, "ChangingTrain", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    arrows.GetComponent<engine::RectTransform>()->Stretch();
    auto& view = arrows.AddComponent<ChangingTrainView>();
    view.TrainsChangerView = &screen;
    constexpr Vector2 size{130.0f, 180.0f};
    // Half the arrow's width, 65, is added to the margin so that its outer edge, and not its
    // centre, is one margin from the side.
    const float inset = KitMetrics::Margin + size.x * 0.5f;
    // Low in the train's area, clear of the train also where an upright screen has it across the width.
    constexpr float height = 0.3f;
    engine::Button& previous = UiFactory::CreateIconButton(arrows, "ShowPreviousTrainButton", UiIcon::Back, "",
                                                           {0.0f, height}, {inset, 0.0f}, size, Palette::Neutral);
    previous.OnClick.Add(&view, &ChangingTrainView::ShowPreviousTrainButtonDown);
    view.ShowPreviousTrainButtonObject = &previous.GameObject();
    engine::Button& next = UiFactory::CreateIconButton(arrows, "ShowNextTrainButton", UiIcon::Forward, "", {1.0f, height},
                                                       {-inset, 0.0f}, size, Palette::Neutral);
    next.OnClick.Add(&view, &ChangingTrainView::ShowNextTrainButtonDown);
    view.ShowNextTrainButtonObject = &next.GameObject();
    return view;
}

// The display track: an arc bowing towards the camera, the head carriage at its nearest point and
// the rest of the train curving away behind it. Distances along it run in the direction of travel.
constexpr float TrackRadius = 80.0f;
// With the head at 100, the track has 100 behind it for the carriages and 40 ahead of it.
constexpr float TrackLength = 140.0f;
// Steps of 2 are exact in a float, so loops over the track reach 140 itself and give 71 points.
constexpr float MarkerSpacing = 2.0f;
constexpr float HeadDistance = 100.0f;  // the view's TrainShift: where the head carriage stands

// Turns a distance along the track into a point on a circle centred at z = 80. At 100 the angle is
// 0 and the point is the origin; at 0 the angle is -1.25 radians, giving about x = -75.9 and z =
// 54.8, far back to the left. A positive across shortens the radius and so shifts the point
// towards the circle's centre.
engine::Vector3 TrackPoint(float distance, float across = 0.0f, float height = 0.0f) {
    const float angle = (distance - HeadDistance) / TrackRadius;
    const float radius = TrackRadius - across;
    return {radius * std::sin(angle), height, TrackRadius - radius * std::cos(angle)};
}

// Samples the arc with the same step as the way points, so the drawn track bends at the same
// places as the path the train follows.
std::vector<engine::Vector3> TrackCurve(float across, float height) {
    std::vector<engine::Vector3> curve;
    for (float d = 0.0f; d <= TrackLength; d += MarkerSpacing) curve.push_back(TrackPoint(d, across, height));
    return curve;
}

// Each call makes a separate material; parts that should share one have to keep the pointer, as
// the rails do.
std::shared_ptr<const engine::Material> Paint(Color color) {
    auto material = std::make_shared<engine::Material>();
    material->Color = color;
    return material;
}

// Plain pointers to components that belong to the scene's objects, used to pass them from the
// stage to the screen. The second type is written with a leading :: because the member has the
// same name as its type.
struct Stage {
    engine::Camera* Camera = nullptr;
    ::TrainLocationView* TrainLocationView = nullptr;
};

Stage BuildStage(engine::Scene& scene) {
    engine::GameObject& cameraObject = scene.CreateGameObject("GarageCamera");
    cameraObject.Transform().SetPosition({14.0f, 6.0f, -20.0f});
    // Follows the position, since the direction to look in is worked out from where the camera
    // stands. The target is slightly behind the head carriage, which is at x = 0.
    cameraObject.Transform().LookAt(engine::Vector3{-3.5f, 1.0f, 4.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.ClearColor = {0.11f, 0.14f, 0.2f};
    engine::RenderSettings look;
    look.Fog = true;
    // Fog of the background's colour lets the distant ground fade into it without a visible edge.
    look.FogColor = camera.ClearColor;
    look.FogDensity = 0.008f;
    camera.Look = look;
    auto& widthFitter = cameraObject.AddComponent<CameraWidthFitter>();
    widthFitter.Camera = &camera;
    // Framed for the train's area of a wide screen, between the top bar and the panels, and on a
    // narrower one as wide as on a 2.4:1 area, which keeps the locomotive and the carriage behind it in view.
    widthFitter.ReferenceAspect = 2.4f;
    widthFitter.ReferenceFieldOfView = 26.0f;
    engine::GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();

    engine::GameObject& track = scene.CreateGameObject("DisplayTrack");
    engine::GameObject& ground = track.CreateChild("Ground");
    // The heights are stacked: the ground at -0.45, the ballast at -0.4 just above it so the two
    // surfaces do not coincide, and the rails on top.
    ground.Transform().SetPosition({0.0f, -0.45f, 40.0f});
    ground.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::MeshBuilder::Plane(400.0f, 400.0f)),
                                              Paint({0.16f, 0.18f, 0.2f}));
    const auto bed = TrackCurve(0.0f, -0.4f);
    track.CreateChild("Ballast").AddComponent<engine::MeshRenderer>(
        std::make_shared<const engine::Mesh>(engine::MeshBuilder::Ribbon(bed, 3.4f)), Paint({0.36f, 0.33f, 0.3f}));
    const auto steel = Paint({0.62f, 0.64f, 0.68f});
    // The two rails lie half the gauge to either side of the centre line. Their curve is 0.09
    // below height 0, matching the tube's 0.09, which brings their tops to about the height of the
    // way points.
    for (const float side : {-1.0f, 1.0f}) {
        const auto rail = TrackCurve(side * LookSizes::Gauge * 0.5f, -0.09f);
        track.CreateChild(side < 0.0f ? "LeftRail" : "RightRail")
            .AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::MeshBuilder::Tube(rail, 0.09f, 6)),
                                                steel);
    }

    auto& location = track.AddComponent<TrainLocationView>();
    // Uses the constant that the arc is built around, so the head stands at angle 0, the point
    // nearest the camera. Another value here would move the train off the spot the camera is aimed
    // at.
    location.TrainShift = HeadDistance;
    engine::GameObject& path = track.CreateChild("PathForTrains");
    // The way points are added in the direction of travel, from distance 0 to 140, and the
    // location view gets them in that order. Neither the track nor the path object is moved, so
    // local positions match those of the rails.
    for (float d = 0.0f; d <= TrackLength; d += MarkerSpacing) {
        engine::GameObject& marker = path.CreateChild("WayPoint");
        marker.Transform().SetLocalPosition(TrackPoint(d));
        location.PathForTrainsWayPointViews.push_back(&marker.AddComponent<WayPointView>());
    }
    // An empty object whose transform is given to the location view as the train's place in the
    // scene.
    location.TrainTransform = &track.CreateChild("Train").Transform();
    return {&camera, &location};
}

}  // namespace

// Assembles the whole scene. The stage comes first because its camera and location view are needed
// by the components on the canvas, and TrainsChangerView is added before the panels because their
// builders take it by reference.
void BuildTrainsChanger(engine::Scene& scene, const GameContent& content) {
    const Stage stage = BuildStage(scene);
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "TrainsChanger");
    engine::GameObject& root = canvas.GameObject();
    auto& screen = root.AddComponent<TrainsChangerView>();
    screen.TrainLocationView = stage.TrainLocationView;
    auto& layout = root.AddComponent<TrainsChangerLayout>();
    layout.Canvas = &canvas;
    layout.Camera = stage.Camera;

    // The camera draws only between the two bands; the bands carry the screen's backdrop colour.
    engine::RectTransform& topBand = *UiFactory::CreateImage(root, "TopBand", {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f},
                                                             Palette::Backdrop)
                                          .GameObject()
                                          .GetComponent<engine::RectTransform>();
    // These anchors tie the band to both upper corners, so its width follows the canvas and the 0
    // in the size adds nothing to it. With the pivot on the top edge, the band hangs down by the
    // bar's height.
    topBand.AnchorMin = {0.0f, 1.0f};
    topBand.AnchorMax = {1.0f, 1.0f};
    topBand.Pivot = {0.5f, 1.0f};
    topBand.SizeDelta = {0.0f, TrainsChangerLayout::TopBarHeight};
    // Unlike the top band, this one keeps its zero size here; its transform goes to the layout, as
    // the train's area does below.
    layout.BottomBand = UiFactory::CreateImage(root, "BottomBand", {0.5f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}, Palette::Backdrop)
                            .GameObject()
                            .GetComponent<engine::RectTransform>();
    engine::GameObject& trainArea = UiFactory::CreateRect(root, "TrainArea", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    layout.TrainArea = trainArea.GetComponent<engine::RectTransform>();
    screen.ChangingTrainView = &BuildArrows(trainArea, screen);
    screen.TrainInfoView = &BuildRows(root, screen);
    layout.TrainInfo = screen.TrainInfoView->GameObject().GetComponent<engine::RectTransform>();
    // Takes the train's area as well as the canvas, as the lock belongs above the train while the
    // rest of the purchase area is a panel of its own.
    screen.UpdatingTrainView = &BuildPurchaseArea(root, trainArea, screen);
    layout.UpdatingTrain = screen.UpdatingTrainView->GameObject().GetComponent<engine::RectTransform>();

    // The back arrow alone, so the shop button and the counters share the top of an upright phone.
    constexpr float topY = -KitMetrics::Margin - 45.0f;
    UiFactory::CreateIconButton(root, "BackButton", UiIcon::Back, "", {0.0f, 1.0f}, {KitMetrics::Margin + 48.0f, topY},
                                {96.0f, 90.0f}, Palette::Neutral)
        .OnClick.Add(&screen, &TrainsChangerView::BackToMainMenu);
    // Measured from the left: the margin, the back arrow's 96, a gap, then half of the shop
    // button's 240. Its left edge is thus one gap away from the arrow.
    engine::Button& shopButton =
        ShopPanels::BuildShopButton(root, {0.0f, 1.0f}, {KitMetrics::Margin + 96.0f + KitMetrics::Gap + 120.0f, topY});
    shopButton.OnClick.Add(&screen, &TrainsChangerView::ShopButtonDown);
    screen.ResourcesPanelView = &BuildResourcesPanel(root);

    // Windows last, so they draw over the screen; the advert overlay over them all.
    screen.NoEnoughResourcesWindowView = &BuildNoEnoughWindow(root);
    // Must follow the not-enough window, whose view is dereferenced here to receive its link to
    // the shop, and the shop button, whose marker the shop view takes over.
    screen.ShopWindowView = &ShopPanels::BuildShopWindow(root, content.Configs.GeneralSettings, *screen.NoEnoughResourcesWindowView,
                                                         &shopButton);
    screen.AdsView = &SharedPanels::BuildAdsOverlay(root);
}

}  // namespace GameScenes
