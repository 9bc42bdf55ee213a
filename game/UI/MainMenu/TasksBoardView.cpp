// Building the board from the tasks controller, and the selection it hands to the map.
#include "UI/MainMenu/TasksBoardView.h"

#include <algorithm>

#include "Controllers/MainController.h"
#include "Models/Task.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TasksVipAreOverInBoardView.h"
#include "UI/MapStationView.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

// Builds the board's entries from the tasks controller and keeps at most one of them selected.
// Init subscribes to task updates, Start makes the first entries and picks a default, and later
// updates rebuild the board through UpdateView. A press travels from the entry to OnTaskSelected,
// which finds the two stations and passes the task to MapView. When the map drops the route
// itself, it comes back through DeselectTask.
void TasksBoardView::Init() {
    MainController::TasksController->OnTasksUpdated.Add(this, &TasksBoardView::UpdateView);
    _listening = true;
}

void TasksBoardView::Start() {
    UpdateView();
    // The stations must be collected before the default selection, which would otherwise find
    // neither end of its task and be refused.
    if (MapStationsObject) _mapStationViews = MapStationsObject->GetComponentsInChildren<MapStationView>(true);
    SelectDefaultTaskForStart();
}

void TasksBoardView::OnDisable() {
    if (_listening && MainController::TasksController)
        MainController::TasksController->OnTasksUpdated.Remove(this, &TasksBoardView::UpdateView);
    _listening = false;
}

void TasksBoardView::UpdateView() {
    if (!TaskInBoardsTransform) return;
    // The highlighted entry goes with the others; keeping a pointer to it would outlive it.
    _selectedTaskInBoardView = nullptr;
    // Destroyed entries may still be among the children afterwards, which is why StackEntries and
    // TaskEntries test IsDestroyed.
    for (int i = 0; i < TaskInBoardsTransform->ChildCount(); ++i)
        engine::Destroy(TaskInBoardsTransform->GetChild(i).GameObject());

    // A copy of the list, so sorting leaves the controller's own order alone.
    std::vector<std::shared_ptr<Task>> tasks = MainController::TasksController->Tasks;
    // VIP tasks move to the front and the order within both kinds is kept: usual A, VIP B, usual
    // C, VIP D becomes B, D, A, C.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const std::shared_ptr<Task>& a, const std::shared_ptr<Task>& b) { return a->IsVip() && !b->IsVip(); });
    const bool anyVip = std::any_of(tasks.begin(), tasks.end(), [](const auto& task) { return task->IsVip(); });

    // Made before the task entries, so the notice stands at the top, where VIP tasks would have
    // been.
    if (!anyVip && MainController::TasksController->CanGenerateVipTasks() && TasksVipAreOverInBoardTemplate) {
        engine::GameObject& entry = Scenes().Instantiate(*TasksVipAreOverInBoardTemplate, TaskInBoardsTransform);
        if (auto* over = entry.GetComponent<TasksVipAreOverInBoardView>()) over->Init();
    }
    for (const std::shared_ptr<Task>& task : tasks) {
        const engine::GameObject* entryTemplate = task->IsVip() ? TaskVipInBoardTemplate : TaskInBoardTemplate;
        // A missing template leaves out the tasks of its kind and no others.
        if (!entryTemplate) continue;
        engine::GameObject& entry = Scenes().Instantiate(*entryTemplate, TaskInBoardsTransform);
        auto* view = entry.GetComponent<TaskInBoardView>();
        if (!view) continue;
        // Init is virtual, so a VIP entry fills in its diamonds through the same call.
        view->Init(task);
        view->OnTaskSelected.Add(this, &TasksBoardView::OnTaskSelected);
    }
    StackEntries();
}

void TasksBoardView::StackEntries() {
    float top = 0.0f;
    for (int i = 0; i < TaskInBoardsTransform->ChildCount(); ++i) {
        engine::GameObject& entry = TaskInBoardsTransform->GetChild(i).GameObject();
        auto* rect = entry.GetComponent<engine::RectTransform>();
        if (entry.IsDestroyed() || !rect) continue;
        // Anchor and pivot at the top centre make the position the distance of the entry's top
        // edge from the parent's, negative downwards.
        rect->AnchorMin = rect->AnchorMax = {0.5f, 1.0f};
        rect->Pivot = {0.5f, 1.0f};
        rect->AnchoredPosition = {0.0f, -top};
        // Entries 100 and 80 high with a spacing of 10 put the tops at 0 and -110, and the next
        // one at -200.
        top += rect->SizeDelta.y + EntrySpacing;
    }
}

// Lists the living task entries in child order, the order StackEntries shows them in; children
// without a task view are left out.
std::vector<TaskInBoardView*> TasksBoardView::TaskEntries() const {
    std::vector<TaskInBoardView*> entries;
    if (!TaskInBoardsTransform) return entries;
    for (int i = 0; i < TaskInBoardsTransform->ChildCount(); ++i) {
        engine::GameObject& entry = TaskInBoardsTransform->GetChild(i).GameObject();
        if (entry.IsDestroyed()) continue;
        if (auto* view = entry.GetComponent<TaskInBoardView>()) entries.push_back(view);
    }
    return entries;
}

MapStationView* TasksBoardView::FindMapStation(const std::string& realStationId) const {
    const auto it = std::find_if(_mapStationViews.begin(), _mapStationViews.end(),
                                 [&realStationId](const MapStationView* s) { return s->RealStationId == realStationId; });
    return it == _mapStationViews.end() ? nullptr : *it;
}

void TasksBoardView::OnTaskSelected(TaskInBoardView* taskInBoardView, bool isSelect) {
    MapStationView* start = nullptr;
    MapStationView* finish = nullptr;
    if (isSelect) {
        const Task& task = *taskInBoardView->Task();
        start = FindMapStation(task.StartStationId());
        finish = FindMapStation(task.FinishStationId());
        // Checked before the old selection is touched, so a refused press leaves the earlier task
        // and its route in place.
        if (!start || !finish) {
            // A saved task may name a station the network no longer has: it stays on the board (and in
            // the save file) but cannot be driven, and pressing it changes nothing.
            engine::Log::Warning("task board: the task from \"" + task.StartStationId() + "\" to \"" +
                                 task.FinishStationId() + "\" names a station the map does not have; it cannot be chosen");
            // The entry has marked itself selected before raising the event; this takes the mark
            // back, and SelectTask then leaves the sprite alone.
            taskInBoardView->Deselect();
            return;
        }
    }
    if (_selectedTaskInBoardView) {
        _selectedTaskInBoardView->Deselect();
        _selectedTaskInBoardView = nullptr;
    }
    // The pointer is already null here, so the DeselectTask that CancelPath may call returns at
    // once.
    if (!isSelect) {
        if (MapView) MapView->CancelPath();
        return;
    }
    // Recorded before the map is told, so the board already knows its entry while the route is
    // being shown.
    _selectedTaskInBoardView = taskInBoardView;
    if (MapView) MapView->ChoosePathForTask(start, finish, taskInBoardView->Task());
}

void TasksBoardView::DeselectTask() {
    // Changes the board's side only and does not tell the map, since the map's CancelPath is what
    // calls it.
    if (!_selectedTaskInBoardView) return;
    _selectedTaskInBoardView->Deselect();
    _selectedTaskInBoardView = nullptr;
}

void TasksBoardView::SelectDefaultTaskForStart() {
    const MainController* main = MainController::Instance;
    // The task of the last loaded world is offered again unless it has been completed; each
    // pointer on the way to it may be null.
    if (main && main->WorldLoadingSettings && main->WorldLoadingSettings->Task && !main->WorldLoadingSettings->Task->IsCompleted)
        SelectPreviousTask(main->WorldLoadingSettings->Task.get());
    else
        SelectFirstTask();
}

void TasksBoardView::SelectFirstTask() {
    const std::vector<TaskInBoardView*> entries = TaskEntries();
    // The front entry is a VIP task when there is one. If it is refused for a missing station, no
    // other entry is tried.
    if (!entries.empty()) entries.front()->SelectTask();
}

void TasksBoardView::SelectPreviousTask(const Task* task) {
    const std::vector<TaskInBoardView*> entries = TaskEntries();
    // Compares addresses, not contents: a task replaced by an equal copy is not found, and the
    // first entry is selected instead.
    const auto it = std::find_if(entries.begin(), entries.end(), [task](const TaskInBoardView* e) { return e->Task().get() == task; });
    if (it != entries.end())
        (*it)->SelectTask();
    else if (!entries.empty())
        entries.front()->SelectTask();
}
