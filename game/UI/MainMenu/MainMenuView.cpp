// The main-menu screen's behaviour.
#include "UI/MainMenu/MainMenuView.h"

#include <string>

#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "UI/ResourcesPanelView.h"
#include "UI/Shop/ShopWindowView.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"

void MainMenuView::Init() {
    if (ResourcesPanelView) ResourcesPanelView->Init();
    if (ShopWindowView) ShopWindowView->Init();
    _initialised = true;
}

void MainMenuView::ShowInStartup(std::int32_t compensation) {
    if (compensation == 0) return;
    _welcomeGold = compensation;
    if (WelcomeText) WelcomeText->SetText("WELCOME BACK! YOUR OLD PROGRESS IS WORTH " + std::to_string(compensation) + " GOLD.");
    if (WelcomeWindow) WelcomeWindow->SetActive(true);
}

void MainMenuView::WelcomeOkDown() {
    if (_welcomeGold == 0) return;
    const std::int32_t gift = _welcomeGold;
    _welcomeGold = 0;
    if (WelcomeWindow) WelcomeWindow->SetActive(false);
    MainController::ResourcesController->AddResource(ResourceType::Gold, gift);
}

void MainMenuView::StartButtonDown() {
    if (MainController::Instance) MainController::Instance->LoadWorld(WorldLoadingSettings(std::nullopt, std::nullopt));
}

void MainMenuView::TrainsButtonDown() { Scenes().LoadScene(GameScenes::TrainsChanger); }

void MainMenuView::ShowButtonDown() {
    if (ShopWindowView) ShopWindowView->Show();
}
