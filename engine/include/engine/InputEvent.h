// What the machine reports between two frames: keys, mouse, touches, window changes and quitting.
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
    LeftShift, RightShift, LeftControl, RightControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};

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
    WindowResized,
    Quit,
};

// Positions are in screen pixels with the origin at the bottom-left corner and y growing upwards.
struct InputEvent {
    InputEventType Type = InputEventType::Quit;
    KeyCode Key = KeyCode::None;  // KeyDown, KeyUp
    int Button = 0;               // mouse: 0 left, 1 right, 2 middle
    int TouchId = 0;              // touches: stable while the finger is down
    Vector2 Position;             // mouse and touch events; WindowResized: the new size
    Vector2 Wheel;                // MouseWheel: y > 0 scrolls away from the user
};

}  // namespace engine
