// Turning the platform's events into this frame's input state; the default axes.
#include "engine/Input.h"

#include <algorithm>

namespace engine {

float Input::DefaultAxis(const Input& input, std::string_view axis) {
    const auto pair = [&](KeyCode minus1, KeyCode minus2, KeyCode plus1, KeyCode plus2) {
        float v = 0.0f;
        if (input.GetKey(minus1) || input.GetKey(minus2)) v -= 1.0f;
        if (input.GetKey(plus1) || input.GetKey(plus2)) v += 1.0f;
        return v;
    };
    if (axis == "Horizontal") return pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D);
    if (axis == "Vertical") return pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W);
    if (axis == "Mouse ScrollWheel") return input.MouseScrollDelta().y;
    return 0.0f;
}

Input::Input() : _axisProvider(DefaultAxis) {}

float Input::GetAxis(std::string_view axis) const { return _axisProvider ? _axisProvider(*this, axis) : 0.0f; }

void Input::SetAxisProvider(AxisProvider provider) { _axisProvider = provider ? std::move(provider) : AxisProvider(DefaultAxis); }

Touch* Input::FindTouch(int id) {
    for (Touch& t : _touches)
        if (t.FingerId == id && t.Phase != TouchPhase::Ended) return &t;
    return nullptr;
}

void Input::BeginFrame(const std::vector<InputEvent>& events) {
    _keyDown.fill(false);
    _keyUp.fill(false);
    _anyKeyDown = false;
    _buttonDown.fill(false);
    _buttonUp.fill(false);
    _wheel = {};
    _pointerConsumed = false;

    std::erase_if(_touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& t : _touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = {};
    }
    for (int id : _liftNextFrame)
        if (Touch* t = FindTouch(id)) t->Phase = TouchPhase::Ended;
    _liftNextFrame.clear();

    for (const InputEvent& e : events) {
        switch (e.Type) {
            case InputEventType::KeyDown: {
                const int k = Index(e.Key);
                if (k == 0) break;
                if (!_keyHeld[k]) {
                    _keyDown[k] = true;
                    _anyKeyDown = true;
                }
                _keyHeld[k] = true;
                break;
            }
            case InputEventType::KeyUp: {
                const int k = Index(e.Key);
                if (k == 0) break;
                if (_keyHeld[k]) _keyUp[k] = true;
                _keyHeld[k] = false;
                break;
            }
            case InputEventType::MouseButtonDown:
                _mousePosition = e.Position;
                if (!ValidButton(e.Button)) break;
                if (!_buttonHeld[e.Button]) _buttonDown[e.Button] = true;
                _buttonHeld[e.Button] = true;
                break;
            case InputEventType::MouseButtonUp:
                _mousePosition = e.Position;
                if (!ValidButton(e.Button)) break;
                if (_buttonHeld[e.Button]) _buttonUp[e.Button] = true;
                _buttonHeld[e.Button] = false;
                break;
            case InputEventType::MouseMove: _mousePosition = e.Position; break;
            case InputEventType::MouseWheel: _wheel += e.Wheel; break;
            case InputEventType::TouchDown: {
                if (Touch* old = FindTouch(e.TouchId)) {
                    // A down for a finger we think is still down: the lift went missing.
                    old->Phase = TouchPhase::Ended;
                }
                _touches.push_back({e.TouchId, e.Position, {}, TouchPhase::Began});
                break;
            }
            case InputEventType::TouchMove: {
                Touch* t = FindTouch(e.TouchId);
                if (t == nullptr) break;
                t->DeltaPosition += e.Position - t->Position;
                t->Position = e.Position;
                if (t->Phase == TouchPhase::Stationary) t->Phase = TouchPhase::Moved;
                break;
            }
            case InputEventType::TouchUp: {
                Touch* t = FindTouch(e.TouchId);
                if (t == nullptr) break;
                t->DeltaPosition += e.Position - t->Position;
                t->Position = e.Position;
                if (t->Phase == TouchPhase::Began) {
                    // Seen as Began this frame, so the tap is not lost; it ends next frame.
                    _liftNextFrame.push_back(e.TouchId);
                } else {
                    t->Phase = TouchPhase::Ended;
                }
                break;
            }
            case InputEventType::WindowResized:
            case InputEventType::Quit: break;
        }
    }
}

}  // namespace engine
