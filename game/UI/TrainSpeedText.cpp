// The current train's top speed, every frame.
#include "UI/TrainSpeedText.h"

#include <string>

#include "Controllers/MainController.h"
#include "Helpers/UIHelper.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"

// Copies the current train's top speed, cut to a whole number, into TrainSpeed and the label each
// frame.
void TrainSpeedText::Awake() { _text = GameObject().GetComponent<engine::Text>(); }

void TrainSpeedText::Update() {
    const auto& trains = MainController::TrainsController;
    if (!trains || !trains->CurrentTrain) return;
    // Set before the label is tested, so TrainSpeed is kept up even without a text.
    TrainSpeed = UIHelper::Truncate(trains->CurrentTrain->EngineSpeedMax());
    if (_text) _text->SetText(SpeedTextPrefix + std::to_string(TrainSpeed));
}
