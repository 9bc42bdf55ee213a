// Turning the platform's events into this frame's input state; the default axes and named buttons.
#include "engine/Input.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Sticks rest a little off centre; within this they read as centred.
constexpr float StickDeadZone = 0.2f;

float Clamp(float v, float low, float high) { return v < low ? low : (v > high ? high : v); }

// Values outside the zone are not rescaled: 0.19 reads as 0, but 0.2 stays 0.2.
float Stick(float value) { return value > -StickDeadZone && value < StickDeadZone ? 0.0f : value; }

}  // namespace

// Names must match exactly, including case; an unknown axis reads as 0 and is not reported.
float Input::DefaultAxis(const Input& input, std::string_view axis) {
    // Two keys for the same direction count once, and opposite directions cancel: LeftArrow with A
    // gives -1, A with D gives 0.
    const auto pair = [&](KeyCode minus1, KeyCode minus2, KeyCode plus1, KeyCode plus2) {
        float v = 0.0f;
        if (input.GetKey(minus1) || input.GetKey(minus2)) v -= 1.0f;
        if (input.GetKey(plus1) || input.GetKey(plus2)) v += 1.0f;
        return v;
    };
    // Keys and stick add up before the clamp: D with the stick at 0.5 makes 1.5 and returns 1,
    // while D with the stick at -0.4 returns 0.6.
    if (axis == "Horizontal")
        return Clamp(pair(KeyCode::LeftArrow, KeyCode::A, KeyCode::RightArrow, KeyCode::D) +
                         Stick(input.GetGamepadAxis(GamepadAxis::LeftX)),
                     -1.0f, 1.0f);
    if (axis == "Vertical")
        return Clamp(pair(KeyCode::DownArrow, KeyCode::S, KeyCode::UpArrow, KeyCode::W) +
                         Stick(input.GetGamepadAxis(GamepadAxis::LeftY)),
                     -1.0f, 1.0f);
    if (axis == "Mouse ScrollWheel") return input.MouseScrollDelta().y;
    // No dead zone is applied here, so even a light pull counts.
    if (axis == "Throttle") return input.GetGamepadAxis(GamepadAxis::RightTrigger);
    return 0.0f;
}

float Input::GetGamepadAxis(GamepadAxis axis) const {
    const int i = static_cast<int>(axis);
    return i >= 0 && i < PadAxisCount ? _padAxes[static_cast<std::size_t>(i)] : 0.0f;
}

// The result points into a static table and stays valid; an unknown name gives null, which the
// callers turn into false. One key may serve several names, as Escape does for Cancel and Pause.
const Input::NamedButton* Input::FindNamedButton(std::string_view name) {
    struct Entry {
        std::string_view Name;
        NamedButton Button;
    };
    static constexpr Entry Buttons[] = {
        {"Submit", {KeyCode::Return, GamepadButton::South}}, {"Cancel", {KeyCode::Escape, GamepadButton::East}},
        {"Brake", {KeyCode::Space, GamepadButton::West}},    {"Camera", {KeyCode::C, GamepadButton::North}},
        {"Pause", {KeyCode::Escape, GamepadButton::Start}},  {"Boost", {KeyCode::B, GamepadButton::RightShoulder}},
    };
    for (const Entry& e : Buttons)
        if (e.Name == name) return &e.Button;
    return nullptr;
}

bool Input::GetButton(std::string_view name) const {
    const NamedButton* b = FindNamedButton(name);
    return b && (GetKey(b->Key) || GetGamepadButton(b->Pad));
}

// Key and pad are judged separately, so pressing the pad button while the key is already held
// reports a new press.
bool Input::GetButtonDown(std::string_view name) const {
    const NamedButton* b = FindNamedButton(name);
    return b && (GetKeyDown(b->Key) || GetGamepadButtonDown(b->Pad));
}

// Likewise, letting go of one while the other is held reports a release although GetButton is
// still true.
bool Input::GetButtonUp(std::string_view name) const {
    const NamedButton* b = FindNamedButton(name);
    return b && (GetKeyUp(b->Key) || GetGamepadButtonUp(b->Pad));
}

Input::Input() : _axisProvider(DefaultAxis) {}

float Input::GetAxis(std::string_view axis) const { return _axisProvider ? _axisProvider(*this, axis) : 0.0f; }

// An empty provider brings back the default axes instead of leaving none.
void Input::SetAxisProvider(AxisProvider provider) { _axisProvider = provider ? std::move(provider) : AxisProvider(DefaultAxis); }

Touch* Input::FindTouch(int id) {
    // Ended touches are passed over, so a finger that lifts and lands again in one frame is found
    // by its new touch. The pointer is good only until _touches changes size.
    for (Touch& t : _touches)
        if (t.FingerId == id && t.Phase != TouchPhase::Ended) return &t;
    return nullptr;
}

// Splits state in two: the down and up flags last for one frame and are cleared here, while the
// held flags, stick values and mouse position carry over until an event changes them. Call it once
// a frame, with all of that frame's events.
void Input::BeginFrame(const std::vector<InputEvent>& events) {
    _keyDown.fill(false);
    _keyUp.fill(false);
    _anyKeyDown = false;
    _buttonDown.fill(false);
    _buttonUp.fill(false);
    _padDown.fill(false);
    _padUp.fill(false);
    _wheel = {};
    _pointerConsumed = false;

    // These were shown as Ended for a whole frame, so readers had their chance to see them.
    std::erase_if(_touches, [](const Touch& t) { return t.Phase == TouchPhase::Ended; });
    for (Touch& t : _touches) {
        t.Phase = TouchPhase::Stationary;
        t.DeltaPosition = {};
    }
    // Has to follow the loop above, which would otherwise turn Ended back into Stationary.
    for (int id : _liftNextFrame)
        if (Touch* t = FindTouch(id)) t->Phase = TouchPhase::Ended;
    _liftNextFrame.clear();

    for (const InputEvent& e : events) {
        switch (e.Type) {
            case InputEventType::KeyDown: {
                const int k = Index(e.Key);
                // Index 0 is not tracked, so such events leave no trace, not even in _anyKeyDown.
                if (k == 0) break;
                // A repeated KeyDown for a held key is not a new press.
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
                // Press and release within one frame set both flags and leave the key not held, so
                // a quick tap shows in GetKeyDown though GetKey is false.
                if (_keyHeld[k]) _keyUp[k] = true;
                _keyHeld[k] = false;
                break;
            }
            case InputEventType::MouseButtonDown:
                _mousePosition = e.Position;
                if (!ValidButton(e.Button)) break;
                // If the button goes down twice in one frame, the position of the first press is
                // kept.
                if (!_buttonHeld[e.Button] && !_buttonDown[e.Button]) {
                    _buttonDown[e.Button] = true;
                    _buttonDownPosition[e.Button] = e.Position;
                }
                _buttonHeld[e.Button] = true;
                break;
            case InputEventType::MouseButtonUp:
                _mousePosition = e.Position;
                if (!ValidButton(e.Button)) break;
                if (_buttonHeld[e.Button]) {
                    _buttonUp[e.Button] = true;
                    _buttonUpPosition[e.Button] = e.Position;
                }
                _buttonHeld[e.Button] = false;
                break;
            case InputEventType::MouseMove: _mousePosition = e.Position; break;
            case InputEventType::MouseWheel: _wheel += e.Wheel; break;
            case InputEventType::TouchDown: {
                if (Touch* old = FindTouch(e.TouchId)) {
                    // A down for a finger we think is still down: the lift went missing.
                    old->Phase = TouchPhase::Ended;
                }
                // The old touch and the new one share an id for this frame; the old one is removed
                // at the start of the next.
                _touches.push_back({e.TouchId, e.Position, {}, TouchPhase::Began});
                break;
            }
            case InputEventType::TouchMove: {
                Touch* t = FindTouch(e.TouchId);
                if (t == nullptr) break;
                // Adds up over the frame: moves from 10 to 13 and then to 18 give a delta of 8.
                t->DeltaPosition += e.Position - t->Position;
                t->Position = e.Position;
                // A touch that began this frame keeps Began even if it moved, so its start is not
                // missed; the delta still shows the movement.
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
            case InputEventType::GamepadButtonDown: {
                const int b = PadIndex(e.PadButton);
                if (!_padHeld[b]) _padDown[b] = true;
                _padHeld[b] = true;
                break;
            }
            case InputEventType::GamepadButtonUp: {
                const int b = PadIndex(e.PadButton);
                if (_padHeld[b]) _padUp[b] = true;
                _padHeld[b] = false;
                break;
            }
            case InputEventType::GamepadAxisMotion: {
                const int a = static_cast<int>(e.PadAxis);
                if (a < 0 || a >= PadAxisCount) break;
                const bool trigger = e.PadAxis == GamepadAxis::LeftTrigger || e.PadAxis == GamepadAxis::RightTrigger;
                // Checked before Clamp, whose comparisons are false for NaN and would let it
                // through.
                const float value = std::isfinite(e.AxisValue) ? e.AxisValue : 0.0f;
                // Triggers are held to 0 to 1 and the other axes to -1 to 1, so a trigger
                // reporting -0.3 reads as 0.
                _padAxes[static_cast<std::size_t>(a)] = Clamp(value, trigger ? 0.0f : -1.0f, 1.0f);
                break;
            }
            case InputEventType::WindowResized:
            case InputEventType::FocusGained:
            case InputEventType::FocusLost:
            // Nothing here changes input state; Engine::FollowWindow picks the focus and quit
            // events out of the same list.
            case InputEventType::Quit: break;
        }
    }
}

}  // namespace engine
