// The countdown to the next VIP tasks.
#include "UI/MainMenu/TasksVipAreOverInBoardView.h"

#include "Controllers/MainController.h"
#include "Helpers/ConvertHelper.h"
#include "Helpers/UIHelper.h"
#include "engine/Clock.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Text.h"

// Turns the time left until the next VIP tasks into the entry's label. Init works out the target
// moment once, and each OnGUI pass subtracts the current clock from it, so Init has to run before
// the label means anything.
void TasksVipAreOverInBoardView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(UpdateInTimeText); }

void TasksVipAreOverInBoardView::Init() {
    _updateTime = TasksController::GetVipTaskEndTime(engine::Clock::Now(),
                                                     MainController::TasksController->UpdateVipTasksHours());
}

void TasksVipAreOverInBoardView::OnGUI() {
    if (!UpdateInTimeText) return;
    const double seconds = (_updateTime - engine::Clock::Now()).TotalSeconds();
    UpdateInTimeText->SetText(UIHelper::Format(UpdateInTimeTextTemplate, ConvertHelper::GetTimeStringRoundingToHours(seconds)));
}
