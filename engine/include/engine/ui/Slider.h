// A slider: a value in a range, set by pressing and dragging along its track, with a fill and a
// handle that follow it.
#pragma once

#include "engine/ui/Selectable.h"
#include "engine/ui/UiLayout.h"

namespace engine {

class RectTransform;

class Slider final : public Selectable {
public:
    Slider() = default;
    Slider(const Slider& other);

    float MinValue() const { return _minValue; }
    float MaxValue() const { return _maxValue; }
    // The value is held in the new range (and OnValueChanged is raised if that moves it).
    void SetRange(float minValue, float maxValue);
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool whole);
    SliderDirection Direction() const { return _direction; }
    void SetDirection(SliderDirection direction);

    float Value() const { return _value; }
    // Held to the range (and rounded with whole numbers); raises OnValueChanged when it changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // 0 at the minimum, 1 at the maximum; 0 when the range is empty.
    float NormalizedValue() const;
    void SetNormalizedValue(float normalized);

    // Stretched along the track up to the value (anchors set by the slider).
    RectTransform* FillRect() const { return _fillRect; }
    void SetFillRect(RectTransform* rect);
    // Placed across the track at the value; a press on it drags without jumping.
    RectTransform* HandleRect() const { return _handleRect; }
    void SetHandleRect(RectTransform* rect);

    Event<float> OnValueChanged;

    void OnUiPointerDown(const UiPointerEvent& e) override;
    void OnUiPointerDrag(const UiPointerEvent& e) override;
    // A tenth of its range along its track (a whole number at least, with whole numbers).
    bool Nudge(int direction) override;
    void RemapReferences(const ReferenceMap& map) override;

protected:
    void OnEnable() override;

private:
    float Held(float value) const;
    void Set(float value, bool notify);
    void UpdateVisuals();
    // The rectangle the pointer moves along: the handle's parent, else the fill's, else the slider's.
    UiRect TrackRect() const;
    void SetFromPointer(Vector2 position);

    float _minValue = 0.0f;
    float _maxValue = 1.0f;
    float _value = 0.0f;
    bool _wholeNumbers = false;
    SliderDirection _direction = SliderDirection::LeftToRight;
    RectTransform* _fillRect = nullptr;
    RectTransform* _handleRect = nullptr;
    Vector2 _grabOffset;  // from the handle's centre to where it was grabbed
};

}  // namespace engine
