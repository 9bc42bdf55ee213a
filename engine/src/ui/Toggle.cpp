// A toggle's state and its checkmark.
#include "engine/ui/Toggle.h"

#include "engine/ReferenceMap.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Holds an on/off state and shows it by enabling or disabling the checkmark graphic. Clicks and
// SetIsOn go through Set, which updates the checkmark before telling listeners, and tells them
// only of a real change. A copy takes no listeners and shares the source's checkmark until
// RemapReferences runs.
Toggle::Toggle(const Toggle& other) : Selectable(other), _isOn(other._isOn), _checkmark(other._checkmark) {}

void Toggle::Set(bool on, bool notify) {
    const bool changed = on != _isOn;
    _isOn = on;
    UpdateCheckmark();
    if (changed && notify) OnValueChanged.Invoke(_isOn);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetCheckmark(Graphic* graphic) {
    _checkmark = graphic;
    UpdateCheckmark();
}

void Toggle::UpdateCheckmark() {
    if (_checkmark) _checkmark->SetEnabled(_isOn);
}

void Toggle::OnUiPointerClick(const UiPointerEvent&) { SetIsOn(!_isOn); }

void Toggle::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(_checkmark);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    UpdateCheckmark();
}

}  // namespace engine
