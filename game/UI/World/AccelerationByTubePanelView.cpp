// The accelerator tube's timing slider.
#include "UI/World/AccelerationByTubePanelView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Controllers/MainController.h"
#include "Helpers/MathHelper.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

// Sweeps a slider from 0 to 1 and turns the moment of the press into a share of the tube raise.
// Show opens the panel with the slider still, StartSlider sets it moving and Update advances it
// until a press or the end of the slider. A press hands its ratio to the world view and keeps the
// panel up for the percentage, while a sweep without a press just closes it. Hide returns the
// slider to 0 for the next tube. Init must run first, as a sweep speed of 0 would leave the slider
// standing.
void AccelerationByTubePanelView::Init() {
    _sliderSpeed = MainController::GeneralSettingsController->GeneralSettings().AccelerationByTubeSliderSpeed();
}

void AccelerationByTubePanelView::Show() {
    // A repeated call must not reach the reset below, which would stop a running sweep and take
    // the button away.
    if (GameObject().ActiveSelf()) return;
    _isStartSlider = false;
    if (AccelerateButtonObject) AccelerateButtonObject->SetActive(false);
    if (PercentageTextObject) PercentageTextObject->SetActive(false);
    GameObject().SetActive(true);
}

void AccelerationByTubePanelView::StartSlider() {
    // A long frame at speed can carry the train past the look-ahead and into the tube at once.
    if (!GameObject().ActiveSelf()) Show();
    _isStartSlider = true;
    if (AccelerateButtonObject) AccelerateButtonObject->SetActive(true);
}

void AccelerationByTubePanelView::Update() {
    if (!_isStartSlider || !AccelerationSlider) return;
    const float value = AccelerationSlider->Value();
    // Towards value + 1 by at most the step: a steady rise, held at the slider's end.
    AccelerationSlider->SetValue(value + std::min(1.0f, _sliderSpeed * Time().DeltaTime()));
    if (std::fabs(1.0f - AccelerationSlider->Value()) <= MathHelper::Epsilon) Hide();
}

// Folds the upper half onto the lower and doubles the result: 0.5 gives 1, while 0.75 folds to
// 0.25 and gives 0.5, the same as a press at 0.25.
float AccelerationByTubePanelView::RatioAt(float v) {
    if (v > 0.5f) v = 1.0f - v;
    return 2.0f * v;
}

void AccelerationByTubePanelView::AccelerateButtonDown() {
    // The sweep stops first, otherwise Update could reach the slider's end and hide the panel
    // while the percentage is still showing.
    _isStartSlider = false;
    const float ratio = RatioAt(AccelerationSlider ? AccelerationSlider->Value() : 0.0f);
    WorldView->AccelerateTrainByTube(ratio);
    if (AccelerateButtonObject) AccelerateButtonObject->SetActive(false);
    StartCoroutine(ShowPercentage(ratio * 100.0f));
}

engine::Routine AccelerationByTubePanelView::ShowPercentage(float percentage) {
    if (PercentageTextObject) {
        PercentageTextObject->SetActive(true);
        if (auto* label = PercentageTextObject->GetComponentInChildren<engine::Text>(true)) {
            std::string text = PercentageTextTemplate;
            // The cast drops the fraction, so 99.9 is shown as 99%.
            text.replace(text.find("{0}"), 3, std::to_string(static_cast<int>(percentage)));
            label->SetText(std::move(text));
        }
    }
    co_await engine::WaitForSeconds{PercentageShowingSeconds};
    Hide();
}

void AccelerationByTubePanelView::Hide() {
    _isStartSlider = false;
    if (AccelerationSlider) AccelerationSlider->SetValue(0.0f);
    GameObject().SetActive(false);
}

void AccelerationByTubePanelView::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(AccelerateButtonObject);
    map.Remap(AccelerationSlider);
    map.Remap(PercentageTextObject);
    map.Remap(WorldView);
}
