// The developer window's two actions.
#include "UI/MainMenu/AdminWindowView.h"

#include "Controllers/MainController.h"
#include "engine/GameObject.h"

// Shows and hides the window through its object's active flag and passes the two actions on;
// adding resources needs ResourcesController to exist, as it is used unchecked.
void AdminWindowView::Show() { GameObject().SetActive(true); }

void AdminWindowView::Hide() { GameObject().SetActive(false); }

void AdminWindowView::AddALotOfResources() {
    MainController::ResourcesController->AddResource(ResourceType::Gold, ALotOfResources);
    MainController::ResourcesController->AddResource(ResourceType::Diamond, ALotOfResources);
}

void AdminWindowView::ResetProgress() { SerializationController::DeleteAllData(); }
