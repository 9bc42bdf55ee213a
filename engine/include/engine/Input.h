// This frame's input state, built from the platform's events: keys, mouse, wheel, touches, axes.
#pragma once

#include <array>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/InputEvent.h"
#include "engine/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
    int FingerId = 0;
    Vector2 Position;       // screen pixels, origin bottom-left
    Vector2 DeltaPosition;  // moved since the last frame
    TouchPhase Phase = TouchPhase::Began;
};

class Input;
// Returns the named axis' value (-1..1 for the usual axes); replaceable as a whole.
using AxisProvider = std::function<float(const Input& input, std::string_view axis)>;

class Input {
public:
    Input();

    bool GetKey(KeyCode key) const { return _keyHeld[Index(key)]; }
    bool GetKeyDown(KeyCode key) const { return _keyDown[Index(key)]; }
    bool GetKeyUp(KeyCode key) const { return _keyUp[Index(key)]; }
    bool AnyKeyDown() const { return _anyKeyDown; }

    // Buttons: 0 left, 1 right, 2 middle; others are never pressed.
    bool GetMouseButton(int button) const { return ValidButton(button) && _buttonHeld[button]; }
    bool GetMouseButtonDown(int button) const { return ValidButton(button) && _buttonDown[button]; }
    bool GetMouseButtonUp(int button) const { return ValidButton(button) && _buttonUp[button]; }
    Vector2 MousePosition() const { return _mousePosition; }
    // Where the button went down (its first press) or up (its last release) this frame, else the
    // pointer's position: a slow frame can hold a release and the pointer moving on after it.
    Vector2 MouseButtonDownPosition(int button) const {
        return GetMouseButtonDown(button) ? _buttonDownPosition[button] : _mousePosition;
    }
    Vector2 MouseButtonUpPosition(int button) const {
        return GetMouseButtonUp(button) ? _buttonUpPosition[button] : _mousePosition;
    }
    // Wheel turned this frame; y > 0 away from the user.
    Vector2 MouseScrollDelta() const { return _wheel; }

    // A finger that touches and lifts within one frame shows Began this frame and Ended the next.
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    const Touch& GetTouch(int index) const { return _touches[index]; }
    const std::vector<Touch>& Touches() const { return _touches; }

    // "Horizontal" and "Vertical" (arrows, WASD, the left stick), "Mouse ScrollWheel" and "Throttle"
    // (the right trigger, 0..1) by default; unknown axes are 0.
    float GetAxis(std::string_view axis) const;
    void SetAxisProvider(AxisProvider provider);

    // Game controllers (all that are connected count as one). Sticks have no dead zone here; the
    // named axes above do.
    bool GetGamepadButton(GamepadButton button) const { return _padHeld[PadIndex(button)]; }
    bool GetGamepadButtonDown(GamepadButton button) const { return _padDown[PadIndex(button)]; }
    bool GetGamepadButtonUp(GamepadButton button) const { return _padUp[PadIndex(button)]; }
    float GetGamepadAxis(GamepadAxis axis) const;

    // Named buttons: a key and a controller button each. "Submit" (Return, South), "Cancel"
    // (Escape, East), "Brake" (Space, West), "Camera" (C, North), "Pause" (Escape, Start), "Boost"
    // (B, RightShoulder).
    // Unknown names are never pressed.
    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const;
    bool GetButtonUp(std::string_view name) const;
    // The axes as they are without a provider, for a provider that changes only some of them.
    static float DefaultAxis(const Input& input, std::string_view axis);

    // A UI widget took this frame's pointer press, so the 3D world ignores it.
    void MarkPointerConsumed() { _pointerConsumed = true; }
    bool PointerConsumed() const { return _pointerConsumed; }

    // The engine calls this once a frame with what the platform reported since the last one.
    void BeginFrame(const std::vector<InputEvent>& events);

private:
    static constexpr int KeyCount = static_cast<int>(KeyCode::F12) + 1;
    static constexpr int ButtonCount = 3;
    static constexpr int PadButtonCount = static_cast<int>(GamepadButton::Count);
    static constexpr int PadAxisCount = static_cast<int>(GamepadAxis::Count);
    static int PadIndex(GamepadButton button) {
        const int i = static_cast<int>(button);
        return i >= 0 && i < PadButtonCount ? i : 0;
    }
    struct NamedButton {
        KeyCode Key;
        GamepadButton Pad;
    };
    static const NamedButton* FindNamedButton(std::string_view name);
    static int Index(KeyCode key) {
        const int i = static_cast<int>(key);
        return i >= 0 && i < KeyCount ? i : 0;
    }
    static bool ValidButton(int button) { return button >= 0 && button < ButtonCount; }
    Touch* FindTouch(int id);

    std::array<bool, KeyCount> _keyHeld{};
    std::array<bool, KeyCount> _keyDown{};
    std::array<bool, KeyCount> _keyUp{};
    bool _anyKeyDown = false;
    std::array<bool, ButtonCount> _buttonHeld{};
    std::array<bool, ButtonCount> _buttonDown{};
    std::array<bool, ButtonCount> _buttonUp{};
    std::array<Vector2, ButtonCount> _buttonDownPosition{};
    std::array<Vector2, ButtonCount> _buttonUpPosition{};
    std::array<bool, PadButtonCount> _padHeld{};
    std::array<bool, PadButtonCount> _padDown{};
    std::array<bool, PadButtonCount> _padUp{};
    std::array<float, PadAxisCount> _padAxes{};
    Vector2 _mousePosition;
    Vector2 _wheel;
    std::vector<Touch> _touches;
    std::vector<int> _liftNextFrame;  // fingers that began and lifted within one frame
    bool _pointerConsumed = false;
    AxisProvider _axisProvider;
};

}  // namespace engine
