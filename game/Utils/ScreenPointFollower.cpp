// Placing a rectangle at a world point's place on the screen.
#include "Utils/ScreenPointFollower.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void ScreenPointFollower::OnGUI() {
    auto* rect = GameObject().GetComponent<engine::RectTransform>();
    const engine::Camera* camera = engine::Camera::Main(*GetEngine());
    const engine::Canvas* canvas = rect ? rect->OwningCanvas() : nullptr;
    if (!Target || !camera || !canvas) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(Target->Position() + WorldOffset);
    const float scale = canvas->ScaleFactor();
    rect->AnchorMin = rect->AnchorMax = {0.0f, 0.0f};
    // Behind the camera the projection mirrors; far off the canvas instead.
    rect->AnchoredPosition = screen.z > 0.0f && scale > 0.0f
                                 ? engine::Vector2{screen.x / scale, screen.y / scale} + ScreenOffset
                                 : engine::Vector2{-100000.0f, -100000.0f};
}
