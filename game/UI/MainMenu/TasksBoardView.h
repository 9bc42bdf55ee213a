// The task board of the main menu: VIP tasks first, the countdown entry while VIP tasks are over, and
// the selection that makes the map choose a task's route.
#pragma once

#include <string>
#include <vector>

#include "engine/Behaviour.h"

namespace engine {
class Transform;
}
class MapStationView;
class MapView;
class Task;
class TaskInBoardView;

class TasksBoardView : public engine::Behaviour {
public:
    engine::GameObject* MapStationsObject = nullptr;
    ::MapView* MapView = nullptr;
    // Entry templates: objects of the scene that take no part in it (under an inactive holder).
    const engine::GameObject* TaskInBoardTemplate = nullptr;
    const engine::GameObject* TaskVipInBoardTemplate = nullptr;
    const engine::GameObject* TasksVipAreOverInBoardTemplate = nullptr;
    // Entries are stacked under it top down, in list order, this far apart (canvas units).
    engine::Transform* TaskInBoardsTransform = nullptr;
    float EntrySpacing = 8.0f;

    // Starts listening to the board's changes; the menu screen calls it once.
    void Init();
    // Every entry again from the tasks controller; nothing is highlighted afterwards.
    void UpdateView();
    void OnTaskSelected(TaskInBoardView* taskInBoardView, bool isSelect);
    void DeselectTask();
    // The task of the last drive when it is still open, else the first entry.
    void SelectDefaultTaskForStart();
    void SelectFirstTask();
    // The entry showing that very task, else the first entry.
    void SelectPreviousTask(const Task* task);

    // The live entries under TaskInBoardsTransform that show a task, in order.
    std::vector<TaskInBoardView*> TaskEntries() const;
    TaskInBoardView* SelectedEntry() const { return _selectedTaskInBoardView; }


protected:
    void Start() override;
    void OnDisable() override;

private:
    MapStationView* FindMapStation(const std::string& realStationId) const;
    void StackEntries();

    std::vector<MapStationView*> _mapStationViews;
    TaskInBoardView* _selectedTaskInBoardView = nullptr;
    bool _listening = false;
};
