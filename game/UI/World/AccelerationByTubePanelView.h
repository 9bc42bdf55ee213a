// The timing slider of an accelerator tube: it sweeps once the train is inside, and a press near its middle
// raises the top speed by up to the full tube raise for a while.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class ReferenceMap;
class Slider;
}  // namespace engine
class WorldView;

// Sits on the panel's own object, which is hidden between tubes.
class AccelerationByTubePanelView : public engine::Behaviour {
public:
    static constexpr const char* PercentageTextTemplate = "{0}%";
    static constexpr float PercentageShowingSeconds = 3.0f;

    engine::GameObject* AccelerateButtonObject = nullptr;
    engine::Slider* AccelerationSlider = nullptr;  // range 0 to 1
    engine::GameObject* PercentageTextObject = nullptr;
    ::WorldView* WorldView = nullptr;

    // The sweep speed from the settings.
    void Init();
    // The tube approaches: the panel with the slider still; nothing when it shows already.
    void Show();
    // The train is inside: the sweep starts and the button shows.
    void StartSlider();
    void AccelerateButtonDown();
    void Hide();

    bool IsStartSlider() const { return _isStartSlider; }
    // The ratio of the tube raise a press at slider value v gives: 1 at the middle, 0 at both ends.
    static float RatioAt(float v);

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Update() override;

private:
    engine::Routine ShowPercentage(float percentage);

    bool _isStartSlider = false;
    float _sliderSpeed = 0.0f;  // slider units per second
};
