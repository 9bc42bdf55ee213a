// A slider's value, its range, the pointer along its track, and its fill and handle.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// Keeps a number inside a range and turns it into anchors for a fill and a handle. Changes of
// value or range go through Set, which clamps, stores, moves the parts and then notifies. A
// pointer position is first mapped along the track to 0..1, then onto the range, and so reaches
// Set as well. The copy constructor carries over neither OnValueChanged nor _grabOffset, and a
// copy points at the source's fill and handle until RemapReferences runs.
Slider::Slider(const Slider& other)
    : Selectable(other),
      _minValue(other._minValue),
      _maxValue(other._maxValue),
      _value(other._value),
      _wholeNumbers(other._wholeNumbers),
      _direction(other._direction),
      _fillRect(other._fillRect),
      _handleRect(other._handleRect) {}

float Slider::Held(float value) const {
    // The bounds may come in either order, so they are sorted before clamping.
    const float low = _minValue < _maxValue ? _minValue : _maxValue;
    const float high = _minValue < _maxValue ? _maxValue : _minValue;
    // NaN fails both comparisons below and would pass through the clamp, so it becomes the lower
    // bound first.
    if (std::isnan(value)) value = low;
    value = value < low ? low : (value > high ? high : value);
    if (_wholeNumbers) value = std::round(value);
    return value;
}

void Slider::Set(float value, bool notify) {
    const float held = Held(value);
    const bool changed = held != _value;
    _value = held;
    // Runs even for an unchanged value, since SetRange may have moved the range around it.
    // Listeners come last and see the new value and anchors.
    UpdateVisuals();
    if (changed && notify) OnValueChanged.Invoke(_value);
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::SetRange(float minValue, float maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    // Reapplies the current value: 8 in a range cut to 0..5 becomes 5 and notifies, while 3 stays
    // 3 and only its parts move.
    Set(_value, true);
}

void Slider::SetWholeNumbers(bool whole) {
    _wholeNumbers = whole;
    Set(_value, true);
}

void Slider::SetDirection(SliderDirection direction) {
    _direction = direction;
    UpdateVisuals();
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero below. A reversed range works: from 10 to 0, the value 7
    // gives (7 - 10) / (0 - 10) = 0.3.
    if (_maxValue == _minValue) return 0.0f;
    const float t = (_value - _minValue) / (_maxValue - _minValue);
    return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
}

void Slider::SetNormalizedValue(float normalized) { SetValue(_minValue + (_maxValue - _minValue) * normalized); }

void Slider::SetFillRect(RectTransform* rect) {
    _fillRect = rect;
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
    _handleRect = rect;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float t = NormalizedValue();
    if (_fillRect) UiLayout::SliderFillAnchors(_direction, t, _fillRect->AnchorMin, _fillRect->AnchorMax);
    if (_handleRect) UiLayout::SliderHandleAnchors(_direction, t, _handleRect->AnchorMin, _handleRect->AnchorMax);
}

// The anchors are fractions of the part's parent, so that parent is the track; the handle's is
// tried before the fill's, and the slider's own rectangle stands in for both.
UiRect Slider::TrackRect() const {
    for (const RectTransform* part : {_handleRect, _fillRect}) {
        if (part == nullptr) continue;
        if (const engine::Transform* parent = part->Transform().Parent())
            if (const auto* area = parent->GameObject().GetComponent<RectTransform>()) return area->ScreenRect();
    }
    if (const auto* own = GameObject().GetComponent<RectTransform>()) return own->ScreenRect();
    return {};
}

void Slider::SetFromPointer(Vector2 position) {
    SetNormalizedValue(UiLayout::NormalizedAlong(TrackRect(), _direction, position - _grabOffset));
}

void Slider::OnUiPointerDown(const UiPointerEvent& e) {
    // Without a grab on the handle the offset stays zero, and the handle's centre jumps to the
    // pointer.
    _grabOffset = {};
    if (_handleRect) {
        const UiRect handle = _handleRect->ScreenRect();
        // A press 6 pixels right of the handle's centre keeps those 6 pixels through the drag, so
        // grabbing the handle does not jerk it.
        if (handle.Contains(e.Position)) _grabOffset = e.Position - handle.Center();
    }
    SetFromPointer(e.Position);
    Selectable::OnUiPointerDown(e);
}

void Slider::OnUiPointerDrag(const UiPointerEvent& e) {
    // The router checks this only at the press, so a slider that stops accepting input in mid-drag
    // is held here.
    if (AcceptsUiPointer()) SetFromPointer(e.Position);
}

void Slider::RemapReferences(const ReferenceMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(_fillRect);
    map.Remap(_handleRect);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    UpdateVisuals();
}

// True tells UiSystem::Navigate that the push is used up, so the focus stays here even at the end
// of the range.
bool Slider::Nudge(int direction) {
    const bool vertical = _direction == SliderDirection::BottomToTop || _direction == SliderDirection::TopToBottom;
    if (vertical) return false;  // left and right move the focus past a vertical slider
    float step = (_maxValue - _minValue) * 0.1f;
    // With whole numbers in 0..5 a tenth is 0.5, and 3 - 0.5 would round back to 3; a full step
    // gets it to 2.
    if (_wholeNumbers && step < 1.0f) step = 1.0f;
    const float along = _direction == SliderDirection::RightToLeft ? -1.0f : 1.0f;
    SetValue(_value + step * along * static_cast<float>(direction));
    return true;
}

}  // namespace engine
