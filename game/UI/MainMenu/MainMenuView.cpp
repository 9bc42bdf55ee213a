// The main menu screen's buttons and set-up.
#include "UI/MainMenu/MainMenuView.h"

#include "App/ContentPaths.h"
#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "UI/MainMenu/AdminWindowView.h"
#include "UI/MainMenu/BuyLocationWindowView.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MainMenu/WelcomeWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "UI/Shop/ShopWindowView.h"
#include "engine/Clock.h"
#include "engine/SceneManager.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"

// Init passes the set-up on to the child views, and Start then shows the current train's picture.
// The button handlers open a window, load the garage scene or start a drive with the settings the
// map view gives. Child views that are not set are skipped, so a menu without some of them still
// works.
void MainMenuView::Init() {
    if (ResourcesPanelView) ResourcesPanelView->Init();
    if (MapView) MapView->Init();
    if (TasksBoardView) TasksBoardView->Init();
    if (ShopWindowView) ShopWindowView->Init();
}

void MainMenuView::Start() { CurrentTrainIconUpdate(); }

void MainMenuView::CurrentTrainIconUpdate() {
    const auto& trains = MainController::TrainsController;
    // With no current train the image keeps the sprite it has.
    if (!CurrentTrainImage || !trains || !trains->CurrentTrain) return;
    CurrentTrainImage->SetSprite(engine::Sprite::Load(ContentPaths::ContentDir() + "/" + trains->CurrentTrain->Icon(),
                                                      CurrentTrainImage->GetColor()));
}

void MainMenuView::ShowInStartup(std::int32_t goldCountCompensation) {
    if (goldCountCompensation != 0 && WelcomeWindowView) WelcomeWindowView->Show(goldCountCompensation);
}

void MainMenuView::StartButtonDown() {
    if (MainController::Instance && MapView) MainController::Instance->LoadWorld(MapView->GetWorldLoadingSettings());
}

void MainMenuView::TrainsButtonDown() { Scenes().LoadScene(GameScenes::TrainsChanger); }

void MainMenuView::ShowButtonDown() {
    if (ShopWindowView) ShopWindowView->Show();
}

void MainMenuView::ShowBuyLocationWindowView(Location* location) {
    if (BuyLocationWindowView) BuyLocationWindowView->Show(location);
}

void MainMenuView::ShowAdminWindowByButton() {
    const engine::DateTime now = engine::Clock::Now();
    // Runs before this press is counted, so a press after a longer pause is the first of a new
    // run; a gap of exactly one second still continues the old one.
    if ((now - _adminButtonClickLastTime).TotalSeconds() > AdminButtonClicksSeconds) _adminButtonClicksCount = 0;
    _adminButtonClickLastTime = now;
    ++_adminButtonClicksCount;
    // More than 4 means the fifth quick press opens the window. The count is not cleared here, so
    // a sixth quick press calls Show again.
    if (_adminButtonClicksCount > AdminButtonClicksToShow && AdminWindowView) AdminWindowView->Show();
}
