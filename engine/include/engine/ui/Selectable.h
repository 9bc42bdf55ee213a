// The base of widgets the player presses: interactable or not, a target graphic tinted (and its
// sprite swapped) by the widget's state, and pointer down and up events (a brake held while
// pressed, a slider grabbed and let go).
#pragma once

#include <memory>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/UiPointer.h"

namespace engine {

class Graphic;
class ReferenceMap;
class Sprite;

// The state tints; the graphic's own colour is multiplied by them.
struct SelectableColors {
    Color Normal = Color::White();
    Color Highlighted{0.96f, 0.96f, 0.96f, 1.0f};  // the mouse over it
    Color Pressed{0.78f, 0.78f, 0.78f, 1.0f};
    Color Disabled{0.78f, 0.78f, 0.78f, 0.5f};
};

// Sprites an image target shows in a state in place of its own; none keeps its own.
struct SelectableSprites {
    std::shared_ptr<const Sprite> Highlighted;
    std::shared_ptr<const Sprite> Pressed;
    std::shared_ptr<const Sprite> Disabled;
};

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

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
    const SelectableSprites& Sprites() const { return _sprites; }
    void SetSprites(SelectableSprites sprites);
    bool IsPressed() const { return _pressed; }
    // The mouse is over it, or a controller's focus is on it.
    bool IsHighlighted() const { return _hovered || _selected; }
    bool IsSelected() const { return _selected; }
    // Set by the UI system as a controller's focus comes and goes.
    void SetSelected(bool selected);
    // What a controller's submit button does to the focused widget (a button clicks).
    virtual void Submit() {}
    // What a controller's left or right does to the focused widget, when it takes it (a slider
    // moves); false lets the focus move instead.
    virtual bool Nudge(int direction) { (void)direction; return false; }
    // Disabled over pressed over highlighted over normal.
    SelectionState State() const;

    Event<> OnPointerDown;
    Event<> OnPointerUp;

    bool AcceptsUiPointer() const override;
    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerUp(const UiPointerEvent& e) override;
    void OnUiPointerEnter() override;
    void OnUiPointerExit() override;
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
    SelectableSprites _sprites;
    bool _targetChosen = false;  // set explicitly (even to none): no search on the object
    bool _interactable = true;
    bool _pressed = false;
    bool _hovered = false;
    bool _selected = false;
};

}  // namespace engine
