// The board's top entry while there are no VIP tasks: the time until the next ones come.
#pragma once

#include "engine/Behaviour.h"
#include "engine/DateTime.h"

namespace engine {
class Text;
}

class TasksVipAreOverInBoardView : public engine::Behaviour {
public:
    static constexpr const char* UpdateInTimeTextTemplate = "NEW VIP TASKS IN {0}";

    engine::Text* UpdateInTimeText = nullptr;

    // The next refresh: today at the configured hour while that is still ahead, else tomorrow.
    void Init();
    engine::DateTime UpdateTime() const { return _updateTime; }

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void OnGUI() override;

private:
    engine::DateTime _updateTime;  // local
};
