// The counters follow the resources controller's change event while their scene lives.
#include "UI/ResourcesPanelView.h"

#include <string>

#include "Controllers/MainController.h"

void ResourcesPanelView::Init() {
    MainController::ResourcesController->OnResourceUpdated.Add(this, &ResourcesPanelView::UpdateResourceView);
}

void ResourcesPanelView::Start() { UpdateView(); }

void ResourcesPanelView::OnDisable() {
    // Counters of an unloaded scene must stop listening.
    if (MainController::ResourcesController)
        MainController::ResourcesController->OnResourceUpdated.Remove(this, &ResourcesPanelView::UpdateResourceView);
}

void ResourcesPanelView::UpdateView() {
    UpdateResourceView(ResourceType::Gold);
    UpdateResourceView(ResourceType::Diamond);
}

void ResourcesPanelView::UpdateResourceView(ResourceType resourceType) {
    engine::Text* label = resourceType == ResourceType::Gold ? GoldCountText : DiamondsCountText;
    if (label) label->SetText(std::to_string(MainController::ResourcesController->GetResourceCount(resourceType)));
}
