// What the machine reports between two frames: keys, mouse, touches, game controllers, window
// changes, the window's focus and quitting.
#pragma once

#include "engine/Vector.h"

namespace engine {

// The keys the game and its debug controls use; letters and digits map to their characters.
enum class KeyCode {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Space, Return, Escape, Backspace, Tab,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

// A game controller's buttons by where they sit (South is the bottom face button).
enum class GamepadButton {
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    DPadUp, DPadDown, DPadLeft, DPadRight,
    Count,
};

// A game controller's axes: sticks -1..1 with right and up positive, triggers 0..1.
enum class GamepadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class InputEventType {
    KeyDown,
    KeyUp,
    MouseButtonDown,
    MouseButtonUp,
    MouseMove,
    MouseWheel,
    TouchDown,
    TouchMove,
    TouchUp,
    GamepadButtonDown,
    GamepadButtonUp,
    GamepadAxisMotion,
    WindowResized,
    FocusGained,  // the window takes the keyboard again
    FocusLost,    // another window took it (or the game was sent to the background)
    Quit,
};

// Positions are in screen pixels with the origin at the bottom-left corner and y growing upwards.
struct InputEvent {
    InputEventType Type = InputEventType::Quit;
    KeyCode Key = KeyCode::None;  // KeyDown, KeyUp
    int Button = 0;               // mouse: 0 left, 1 right, 2 middle
    int TouchId = 0;              // touches: stable while the finger is down
    Vector2 Position = {};        // mouse and touch events; WindowResized: the new size
    Vector2 Wheel = {};           // MouseWheel: y > 0 scrolls away from the user
    GamepadButton PadButton = GamepadButton::South;  // GamepadButtonDown, GamepadButtonUp
    GamepadAxis PadAxis = GamepadAxis::LeftX;        // GamepadAxisMotion
    float AxisValue = 0.0f;                          // GamepadAxisMotion: the axis' new value
};

}  // namespace engine
