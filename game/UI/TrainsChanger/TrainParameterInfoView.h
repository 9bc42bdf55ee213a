// One parameter row of the garage: caption and value, a bar against the fleet's maximum, and the
// upgrade button with its gain and price, or the fully-upgraded mark.
#pragma once

#include <cstdint>
#include <string>

#include "Enums/TrainParameterType.h"
#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class TrainsChangerView;

class TrainParameterInfoView : public engine::Behaviour {
public:
    std::string Title;
    engine::Text* TitleText = nullptr;
    engine::Text* CustomValueText = nullptr;  // when present the value goes here, the caption alone in TitleText
    engine::Slider* Slider = nullptr;
    engine::Text* MaxText = nullptr;
    engine::Text* CostInGoldText = nullptr;
    engine::Image* GoldImage = nullptr;
    engine::Button* UpgradeButton = nullptr;
    engine::GameObject* UpgradeButtonObject = nullptr;
    engine::Text* UpgradeValueText = nullptr;
    ::TrainParameterType TrainParameterType = ::TrainParameterType::Speed;
    ::TrainsChangerView* TrainsChangerView = nullptr;

    void Init(float parameterMaxValue);
    // The value, and when not fully upgraded the gain and price of the next upgrade.
    void ShowView(float parameterValue, float upgradeValue, std::int32_t costInGold, bool isMaxValue,
                  bool isShowUpgradeButton);
    void UpdateView(float parameterValue, bool isMaxValue, bool isShowUpgradeButton);
    // The gain text first, then as above.
    void UpdateView(float parameterValue, bool isMaxValue, bool isShowUpgradeButton, float upgradeValue);
    void UpdateUpgradeValueText(float upgradeValue);
    void UpgradeTrainParameterButtonDown();

    // "0.50" below 1 (never below "0.00"), else "12.5" or "150", and two decimals once that is five
    // characters or more ("12345.00").
    static std::string GetValueText(float value);
    // "+0.5", "+0.25", and two decimals once the number is four characters or more ("+1000.00").
    static std::string GetUpgradeValueText(float upgradeValue);

private:
    float _parameterMaxValue = 0.0f;  // the fleet's maximum of this parameter
};
