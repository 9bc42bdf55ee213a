// The garage's four parameter rows: speed, station income, acceleration and braking force.
#pragma once

#include "engine/Behaviour.h"

class Train;
class TrainParameterInfoView;

class TrainInfoView : public engine::Behaviour {
public:
    TrainParameterInfoView* SpeedInfoView = nullptr;
    TrainParameterInfoView* IncomeInfoView = nullptr;
    TrainParameterInfoView* AccelerationInfoView = nullptr;
    TrainParameterInfoView* BrakingForceSliderInfoView = nullptr;

    // Each row's bar against the fleet's maximum from the trains' configuration.
    void Init();
    // Every row with the prices of the next upgrades.
    void ShowView(const Train& train);
    // Values only.
    void UpdateView(const Train& train);
};
