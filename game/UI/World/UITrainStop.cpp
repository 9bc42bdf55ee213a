// The stopping gauge.
#include "UI/World/UITrainStop.h"

#include "Controllers/TrainController.h"
#include "UI/World/PlatformDistance.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

void UITrainStop::Init() {
    marks.clear();
    double sum = 0.0;
    for (const double distance : TrainController::Instance->GetAllDistances()) {
        sum += distance;
        marks.push_back(static_cast<float>(sum));
    }
}

void UITrainStop::Show() {
    if (TrainController::Instance == nullptr) return;
    if (marks.empty()) Init();
    const std::int32_t index = TrainController::Instance->GetStationIndex();
    if (index < 0 || static_cast<std::size_t>(index) >= marks.size()) return;
    mark = marks[static_cast<std::size_t>(index)];
    if (trainGauge) gaugePos = trainGauge->GetComponent<engine::RectTransform>()->AnchoredPosition;
    // The station's position along the route is not its platform's middle (the start placement sets how far
    // apart they are): the target shows where a stop is surest.
    if (stopPoint) {
        const TrainController& train = *TrainController::Instance;
        stopPoint->GetComponent<engine::RectTransform>()->AnchoredPosition.x =
            static_cast<float>((train.GetProgress() - mark + DistanceToNextPlatformMiddle(train)) * factor);
    }
    GameObject().SetActive(true);
}

void UITrainStop::Update() {
    if (TrainController::Instance == nullptr) return;
    const float progress = TrainController::Instance->GetProgress();
    gaugePos.x = (progress - mark) * factor;
    if (trainGauge) trainGauge->GetComponent<engine::RectTransform>()->AnchoredPosition = gaugePos;
    if (progress > mark + HideBeyond) GameObject().SetActive(false);
}

void UITrainStop::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(trainGauge);
    map.Remap(stopPoint);
}
