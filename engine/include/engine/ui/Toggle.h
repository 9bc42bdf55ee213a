// A toggle: on or off, flipped by a click, showing its checkmark graphic while on.
#pragma once

#include "engine/ui/Selectable.h"

namespace engine {

class Toggle final : public Selectable {
public:
    Toggle() = default;
    Toggle(const Toggle& other);

    bool IsOn() const { return _isOn; }
    // Raises OnValueChanged when it changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);
    // Enabled while on, disabled while off.
    Graphic* Checkmark() const { return _checkmark; }
    void SetCheckmark(Graphic* graphic);

    Event<bool> OnValueChanged;

    void OnUiPointerClick(const UiPointerEvent& e) override;
    void Submit() override { SetIsOn(!_isOn); }
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnEnable() override;

private:
    void Set(bool on, bool notify);
    void UpdateCheckmark();

    bool _isOn = false;
    Graphic* _checkmark = nullptr;
};

}  // namespace engine
