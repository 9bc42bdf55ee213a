// The main menu scene: the menu screen and, last, the bootstrap that wires it.
#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Scenes/GameScenes.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/ShopPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/UIAdsView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace GameScenes {

using namespace SharedPanels;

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

    engine::Button& shopButton = ShopPanels::BuildShopButton(menu, {0.0f, 1.0f}, {150.0f, -60.0f});
    shopButton.OnClick.Add(&view, &MainMenuView::ShowButtonDown);
    view.ShopWindowView =
        &ShopPanels::BuildShopWindow(menu, content.Configs.Shop, *view.NoEnoughResourcesWindowView, &shopButton);
    UIAdsView::Build(menu);  // over the shop, whose advert offer opens it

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
