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
    if (!(scale > 0.0f)) return;
    rect->AnchorMin = rect->AnchorMax = {0.0f, 0.0f};
    rect->AnchoredPosition = engine::Vector2{screen.x / scale, screen.y / scale} + ScreenOffset;
    if (!Content) return;
    // Half on the screen is no use to anyone, and behind the camera the projection mirrors.
    const engine::UiRect shown = Content->GetComponent<engine::RectTransform>()->ScreenRect();
    const engine::UiRect whole = canvas->ScreenRect();
    const bool fits = screen.z > 0.0f && shown.Min.x >= whole.Min.x && shown.Min.y >= whole.Min.y && shown.Max.x <= whole.Max.x &&
                      shown.Max.y <= whole.Max.y;
    if (Content->ActiveSelf() != fits) Content->SetActive(fits);
}
