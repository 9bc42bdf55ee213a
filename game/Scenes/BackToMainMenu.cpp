// Leaving the world or the garage for the main menu.
#include "Scenes/BackToMainMenu.h"

#include "Scenes/GameScenes.h"
#include "UI/Kit/EscapeToClose.h"
#include "UI/ResourcesPanelView.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

void BackToMainMenu::Awake() {
    if (ResourcesPanelView) ResourcesPanelView->Init();
}

void BackToMainMenu::BackButtonDown() { Scenes().LoadScene(GameScenes::MainMenu); }

void BackToMainMenu::Update() {
    // An open window takes Escape first (it closes).
    if (Input().GetButtonDown("Cancel") && !EscapeToClose::AnyOpen(Scenes())) BackButtonDown();
}
