// The garage's arrows to the previous and the next train; no wrap-around at either end.
#pragma once

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class TrainsChangerView;

class ChangingTrainView : public engine::Behaviour {
public:
    engine::GameObject* ShowNextTrainButtonObject = nullptr;
    engine::GameObject* ShowPreviousTrainButtonObject = nullptr;
    ::TrainsChangerView* TrainsChangerView = nullptr;

    // Remembers the shown index; an arrow shows only where there is a train to go to.
    void UpdateView(int trainIndex);
    void ShowNextTrainButtonDown();
    void ShowPreviousTrainButtonDown();

private:
    int _trainIndex = 0;
};
