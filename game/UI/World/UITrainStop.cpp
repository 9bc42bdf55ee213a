// The stopping gauge.
#include "UI/World/UITrainStop.h"

#include "Controllers/TrainController.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

// Turns the route's leg lengths into distances from the start, and moves a needle by how far the
// train is from one of them. Show picks the mark and activates the object; Update then moves the
// needle until the train is well past.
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
    GameObject().SetActive(true);
}

void UITrainStop::Update() {
    if (TrainController::Instance == nullptr) return;
    const float progress = TrainController::Instance->GetProgress();
    // Negative before the station: progress 980, mark 1000 and factor 0.5 put the needle at -10.
    gaugePos.x = (progress - mark) * factor;
    if (trainGauge) trainGauge->GetComponent<engine::RectTransform>()->AnchoredPosition = gaugePos;
    if (progress > mark + HideBeyond) GameObject().SetActive(false);
}

void UITrainStop::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(trainGauge);
}
