// Filling a board entry and its selection.
#include "UI/MainMenu/TaskInBoardView.h"

#include <string>

#include "Controllers/MainController.h"
#include "Helpers/UIHelper.h"
#include "Models/Task.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Shows one task and turns a press on the entry into a selection event. Init must run with a task
// before the entry is used, as it fills the texts and clears the highlight. SelectTask raises the
// event, and the listener may refuse it by calling Deselect before the event returns.
void TaskInBoardView::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(BackgroundImage);
    map.Remap(FromStationText);
    map.Remap(ToStationText);
    map.Remap(RewardGoldCountText);
}

void TaskInBoardView::Awake() {
    // Copies of the template keep no handlers, so each entry binds its own button.
    if (engine::Button* button = GameObject().GetComponent<engine::Button>()) button->OnClick.Add(this, &TaskInBoardView::SelectTask);
}

void TaskInBoardView::Init(std::shared_ptr<const ::Task> task) {
    // Stored first because the texts below read from it; it must not be null.
    _task = std::move(task);
    const StationsController& stations = *MainController::StationsController;
    if (FromStationText) FromStationText->SetText(UIHelper::Format(FromStationTextTemplate, stations.GetRealStationName(_task->StartStationId())));
    if (ToStationText) ToStationText->SetText(UIHelper::Format(ToStationTextTemplate, stations.GetRealStationName(_task->FinishStationId())));
    if (RewardGoldCountText) RewardGoldCountText->SetText(std::to_string(_task->RewardGoldCount()));
    Deselect();
}

void TaskInBoardView::SelectTask() {
    if (_isSelected) return;
    // Set before the event so that a listener's Deselect can take it back, and so that a nested
    // press is ignored.
    _isSelected = true;
    OnTaskSelected.Invoke(this, true);
    // Tested again because the listener may have refused; the entry then keeps the deselected
    // sprite.
    if (_isSelected && BackgroundImage) BackgroundImage->SetSprite(SelectedSprite);
}

void TaskInBoardView::Deselect() {
    _isSelected = false;
    if (BackgroundImage) BackgroundImage->SetSprite(DeselectedSprite);
}
