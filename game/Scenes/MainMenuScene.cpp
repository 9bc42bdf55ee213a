// The main menu scene: the map, the task board, the menu's buttons and windows, and, last, the bootstrap
// that wires them.
#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Helpers/UIHelper.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MainMenuMap.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/MainMenu/AdminWindowView.h"
#include "UI/MainMenu/BuyLocationWindowView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TaskVipInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MainMenu/TasksVipAreOverInBoardView.h"
#include "UI/MainMenu/WelcomeWindowView.h"
#include "UI/TrainSpeedText.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace GameScenes {

using namespace SharedPanels;
using engine::Color;
using engine::Vector2;

namespace {

constexpr Vector2 EntrySize{500.0f, 112.0f};
constexpr Vector2 VipEntrySize{500.0f, 150.0f};
constexpr Vector2 VipOverEntrySize{500.0f, 76.0f};
constexpr Color EntryColor{0.16f, 0.19f, 0.25f, 0.95f};
constexpr Color SelectedEntryColor{0.30f, 0.42f, 0.62f, 1.0f};
constexpr Color VipColor{0.85f, 0.55f, 1.0f};

// A padlock drawn into a small texture: a body and a shackle above it.
std::shared_ptr<const engine::Sprite> LockIcon() {
    constexpr int Size = 64;
    std::vector<std::uint8_t> rgba(Size * Size * 4, 0);
    const auto put = [&rgba](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * Size + static_cast<std::size_t>(x)) * 4;
        rgba[at] = rgba[at + 1] = rgba[at + 2] = rgba[at + 3] = 255;
    };
    for (int y = 0; y < Size; ++y)
        for (int x = 0; x < Size; ++x) {
            const float dx = static_cast<float>(x) - 31.5f;
            const float dy = static_cast<float>(y) - 26.0f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const bool body = y >= 28 && y < 60 && x >= 10 && x < 54;
            const bool shackle = y < 28 && r >= 12.0f && r <= 19.0f;
            const bool keyhole = y >= 38 && y < 50 && x >= 29 && x < 35;
            if ((body && !keyhole) || shackle) put(x, y);
        }
    return std::make_shared<const engine::Sprite>(std::make_shared<const engine::Texture>(Size, Size, std::move(rgba),
                                                                                           engine::TextureWrap::Clamp));
}

// A window over a dimmed screen: the dim part takes every press, so nothing behind it (nor the map) does.
engine::GameObject& CreateModal(engine::GameObject& canvas, const std::string& name, Vector2 size, engine::GameObject*& panel) {
    engine::Image& dim = UiFactory::CreateImage(canvas, name, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.55f});
    dim.GameObject().GetComponent<engine::RectTransform>()->Stretch();
    panel = &UiFactory::CreateImage(dim.GameObject(), "Panel", {0.5f, 0.5f}, {0.0f, 0.0f}, size, PanelColor).GameObject();
    dim.GameObject().SetActive(false);
    return dim.GameObject();
}

// The texts every entry has: where from, where to, and the gold.
void FillEntryTemplate(engine::GameObject& entry, TaskInBoardView& view, Vector2 size) {
    view.BackgroundImage = entry.GetComponent<engine::Image>();
    view.DeselectedSprite = Icon(EntryColor);
    view.SelectedSprite = Icon(SelectedEntryColor);
    view.FromStationText = &UiFactory::CreateText(entry, "FromStationText", "", {0.0f, 1.0f}, {190.0f, -32.0f}, {350.0f, 44.0f},
                                                  30.0f, engine::TextAlignment::Left);
    view.ToStationText = &UiFactory::CreateText(entry, "ToStationText", "", {0.0f, 1.0f}, {190.0f, -76.0f}, {350.0f, 44.0f},
                                                30.0f, engine::TextAlignment::Left);
    UiFactory::CreateImage(entry, "GoldIcon", {1.0f, 1.0f}, {-120.0f, -34.0f}, {36.0f, 36.0f}, GoldColor).SetRaycastTarget(false);
    view.RewardGoldCountText = &UiFactory::CreateText(entry, "RewardGoldCountText", "", {1.0f, 1.0f}, {-50.0f, -34.0f},
                                                      {100.0f, 44.0f}, 32.0f, engine::TextAlignment::Left);
    view.RewardGoldCountText->SetColor(GoldColor);
    (void)size;
}

engine::GameObject& CreateEntryTemplate(engine::GameObject& holder, const std::string& name, Vector2 size) {
    engine::Image& background = UiFactory::CreateImage(holder, name, {0.5f, 1.0f}, {0.0f, 0.0f}, size, Color::White());
    background.GameObject().AddComponent<engine::Button>();
    return background.GameObject();
}

TasksBoardView& BuildTasksBoard(engine::GameObject& menu, engine::GameObject& templates) {
    engine::GameObject& panel =
        UiFactory::CreateImage(menu, "TasksBoard", {0.0f, 0.5f}, {300.0f, -30.0f}, {560.0f, 940.0f}, PanelColor).GameObject();
    auto& board = panel.AddComponent<TasksBoardView>();
    UiFactory::CreateText(panel, "Title", "TASKS", {0.5f, 1.0f}, {0.0f, -48.0f}, {500.0f, 60.0f}, 44.0f);
    board.TaskInBoardsTransform = &UiFactory::CreateRect(panel, "TaskInBoards", {0.5f, 1.0f}, {0.0f, -500.0f}, {500.0f, 800.0f})
                                       .Transform();

    engine::GameObject& usual = CreateEntryTemplate(templates, "TaskInBoard", EntrySize);
    FillEntryTemplate(usual, usual.AddComponent<TaskInBoardView>(), EntrySize);
    board.TaskInBoardTemplate = &usual;

    engine::GameObject& vip = CreateEntryTemplate(templates, "TaskVipInBoard", VipEntrySize);
    auto& vipView = vip.AddComponent<TaskVipInBoardView>();
    FillEntryTemplate(vip, vipView, VipEntrySize);
    UiFactory::CreateText(vip, "VipBadge", "VIP", {0.0f, 1.0f}, {50.0f, -54.0f}, {80.0f, 44.0f}, 32.0f).SetColor(VipColor);
    UiFactory::CreateImage(vip, "DiamondIcon", {1.0f, 1.0f}, {-120.0f, -78.0f}, {36.0f, 36.0f}, DiamondColor).SetRaycastTarget(false);
    vipView.RewardDiamondsCountText = &UiFactory::CreateText(vip, "RewardDiamondsCountText", "", {1.0f, 1.0f}, {-50.0f, -78.0f},
                                                             {100.0f, 44.0f}, 32.0f, engine::TextAlignment::Left);
    vipView.RewardDiamondsCountText->SetColor(DiamondColor);
    vipView.TimeToUpdateText = &UiFactory::CreateText(vip, "TimeToUpdateText", "", {0.0f, 1.0f}, {190.0f, -122.0f},
                                                      {350.0f, 36.0f}, 26.0f, engine::TextAlignment::Left);
    vipView.TimeToUpdateText->SetColor(VipColor);
    board.TaskVipInBoardTemplate = &vip;

    engine::GameObject& over =
        UiFactory::CreateImage(templates, "TasksVipAreOverInBoard", {0.5f, 1.0f}, {0.0f, 0.0f}, VipOverEntrySize, EntryColor)
            .GameObject();
    over.AddComponent<TasksVipAreOverInBoardView>().UpdateInTimeText =
        &UiFactory::CreateText(over, "UpdateInTimeText", "", {0.5f, 0.5f}, {0.0f, 0.0f}, {480.0f, 60.0f}, 30.0f);
    over.GetComponent<TasksVipAreOverInBoardView>()->UpdateInTimeText->SetColor(VipColor);
    board.TasksVipAreOverInBoardTemplate = &over;
    return board;
}

WelcomeWindowView& BuildWelcomeWindow(engine::GameObject& menu) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& window = CreateModal(menu, "WelcomeWindow", {900.0f, 480.0f}, panel);
    auto& view = window.AddComponent<WelcomeWindowView>();
    UiFactory::CreateText(*panel, "Title", "WELCOME BACK!", {0.5f, 1.0f}, {0.0f, -70.0f}, {860.0f, 80.0f}, 56.0f);
    UiFactory::CreateText(*panel, "Sentence", "YOUR OLD PROGRESS IS WORTH", {0.5f, 1.0f}, {0.0f, -160.0f}, {860.0f, 60.0f}, 38.0f);
    UiFactory::CreateImage(*panel, "GoldIcon", {0.5f, 0.5f}, {-110.0f, -10.0f}, {56.0f, 56.0f}, GoldColor);
    view._goldCountText = &UiFactory::CreateText(*panel, "GoldCountText", "", {0.5f, 0.5f}, {40.0f, -10.0f}, {240.0f, 70.0f},
                                                 56.0f, engine::TextAlignment::Left);
    view._goldCountText->SetColor(GoldColor);
    UiFactory::CreateButton(*panel, "OkButton", "OK", {0.5f, 0.0f}, {0.0f, 80.0f}, {260.0f, 90.0f}, StartColor)
        .OnClick.Add(&view, &WelcomeWindowView::OkButtonDown);
    return view;
}

BuyLocationWindowView& BuildBuyLocationWindow(engine::GameObject& menu, MainMenuView& menuView) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& window = CreateModal(menu, "BuyLocationWindow", {760.0f, 440.0f}, panel);
    auto& view = window.AddComponent<BuyLocationWindowView>();
    view.MainMenuView = &menuView;
    UiFactory::CreateText(*panel, "Title", "UNLOCK THIS LOCATION?", {0.5f, 1.0f}, {0.0f, -70.0f}, {720.0f, 70.0f}, 46.0f);
    UiFactory::CreateImage(*panel, "GoldIcon", {0.5f, 0.5f}, {-110.0f, 20.0f}, {56.0f, 56.0f}, GoldColor);
    view.GoldCountText = &UiFactory::CreateText(*panel, "GoldCountText", "", {0.5f, 0.5f}, {40.0f, 20.0f}, {240.0f, 70.0f}, 56.0f,
                                                engine::TextAlignment::Left);
    view.GoldCountText->SetColor(GoldColor);
    UiFactory::CreateButton(*panel, "BuyButton", "BUY", {0.5f, 0.0f}, {-150.0f, 80.0f}, {260.0f, 90.0f}, StartColor)
        .OnClick.Add(&view, &BuyLocationWindowView::BuyLocation);
    UiFactory::CreateButton(*panel, "CloseButton", "CLOSE", {0.5f, 0.0f}, {150.0f, 80.0f}, {260.0f, 90.0f}, ButtonColor)
        .OnClick.Add(&view, &BuyLocationWindowView::Close);
    return view;
}

AdminWindowView& BuildAdminWindow(engine::GameObject& menu) {
    engine::GameObject* panel = nullptr;
    engine::GameObject& window = CreateModal(menu, "AdminWindow", {760.0f, 520.0f}, panel);
    auto& view = window.AddComponent<AdminWindowView>();
    UiFactory::CreateText(*panel, "Title", "ADMIN", {0.5f, 1.0f}, {0.0f, -60.0f}, {720.0f, 70.0f}, 46.0f);
    UiFactory::CreateButton(*panel, "AddResourcesButton", "ADD A LOT OF RESOURCES", {0.5f, 1.0f}, {0.0f, -170.0f},
                            {600.0f, 90.0f}, StartColor)
        .OnClick.Add(&view, &AdminWindowView::AddALotOfResources);
    UiFactory::CreateButton(*panel, "ResetProgressButton", "RESET PROGRESS", {0.5f, 1.0f}, {0.0f, -280.0f}, {600.0f, 90.0f},
                            {0.9f, 0.45f, 0.4f})
        .OnClick.Add(&view, &AdminWindowView::ResetProgress);
    UiFactory::CreateButton(*panel, "CloseButton", "CLOSE", {0.5f, 0.0f}, {0.0f, 70.0f}, {260.0f, 80.0f}, ButtonColor)
        .OnClick.Add(&view, &AdminWindowView::Hide);
    return view;
}

}  // namespace

void BuildMainMenu(engine::Scene& scene, const GameContent& content) {
    // The menu first: the bootstrap looks for its controller when it wakes.
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "MainMenu");
    engine::GameObject& menu = canvas.GameObject();
    auto& view = menu.AddComponent<MainMenuView>();
    auto& controller = menu.AddComponent<MainMenuController>();
    controller.MainMenuView = &view;

    // Under everything else on the canvas: the names and buttons that sit on the map.
    engine::GameObject& overlay = UiFactory::CreateRect(menu, "MapOverlay", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    overlay.GetComponent<engine::RectTransform>()->Stretch();
    const MainMenuMap::Map map = MainMenuMap::Build(scene, overlay, content, Icon(GoldColor), LockIcon());

    // The menu's own pieces keep clear of notches and rounded corners.
    engine::GameObject& safeArea = UiFactory::CreateRect(menu, "SafeArea", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    safeArea.GetComponent<engine::RectTransform>()->Stretch();
    safeArea.AddComponent<engine::SafeAreaFitter>();

    engine::GameObject& templates = UiFactory::CreateRect(menu, "EntryTemplates", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& board = BuildTasksBoard(safeArea, templates);
    templates.SetActive(false);

    auto& mapView = menu.AddComponent<MapView>();
    mapView.MainMenuView = &view;
    mapView.TasksBoardView = &board;
    mapView.LocationsObject = map.Locations;
    mapView.MapLocalPathsObject = map.LocalPaths;
    mapView.MapStationsObject = map.Stations;
    board.MapView = &mapView;
    board.MapStationsObject = map.Stations;
    view.MapView = &mapView;
    view.TasksBoardView = &board;

    view.ResourcesPanelView = &BuildResourcesPanel(safeArea);
    // The hidden button: the game's name, pressed quickly a few times.
    engine::Button& title = UiFactory::CreateButton(safeArea, "Title", "TUBELINE", {0.5f, 1.0f}, {0.0f, -60.0f}, {520.0f, 90.0f},
                                                    Color::Clear());
    title.GameObject().GetComponentInChildren<engine::Text>()->SetColor(Color::White());
    title.OnClick.Add(&view, &MainMenuView::ShowAdminWindowByButton);

    engine::Button& start = UiFactory::CreateButton(safeArea, "StartButton", "START", {1.0f, 0.0f}, {-240.0f, 110.0f},
                                                    {400.0f, 140.0f}, UIHelper::GrayColor);
    // The map paints the button; nothing may be started before a route is chosen.
    engine::SelectableColors startColors = start.Colors();
    startColors.Disabled = Color::White();
    start.SetColors(startColors);
    start.SetInteractable(false);
    start.OnClick.Add(&view, &MainMenuView::StartButtonDown);
    mapView.StartButton = &start;

    engine::Button& trains = UiFactory::CreateButton(safeArea, "TrainsButton", "TRAINS", {1.0f, 0.0f}, {-700.0f, 110.0f},
                                                     {440.0f, 140.0f}, ButtonColor);
    trains.OnClick.Add(&view, &MainMenuView::TrainsButtonDown);
    engine::GameObject& trainsObject = trains.GameObject();
    engine::RectTransform* trainsLabel = trainsObject.Find("Label")->GetComponent<engine::RectTransform>();
    trainsLabel->Place({0.5f, 0.5f}, {70.0f, 22.0f}, {280.0f, 60.0f});
    view.CurrentTrainImage = &UiFactory::CreateImage(trainsObject, "CurrentTrainImage", {0.0f, 0.5f}, {85.0f, 0.0f},
                                                     {130.0f, 110.0f}, {0.25f, 0.45f, 0.75f});
    view.CurrentTrainImage->SetRaycastTarget(false);
    engine::Text& speed = UiFactory::CreateText(trainsObject, "TrainSpeedText", "", {0.5f, 0.5f}, {70.0f, -32.0f},
                                                {280.0f, 44.0f}, 30.0f);
    speed.SetColor({0.15f, 0.15f, 0.2f});
    speed.GameObject().AddComponent<TrainSpeedText>();

    view.NoEnoughResourcesWindowView = &BuildNoEnoughWindow(menu);
    view.BuyLocationWindowView = &BuildBuyLocationWindow(menu, view);
    view.WelcomeWindowView = &BuildWelcomeWindow(menu);
    view.AdminWindowView = &BuildAdminWindow(menu);

    const GameConfigs& configs = content.Configs;
    engine::GameObject& root = scene.CreateGameObject("MainController");
    auto& bootstrap = root.AddComponent<MainController>();
    bootstrap.GeneralSettingsConfig = &configs.GeneralSettings;
    bootstrap.LocationsConfig = &configs.Locations;
    bootstrap.ResourcesConfig = &configs.Resources;
    bootstrap.StationsConfig = &configs.Stations;
    bootstrap.TasksConfig = &configs.Tasks;
    bootstrap.TrainsConfig = &configs.Trains;
    bootstrap.WorldSettings = &content.WorldSettings;
    bootstrap.Localisation = &content.Texts;
    bootstrap.PathType = PathType::Passenger;
}

}  // namespace GameScenes
