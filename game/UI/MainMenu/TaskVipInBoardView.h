// A VIP task on the board: a usual entry with the diamond reward and the time left before it expires.
#pragma once

#include "UI/MainMenu/TaskInBoardView.h"

class TaskVipInBoardView : public TaskInBoardView {
public:
    engine::Text* RewardDiamondsCountText = nullptr;
    engine::Text* TimeToUpdateText = nullptr;

    void Init(std::shared_ptr<const ::Task> task) override;

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void OnGUI() override;

private:
    std::shared_ptr<const ::Task> _task;  // for the countdown
};
