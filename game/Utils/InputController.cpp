// Taps on the map: the mouse and the first finger, told from drags by a threshold of the display's width.
#include "Utils/InputController.h"

#include <cmath>
#include <string>

#include "Utils/IInteractable.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Physics.h"
#include "engine/ui/UiSystem.h"

namespace {

std::string Text(engine::Vector3 v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

}  // namespace

void InputController::Start() { ResetState(); }

void InputController::ResetState() {
    isMouseDown = false;
    cam = engine::Camera::Main(*GetEngine());
    touchDelta = GetEngine()->GetPlatform().DisplaySize().x * 0.0025f;
}

bool InputController::Moved(engine::Vector2 delta) const {
    return std::fabs(delta.x) >= touchDelta || std::fabs(delta.y) >= touchDelta;
}

void InputController::Update() {
    const engine::Input& input = Input();
    const engine::UiSystem* ui = engine::UiSystem::Of(GetEngine());
    if (ui && ui->IsPointerOverUi()) {
        // A press or touch that met the UI is the UI's: it must not turn into a map tap later, nor
        // leave a stale press behind for the next one.
        isMouseDown = false;
        acceptClick = false;
        return;
    }

    if (input.TouchCount() == 0) {
        // A click quicker than a frame shows its press and its release together; it is still a click.
        // Where the press and the release were: in a slow frame the pointer may have moved on since.
        if ((input.GetMouseButton(0) || input.GetMouseButtonDown(0)) && !isMouseDown) {
            isMouseDown = true;
            mousePos = input.MouseButtonDownPosition(0);
        }
        if (!input.GetMouseButton(0)) {
            const bool released = input.GetMouseButtonUp(0) && isMouseDown;
            const engine::Vector2 releasedAt = input.MouseButtonUpPosition(0);
            isMouseDown = false;
            if (released && !Moved(releasedAt - mousePos)) OnUserClick(releasedAt);
        }
        return;
    }

    const engine::Touch& touch = input.GetTouch(0);
    switch (touch.Phase) {
        case engine::TouchPhase::Began: acceptClick = true; break;
        case engine::TouchPhase::Moved:
            if (Moved(touch.DeltaPosition)) acceptClick = false;
            break;
        case engine::TouchPhase::Ended:
            if (acceptClick) OnUserClick(touch.Position);
            acceptClick = false;
            break;
        case engine::TouchPhase::Stationary: break;
    }
}

void InputController::OnUserClick(engine::Vector2 position) {
    if (!cam) cam = engine::Camera::Main(*GetEngine());
    if (!cam) return;
    // This cast's hits only, nearest first, and no more than MaxHits of them.
    const std::vector<engine::RaycastHit> hits = GetEngine()->Physics().RaycastAll(cam->ScreenPointToRay(position));
    const std::size_t count = hits.size() < MaxHits ? hits.size() : MaxHits;
    for (std::size_t i = 0; i < count; ++i) {
        const engine::RaycastHit& hit = hits[i];
        engine::GameObject& object = hit.HitCollider->GameObject();
        engine::Log::Info("We hit:" + object.Name() + " at " + Text(hit.Point));
        if (IInteractable* interactable = object.GetComponentInParent<IInteractable>()) interactable->Interact();
    }
}
