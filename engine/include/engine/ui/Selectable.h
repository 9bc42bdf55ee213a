// The base of widgets the player presses: interactable or not, a tinted target graphic, and
// pointer down and up events (a brake held while pressed, a slider grabbed and let go).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/UiPointer.h"

namespace engine {

class Graphic;
class ReferenceMap;

struct SelectableColors {
    Color Normal = Color::White();
    Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

class Selectable : public Behaviour, public UiPointerHandler {
public:
    Selectable() = default;
    // Copies the settings; handlers of the events stay with the original.
    Selectable(const Selectable& other);

    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable);
    // The graphic tinted by the widget's state; by default the first graphic on the same object.
    Graphic* TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic);
    const SelectableColors& Colors() const { return _colors; }
    void SetColors(const SelectableColors& colors);
    bool IsPressed() const { return _pressed; }

    Event<> OnPointerDown;
    Event<> OnPointerUp;

    bool AcceptsUiPointer() const override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void ApplyTint();

private:
    void FindTargetGraphic();

    Graphic* _targetGraphic = nullptr;
    SelectableColors _colors;
    bool _targetChosen = false;  // set explicitly (even to none): no search on the object
    bool _interactable = true;
    bool _pressed = false;
};

}  // namespace engine
