// The current train's speed, every frame.
#include "UI/Speed_text.h"

#include <string>

#include "Controllers/MainController.h"
#include "Helpers/UIHelper.h"
#include "UI/TrainSpeedText.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// Finds the text on its own object once, then rewrites it each frame from the train's speed, cut
// to a whole number; while there is no current train the last text stays.
void Speed_text::Start() { _text = GameObject().GetComponent<engine::Text>(); }

void Speed_text::Update() {
    const auto& trains = MainController::TrainsController;
    if (!_text || !trains || !trains->CurrentTrain) return;
    _text->SetText(TrainSpeedText::SpeedTextPrefix + std::to_string(UIHelper::Truncate(trains->CurrentTrain->CurrentSpeed)));
}
