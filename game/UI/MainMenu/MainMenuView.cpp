// The main-menu screen's behaviour.
#include "UI/MainMenu/MainMenuView.h"

#include "Controllers/MainController.h"
#include "engine/SceneManager.h"

void MainMenuView::Init() { _initialised = true; }

void MainMenuView::ShowInStartup(std::int32_t compensation) {
    if (compensation == 0) return;
    _welcomeGold = compensation;
    _welcomeShown = true;
}

void MainMenuView::WelcomeOkDown() {
    if (!_welcomeShown) return;
    _welcomeShown = false;
    MainController::ResourcesController->AddResource(ResourceType::Gold, _welcomeGold);
    _welcomeGold = 0;
}

void MainMenuView::StartButtonDown() {
    if (MainController::Instance) MainController::Instance->LoadWorld(WorldLoadingSettings(std::nullopt, std::nullopt));
}

void MainMenuView::TrainsButtonDown() { Scenes().LoadScene("TrainsChanger"); }
