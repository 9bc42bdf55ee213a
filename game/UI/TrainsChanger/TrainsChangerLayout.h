// The garage's layout by the screen's shape: on a wide screen the parameter rows and the purchase
// area side by side along the bottom, on a narrow (upright) one stacked; above them the train's
// area, where the arrows sit and the garage camera draws.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class Camera;
class Canvas;
class RectTransform;
}  // namespace engine

class TrainsChangerLayout : public engine::Behaviour {
public:
    static constexpr engine::Vector2 PanelSize{900.0f, 440.0f};
    static constexpr float Gap = 24.0f;
    static constexpr float TopBarHeight = 150.0f;  // the back and shop buttons and the counters

    engine::Canvas* Canvas = nullptr;
    engine::RectTransform* TrainInfo = nullptr;
    engine::RectTransform* UpdatingTrain = nullptr;
    engine::RectTransform* TrainArea = nullptr;
    engine::RectTransform* BottomBand = nullptr;  // the backdrop behind the panels, where the camera does not draw
    engine::Camera* Camera = nullptr;

    // The two panels one above the other: the screen is too narrow for them side by side.
    bool IsStacked() const;

protected:
    void LateUpdate() override;
};
