// Interactable state, its tint, and the pointer down and up events.
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

namespace engine {

Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      _targetGraphic(other._targetGraphic),
      _colors(other._colors),
      _targetChosen(other._targetChosen),
      _interactable(other._interactable) {}

void Selectable::SetInteractable(bool interactable) {
    _interactable = interactable;
    if (!interactable && _pressed) {
        // A press held by a widget that turns off is let go without a release or a click.
        _pressed = false;
        if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->Forget(*this);
    }
    ApplyTint();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    if (_targetGraphic && _targetGraphic != graphic) _targetGraphic->SetStateTint(Color::White());
    _targetGraphic = graphic;
    _targetChosen = true;
    ApplyTint();
}

void Selectable::SetColors(const SelectableColors& colors) {
    _colors = colors;
    ApplyTint();
}

bool Selectable::AcceptsUiPointer() const { return _interactable && IsLive(); }

void Selectable::OnUiPointerDown(const UiPointerEvent&) {
    _pressed = true;
    ApplyTint();
    OnPointerDown.Invoke();
}

void Selectable::OnUiPointerUp(const UiPointerEvent&) {
    _pressed = false;
    ApplyTint();
    OnPointerUp.Invoke();
}

void Selectable::RemapReferences(const ReferenceMap& map) { map.Remap(_targetGraphic); }

// The widget may be added before its image; the search runs again until one is found.
void Selectable::FindTargetGraphic() {
    if (!_targetChosen && _targetGraphic == nullptr) _targetGraphic = GameObject().GetComponent<Graphic>();
}

void Selectable::Awake() { FindTargetGraphic(); }

void Selectable::OnEnable() {
    FindTargetGraphic();
    ApplyTint();
}

void Selectable::Start() {
    FindTargetGraphic();
    ApplyTint();
}

void Selectable::OnDisable() {
    _pressed = false;
    if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->Forget(*this);
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (_targetGraphic == nullptr) return;
    _targetGraphic->SetStateTint(!_interactable ? _colors.Disabled : (_pressed ? _colors.Pressed : _colors.Normal));
}

}  // namespace engine
