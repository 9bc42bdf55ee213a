// One parameter row of the garage.
#include "UI/TrainsChanger/TrainParameterInfoView.h"

#include <cmath>

#include "Helpers/NumberFormat.h"
#include "UI/TrainsChanger/TrainsChangerView.h"

// Draws one parameter row and passes a press of its upgrade button to TrainsChangerView. Init()
// has to run first, because UpdateView() divides by the maximum it stores. ShowView() and the
// four-argument UpdateView() both go through the three-argument one, which sets the caption,
// value, bar, button and mark, while the gain text has a method of its own. Widgets that are not
// set are skipped.
void TrainParameterInfoView::Init(float parameterMaxValue) { _parameterMaxValue = parameterMaxValue; }

void TrainParameterInfoView::ShowView(float parameterValue, float upgradeValue, std::int32_t costInGold,
                                      bool isMaxValue, bool isShowUpgradeButton) {
    UpdateView(parameterValue, isMaxValue, isShowUpgradeButton);
    // There is no next upgrade to describe, and UpdateView() has just switched the price off, so
    // the old texts are left as they are.
    if (isMaxValue) return;
    UpdateUpgradeValueText(upgradeValue);
    if (CostInGoldText) CostInGoldText->SetText(std::to_string(costInGold));
}

void TrainParameterInfoView::UpdateView(float parameterValue, bool isMaxValue, bool isShowUpgradeButton) {
    if (CostInGoldText) CostInGoldText->SetEnabled(!isMaxValue);
    if (GoldImage) GoldImage->SetEnabled(!isMaxValue);
    if (UpgradeButton) UpgradeButton->SetInteractable(!isMaxValue);
    if (UpgradeButtonObject) UpgradeButtonObject->SetActive(isShowUpgradeButton);

    const std::string valueText = GetValueText(parameterValue);
    if (CustomValueText) {
        if (TitleText) TitleText->SetText(Title + ":");
        CustomValueText->SetText(valueText);
    } else if (TitleText) {
        TitleText->SetText(Title + ": " + valueText);
    }
    // The bar takes a share of the fleet's maximum: 75 out of 150 sets it to 0.5.
    if (Slider) Slider->SetValue(parameterValue / _parameterMaxValue);

    // Has to come after the SetActive() above and overrules it: a bought train asks for the button
    // even when this parameter is fully upgraded.
    if (isMaxValue && UpgradeButtonObject) UpgradeButtonObject->SetActive(false);
    if (MaxText) MaxText->SetEnabled(isMaxValue);
}

void TrainParameterInfoView::UpdateView(float parameterValue, bool isMaxValue, bool isShowUpgradeButton,
                                        float upgradeValue) {
    UpdateUpgradeValueText(upgradeValue);
    UpdateView(parameterValue, isMaxValue, isShowUpgradeButton);
}

void TrainParameterInfoView::UpdateUpgradeValueText(float upgradeValue) {
    if (UpgradeValueText) UpgradeValueText->SetText(GetUpgradeValueText(upgradeValue));
}

void TrainParameterInfoView::UpgradeTrainParameterButtonDown() {
    if (TrainsChangerView) TrainsChangerView->UpgradeTrainParameter(*this);
}

std::string TrainParameterInfoView::GetValueText(float value) {
    std::string text = value < 1.0f ? NumberFormat::F2(value > 0.0f ? value : 0.0f) : NumberFormat::General(value);
    // The length counts the decimal point too: "12.5" has four characters and stays, while
    // "12.125" has six and is written again with two decimals.
    if (text.size() >= 5) text = NumberFormat::F2(value);
    return text;
}

std::string TrainParameterInfoView::GetUpgradeValueText(float upgradeValue) {
    // The sign is dropped because a "+" goes in front below: -0.5 gives "+0.5".
    std::string text = NumberFormat::General(std::fabs(upgradeValue));
    if (text.size() >= 4) text = NumberFormat::F2(upgradeValue > 0.0f ? upgradeValue : 0.0f);
    return "+" + text;
}
