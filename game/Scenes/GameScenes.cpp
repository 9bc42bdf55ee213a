// Scene builders: they play the editor's part, creating objects and setting their references.
#include "Scenes/GameScenes.h"

#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Scenes/BackToMainMenu.h"
#include "Scenes/UiFactory.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "Utils/SceneLoader.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Texture.h"

namespace GameScenes {
namespace {

using engine::Color;
using engine::Vector2;

constexpr Color GoldColor{1.0f, 0.8f, 0.2f};
constexpr Color DiamondColor{0.4f, 0.85f, 1.0f};
constexpr Color PanelColor{0.1f, 0.12f, 0.16f, 0.85f};
constexpr Color ButtonColor{0.85f, 0.85f, 0.85f};
constexpr Color StartColor{0.3f, 0.8f, 0.35f};

std::shared_ptr<const engine::Sprite> Icon(Color color) {
    return std::make_shared<const engine::Sprite>(engine::Texture::Solid(color));
}

// Gold and diamond counters along the top right of the screen.
ResourcesPanelView& BuildResourcesPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiFactory::CreateRect(canvas, "ResourcesPanel", {1.0f, 1.0f}, {-260.0f, -60.0f}, {480.0f, 80.0f});
    auto& view = panel.AddComponent<ResourcesPanelView>();
    UiFactory::CreateImage(panel, "GoldIcon", {0.0f, 0.5f}, {30.0f, 0.0f}, {48.0f, 48.0f}, GoldColor).SetSprite(Icon(GoldColor));
    view.GoldCountText = &UiFactory::CreateText(panel, "GoldCountText", "0", {0.0f, 0.5f}, {130.0f, 0.0f}, {150.0f, 60.0f},
                                                40.0f, engine::TextAlignment::Left);
    UiFactory::CreateImage(panel, "DiamondsIcon", {0.5f, 0.5f}, {30.0f, 0.0f}, {48.0f, 48.0f}, DiamondColor)
        .SetSprite(Icon(DiamondColor));
    view.DiamondsCountText = &UiFactory::CreateText(panel, "DiamondsCountText", "0", {0.5f, 0.5f}, {130.0f, 0.0f},
                                                    {150.0f, 60.0f}, 40.0f, engine::TextAlignment::Left);
    return view;
}

// Hidden until a purchase finds a currency short.
NoEnoughResourcesWindowView& BuildNoEnoughWindow(engine::GameObject& canvas) {
    engine::Image& window = UiFactory::CreateImage(canvas, "NoEnoughResourcesWindow", {0.5f, 0.5f}, {0.0f, 0.0f},
                                                   {720.0f, 420.0f}, PanelColor);
    engine::GameObject& root = window.GameObject();
    auto& view = root.AddComponent<NoEnoughResourcesWindowView>();
    view.GoldIcon = Icon(GoldColor);
    view.DiamondsIcon = Icon(DiamondColor);
    UiFactory::CreateText(root, "Sentence", "YOU DO NOT HAVE ENOUGH", {0.5f, 1.0f}, {0.0f, -70.0f}, {680.0f, 60.0f}, 40.0f);
    view.ResourceImage = &UiFactory::CreateImage(root, "ResourceImage", {0.5f, 0.5f}, {-120.0f, 20.0f}, {64.0f, 64.0f},
                                                 Color::White());
    view.ResourceNameText = &UiFactory::CreateText(root, "ResourceNameText", "GOLD.", {0.5f, 0.5f}, {60.0f, 20.0f},
                                                   {300.0f, 64.0f}, 44.0f, engine::TextAlignment::Left);
    UiFactory::CreateButton(root, "BuyMoreButton", "BUY MORE", {0.5f, 0.0f}, {-150.0f, 70.0f}, {260.0f, 80.0f}, StartColor)
        .OnClick.Add(&view, &NoEnoughResourcesWindowView::BuyMoreDown);
    UiFactory::CreateButton(root, "CloseButton", "CLOSE", {0.5f, 0.0f}, {150.0f, 70.0f}, {260.0f, 80.0f}, ButtonColor)
        .OnClick.Add(&view, &NoEnoughResourcesWindowView::Hide);
    root.SetActive(false);
    return view;
}

// A screen with the counters, a title and a way back: the world and the garage for now.
void BuildScreenWithWayBack(engine::Scene& scene, const std::string& name, const std::string& title) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, name);
    engine::GameObject& root = canvas.GameObject();
    auto& screen = root.AddComponent<BackToMainMenu>();
    screen.ResourcesPanelView = &BuildResourcesPanel(root);
    UiFactory::CreateText(root, "Title", title, {0.5f, 1.0f}, {0.0f, -60.0f}, {800.0f, 80.0f}, 56.0f);
    UiFactory::CreateButton(root, "MenuButton", "MENU", {0.0f, 1.0f}, {150.0f, -60.0f}, {240.0f, 80.0f}, ButtonColor)
        .OnClick.Add(&screen, &BackToMainMenu::BackButtonDown);
    BuildNoEnoughWindow(root);
}

}  // namespace

void Register(engine::SceneManager& scenes, const GameContent& content) {
    scenes.Register(MainMenu, [&content](engine::Scene& scene) { BuildMainMenu(scene, content); });
    scenes.Register(Loading, [](engine::Scene& scene) { BuildLoading(scene); });
    scenes.Register(World, [](engine::Scene& scene) { BuildWorld(scene); });
    scenes.Register(TrainsChanger, [](engine::Scene& scene) { BuildTrainsChanger(scene); });
}

void BuildMainMenu(engine::Scene& scene, const GameContent& content) {
    // The menu first: the bootstrap looks for its controller when it wakes.
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "MainMenu");
    engine::GameObject& menu = canvas.GameObject();
    auto& view = menu.AddComponent<MainMenuView>();
    auto& controller = menu.AddComponent<MainMenuController>();
    controller.MainMenuView = &view;
    view.ResourcesPanelView = &BuildResourcesPanel(menu);

    UiFactory::CreateText(menu, "Title", "TUBELINE", {0.5f, 0.5f}, {0.0f, 220.0f}, {900.0f, 140.0f}, 110.0f);
    UiFactory::CreateButton(menu, "StartButton", "START", {0.5f, 0.5f}, {0.0f, 0.0f}, {420.0f, 120.0f}, StartColor)
        .OnClick.Add(&view, &MainMenuView::StartButtonDown);
    UiFactory::CreateButton(menu, "TrainsButton", "TRAINS", {0.5f, 0.5f}, {0.0f, -160.0f}, {420.0f, 100.0f}, ButtonColor)
        .OnClick.Add(&view, &MainMenuView::TrainsButtonDown);
    view.NoEnoughResourcesWindowView = &BuildNoEnoughWindow(menu);

    engine::Image& welcome = UiFactory::CreateImage(menu, "WelcomeWindow", {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 420.0f},
                                                    PanelColor);
    view.WelcomeWindow = &welcome.GameObject();
    view.WelcomeText = &UiFactory::CreateText(welcome.GameObject(), "WelcomeText", "", {0.5f, 0.5f}, {0.0f, 60.0f},
                                              {860.0f, 200.0f}, 40.0f);
    view.WelcomeText->SetWrap(true);
    UiFactory::CreateButton(welcome.GameObject(), "OkButton", "OK", {0.5f, 0.0f}, {0.0f, 80.0f}, {260.0f, 90.0f}, StartColor)
        .OnClick.Add(&view, &MainMenuView::WelcomeOkDown);
    welcome.GameObject().SetActive(false);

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

void BuildLoading(engine::Scene& scene) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "LoadingScreen");
    engine::GameObject& root = canvas.GameObject();
    auto& loader = root.AddComponent<SceneLoader>();
    loader.WorldSceneName = World;
    UiFactory::CreateText(root, "Title", "LOADING", {0.5f, 0.5f}, {0.0f, 120.0f}, {800.0f, 100.0f}, 72.0f);
    UiFactory::CreateImage(root, "ProgressBarBack", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 48.0f}, PanelColor);
    loader.ProgressBar = &UiFactory::CreateImage(root, "ProgressBar", {0.5f, 0.5f}, {0.0f, 0.0f}, {1000.0f, 48.0f}, StartColor);
}

void BuildWorld(engine::Scene& scene) { BuildScreenWithWayBack(scene, "WorldScreen", "WORLD"); }

void BuildTrainsChanger(engine::Scene& scene) { BuildScreenWithWayBack(scene, "TrainsChangerScreen", "GARAGE"); }

}  // namespace GameScenes
