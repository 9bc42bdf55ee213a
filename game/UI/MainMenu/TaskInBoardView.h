// A usual task on the board: where it starts and ends and the gold it pays; pressing it selects it.
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Task;

class TaskInBoardView : public engine::Behaviour {
public:
    static constexpr const char* FromStationTextTemplate = "FROM {0}";
    static constexpr const char* ToStationTextTemplate = "TO {0}";

    engine::Image* BackgroundImage = nullptr;
    std::shared_ptr<const engine::Sprite> SelectedSprite;
    std::shared_ptr<const engine::Sprite> DeselectedSprite;
    engine::Text* FromStationText = nullptr;
    engine::Text* ToStationText = nullptr;
    engine::Text* RewardGoldCountText = nullptr;
    // The entry and true for a selection.
    engine::Event<TaskInBoardView*, bool> OnTaskSelected;

    virtual void Init(std::shared_ptr<const ::Task> task);
    // The entry's button: selects it unless it already is.
    void SelectTask();
    // Clears the highlight; raises nothing.
    void Deselect();

    // Held shared: a board refresh may drop the task from the controller while the entry still shows it.
    const std::shared_ptr<const ::Task>& Task() const { return _task; }
    void SetTask(std::shared_ptr<const ::Task> task) { _task = std::move(task); }
    bool IsSelected() const { return _isSelected; }

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<const ::Task> _task;
    bool _isSelected = false;
};
