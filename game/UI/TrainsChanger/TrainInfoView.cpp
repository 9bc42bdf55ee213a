// The garage's four parameter rows.
#include "UI/TrainsChanger/TrainInfoView.h"

#include "Controllers/MainController.h"
#include "UI/TrainsChanger/TrainParameter.h"
#include "UI/TrainsChanger/TrainParameterInfoView.h"

// Fills four optional rows from the trains' configuration and from a train. Init() gives the rows
// their maximums and must come before ShowView() or UpdateView(), since a row divides its value by
// that maximum; TrainsChangerView::Start() keeps this order. The later methods read the train
// through TrainParameter::Of() by the row's own TrainParameterType, not by the field that holds
// the row.
void TrainInfoView::Init() {
    const ::TrainsConfig& config = MainController::TrainsController->TrainsConfig();
    if (SpeedInfoView) SpeedInfoView->Init(config.EngineSpeedMax);
    if (IncomeInfoView) IncomeInfoView->Init(static_cast<float>(config.StationIncomeInGoldMax));
    if (AccelerationInfoView) AccelerationInfoView->Init(config.AccelerationMax);
    if (BrakingForceSliderInfoView) BrakingForceSliderInfoView->Init(config.BrakingForceMax);
}

void TrainInfoView::ShowView(const Train& train) {
    for (TrainParameterInfoView* row : {SpeedInfoView, IncomeInfoView, AccelerationInfoView, BrakingForceSliderInfoView}) {
        if (!row) continue;
        const TrainParameter p = TrainParameter::Of(train, row->TrainParameterType);
        row->ShowView(p.Value, p.UpgradeValue, p.CostInGold, p.IsMaxValue, p.IsShowUpgradeButton);
    }
}

// The gain and price texts keep what ShowView() last wrote.
void TrainInfoView::UpdateView(const Train& train) {
    for (TrainParameterInfoView* row : {SpeedInfoView, IncomeInfoView, AccelerationInfoView, BrakingForceSliderInfoView}) {
        if (!row) continue;
        const TrainParameter p = TrainParameter::Of(train, row->TrainParameterType);
        row->UpdateView(p.Value, p.IsMaxValue, p.IsShowUpgradeButton);
    }
}
