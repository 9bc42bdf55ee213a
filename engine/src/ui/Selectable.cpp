// Interactable state, its tint and sprite, and the pointer down and up events.
#include "engine/ui/Selectable.h"

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Tracks whether a widget is interactable, pressed, hovered or selected, and shows the resulting
// state on a target graphic as a tint and, for an image, a sprite. The setters and pointer
// handlers change a flag and then call ApplyTint, which derives the look from State. A copy takes
// over the settings but not the pressed, hovered and selected flags, so it does not start in the
// middle of a press.
Selectable::Selectable(const Selectable& other)
    : Behaviour(other),
      _targetGraphic(other._targetGraphic),
      _colors(other._colors),
      _sprites(other._sprites),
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
    // The graphic being let go gets a white tint and no state sprite, or it would keep the look of
    // the last state.
    if (_targetGraphic && _targetGraphic != graphic) {
        _targetGraphic->SetStateTint(Color::White());
        if (auto* image = dynamic_cast<Image*>(_targetGraphic)) image->SetStateSprite(nullptr);
    }
    _targetGraphic = graphic;
    // Marks even null as a choice, so FindTargetGraphic does not put a graphic back.
    _targetChosen = true;
    ApplyTint();
}

void Selectable::SetColors(const SelectableColors& colors) {
    _colors = colors;
    ApplyTint();
}

void Selectable::SetSprites(SelectableSprites sprites) {
    _sprites = std::move(sprites);
    ApplyTint();
}

// The order decides: disabled wins over pressed, and pressed over hovered or selected.
SelectionState Selectable::State() const {
    if (!_interactable) return SelectionState::Disabled;
    if (_pressed) return SelectionState::Pressed;
    return _hovered || _selected ? SelectionState::Highlighted : SelectionState::Normal;
}

bool Selectable::AcceptsUiPointer() const { return _interactable && IsLive(); }

void Selectable::OnUiPointerDown(const UiPointerEvent&) {
    // The flag and the tint change before the event, so its listeners already see the new state.
    _pressed = true;
    ApplyTint();
    OnPointerDown.Invoke();
}

void Selectable::OnUiPointerUp(const UiPointerEvent&) {
    _pressed = false;
    ApplyTint();
    OnPointerUp.Invoke();
}

void Selectable::SetSelected(bool selected) {
    _selected = selected;
    ApplyTint();
}

void Selectable::OnUiPointerEnter() {
    _hovered = true;
    ApplyTint();
}

void Selectable::OnUiPointerExit() {
    _hovered = false;
    ApplyTint();
}

// A copied widget still points at the original's graphic until the map replaces it.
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
    // Cleared before ApplyTint, so the graphic is left in its normal or disabled look and a later
    // enable starts without an old press.
    _pressed = false;
    _hovered = false;
    _selected = false;
    if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->Forget(*this);
    ApplyTint();
}

void Selectable::ApplyTint() {
    if (_targetGraphic == nullptr) return;
    Color tint = _colors.Normal;
    // Stays null for the normal state, which clears the state sprite of an earlier one.
    std::shared_ptr<const Sprite> sprite;
    switch (State()) {
        case SelectionState::Normal: break;
        case SelectionState::Highlighted: tint = _colors.Highlighted, sprite = _sprites.Highlighted; break;
        case SelectionState::Pressed: tint = _colors.Pressed, sprite = _sprites.Pressed; break;
        case SelectionState::Disabled: tint = _colors.Disabled, sprite = _sprites.Disabled; break;
    }
    _targetGraphic->SetStateTint(tint);
    if (auto* image = dynamic_cast<Image*>(_targetGraphic)) image->SetStateSprite(std::move(sprite));
}

}  // namespace engine
