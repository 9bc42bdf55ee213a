// The main menu scene: the menu screen and, last, the bootstrap that wires it.
#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Scenes/GameScenes.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/ShopPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/SettingsMenu.h"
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
    UiFactory::CreateBackdrop(scene);

    UiFactory::CreateText(menu, "Title", "TUBELINE", {0.5f, 0.5f}, {0.0f, 230.0f}, {900.0f, 150.0f}, TextSize::Title);
    UiFactory::CreateIconButton(menu, "StartButton", UiIcon::Play, "START", {0.5f, 0.5f}, {0.0f, 10.0f}, {460.0f, 130.0f},
                                Palette::Go)
        .OnClick.Add(&view, &MainMenuView::StartButtonDown);
    UiFactory::CreateIconButton(menu, "TrainsButton", UiIcon::Train, "TRAINS", {0.5f, 0.5f}, {0.0f, -150.0f},
                                {460.0f, 110.0f}, Palette::Action)
        .OnClick.Add(&view, &MainMenuView::TrainsButtonDown);
    engine::Button& settingsButton =
        UiFactory::CreateIconButton(menu, "SettingsButton", UiIcon::Settings, "", {0.0f, 0.0f},
                                    {KitMetrics::Margin + 48.0f, KitMetrics::Margin + 48.0f}, {96.0f, 96.0f}, Palette::Neutral);
    engine::Button& shopButton = ShopPanels::BuildShopButton(
        menu, {0.0f, 1.0f}, {KitMetrics::Margin + 120.0f, -KitMetrics::Margin - 45.0f});
    shopButton.OnClick.Add(&view, &MainMenuView::ShowButtonDown);
    // Windows last, so they draw over the screen.
    view.NoEnoughResourcesWindowView = &BuildNoEnoughWindow(menu);
    SettingsMenu& settings = BuildSettingsWindow(menu);
    settingsButton.OnClick.Add(&settings, &SettingsMenu::SettingsMenuOn);

    const UiFactory::Window welcome = UiFactory::CreateWindow(menu, "WelcomeWindow", "WELCOME", {860.0f, 480.0f}, false);
    view.WelcomeWindow = &welcome.Root;
    view.WelcomeText = &UiFactory::CreateText(welcome.Body, "WelcomeText", "", {0.5f, 1.0f}, {0.0f, -120.0f},
                                              {780.0f, 200.0f}, TextSize::Body);
    view.WelcomeText->SetWrap(true);
    view.WelcomeText->SetShrinkToFit(true);
    UiFactory::CreateIconButton(welcome.Body, "OkButton", UiIcon::Check, "OK", {0.5f, 0.0f}, {0.0f, 80.0f},
                                {300.0f, KitMetrics::ButtonHeight}, Palette::Go)
        .OnClick.Add(&view, &MainMenuView::WelcomeOkDown);
    welcome.Root.SetActive(false);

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
