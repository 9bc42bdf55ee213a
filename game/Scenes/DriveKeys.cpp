// The keyboard stand-in for the driving screen's slider, brake and camera buttons, and its labels.
#include "Scenes/DriveKeys.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ReferenceMap.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"

namespace {

// A distance as the screen shows it: truncated to a whole number; not finite counts as nothing.
int Whole(double distance) {
    // The finite check comes first, since converting NaN or infinity to int is undefined.
    if (!std::isfinite(distance) || distance <= 0.0) return 0;
    // The cap keeps the cast within int's range; below it the fraction is dropped, so 12.9 gives
    // 12.
    return distance >= 1e9 ? 1000000000 : static_cast<int>(distance);
}

// "SPEED: 120" and the like, short enough to need no heap.
std::string Label(const char* prefix, int value) {
    // Sixteen characters hold any 32-bit int, sign included. std::to_chars writes no terminator,
    // so the text is appended by its end pointer.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    std::string text(prefix);
    text.append(digits, end);
    return text;
}

// Rewrites a label only when its number differs from `shown`, the caller's memory of the last one.
// Zero hides the label. Whole never returns a negative, so a memory of -1 forces the next call
// through.
void Show(engine::Text* label, const char* prefix, int value, int& shown) {
    if (label == nullptr || value == shown) return;
    shown = value;
    label->SetEnabled(value > 0);
    if (value > 0) label->SetText(Label(prefix, value));
}

}  // namespace

void DriveKeys::Update() {
    TrainController* train = TrainController::Instance;
    if (train == nullptr || !train->Train) return;
    const engine::Input& input = Input();
    // Unscaled time keeps the slider's pace independent of the time scale: at 0.5 per second the
    // full range takes two seconds.
    const float dt = Time().UnscaledDeltaTime();
    float slider = _sliderValue;
    if (input.GetKey(engine::KeyCode::UpArrow)) slider = std::min(1.0f, slider + SliderSpeed * dt);
    if (input.GetKey(engine::KeyCode::DownArrow)) slider = std::max(0.0f, slider - SliderSpeed * dt);
    // As a slider does: the engine speed is set when the slider moves (or the top speed changes under it).
    const float engineSpeedMax = train->Train->EngineSpeedMax();
    // Exact comparison works because `slider` is a copy that differs only if a key moved it; held
    // against either end it stays equal and nothing is sent. With the slider at 0.5, a top speed
    // going from 100 to 120 sets 60. At zero a new top speed changes nothing, as the product stays
    // zero.
    if (slider != _sliderValue || (engineSpeedMax != _engineSpeedMax && slider > 0.0f)) {
        _sliderValue = slider;
        _engineSpeedMax = engineSpeedMax;
        train->SetEngineSpeed(_sliderValue * engineSpeedMax);
    }

    IAudioController* audio = MainController::Instance ? MainController::Instance->AudioController.get() : nullptr;
    // The brake follows the press and the release, so each sound starts once per hold and not
    // every frame.
    if (input.GetKeyDown(engine::KeyCode::Space)) {
        train->SetIsBrake(true);
        if (audio) audio->PlayBrakeTrain();
    }
    if (input.GetKeyUp(engine::KeyCode::Space)) {
        train->SetIsBrake(false);
        if (audio) audio->PlayBrakeOffTrain();
    }
    if (input.GetKeyDown(engine::KeyCode::C)) train->ChangeCamera();
}

void DriveKeys::OnGUI() {
    const TrainController* train = TrainController::Instance;
    if (train == nullptr || !train->Train) return;
    const int speed = static_cast<int>(std::max(train->Train->CurrentSpeed, 0.0f));
    if (SpeedText != nullptr && speed != _shownSpeed) {
        _shownSpeed = speed;
        SpeedText->SetText(Label("SPEED: ", speed));
    }
    const bool isEnd = train->IsNextStationEnd();
    // Show compares numbers only: going from "STATION: 40" to "FINISH: 40" would keep the old
    // prefix unless the memory is reset.
    if (isEnd != _shownEnd) _shownStation = -1;
    _shownEnd = isEnd;
    Show(DistanceToNextStationText, isEnd ? "FINISH: " : "STATION: ", Whole(train->DistanceToNextStation), _shownStation);
    Show(DistanceToAccelerationTubeText, "BOOST: ", Whole(train->DistanceToNextAcceleratorTube()), _shownTube);
    const bool completed = WorldController::Instance != nullptr && WorldController::Instance->IsRouteCompleted();
    if (RouteText != nullptr && completed != _shownCompleted) {
        _shownCompleted = completed;
        RouteText->SetText(completed ? "ROUTE COMPLETE" : "");
    }
}

// Each label pointer of the class needs its line here; one added to the header must be added here
// too.
void DriveKeys::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(SpeedText);
    map.Remap(DistanceToNextStationText);
    map.Remap(DistanceToAccelerationTubeText);
    map.Remap(RouteText);
}
