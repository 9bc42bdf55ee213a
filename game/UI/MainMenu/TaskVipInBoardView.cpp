// A VIP entry's diamonds and its countdown to the task's end.
#include "UI/MainMenu/TaskVipInBoardView.h"

#include <string>

#include "Helpers/ConvertHelper.h"
#include "Models/Task.h"
#include "engine/Clock.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Text.h"

// Extends a usual entry with a diamond count, set once in Init, and a countdown that is written
// anew in every OnGUI pass.
void TaskVipInBoardView::RemapReferences(const engine::ReferenceMap& map) {
    TaskInBoardView::RemapReferences(map);
    map.Remap(RewardDiamondsCountText);
    map.Remap(TimeToUpdateText);
}

void TaskVipInBoardView::Init(std::shared_ptr<const ::Task> task) {
    // Copied before the move below empties the parameter; the base keeps its own pointer to the
    // same task.
    _task = task;
    TaskInBoardView::Init(std::move(task));
    if (RewardDiamondsCountText) RewardDiamondsCountText->SetText(std::to_string(_task->RewardDiamondsCount()));
}

void TaskVipInBoardView::OnGUI() {
    if (!_task || !TimeToUpdateText) return;
    // Falls below zero once the end time has passed, and is handed on as it is.
    const double seconds = (_task->EndTime - engine::Clock::Now()).TotalSeconds();
    TimeToUpdateText->SetText(ConvertHelper::GetTimeStringRoundingToHours(seconds));
}
