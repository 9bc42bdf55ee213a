// Key mapping and the translation of SDL's mouse, finger, controller and window events.
#include "platform/sdl/SdlInput.h"

#include <algorithm>

namespace engine::sdl {

// Turns SDL events into engine input events through Translate, which appends to the caller's list
// and leaves out what it has no mapping for. Mouse positions arrive in window points and finger
// positions as fractions of the window, and both leave as drawable pixels with y upwards, so
// SetSizes has to follow the window's sizes. The only other state kept between events is the map
// from SDL's finger ids to small touch ids. Letter, digit and function keys are mapped by offset,
// which needs those KeyCode runs to stay consecutive and in SDL's order.
KeyCode MapKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return KeyCode::Escape;  // Android's back button acts as escape
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_UP: return KeyCode::UpArrow;
        case SDLK_DOWN: return KeyCode::DownArrow;
        case SDLK_LSHIFT: return KeyCode::LeftShift;
        case SDLK_RSHIFT: return KeyCode::RightShift;
        case SDLK_LCTRL: return KeyCode::LeftControl;
        case SDLK_RCTRL: return KeyCode::RightControl;
        case SDLK_LALT: return KeyCode::LeftAlt;
        case SDLK_RALT: return KeyCode::RightAlt;
        default: return KeyCode::None;
    }
}

void InputTranslator::SetSizes(Vector2 windowPoints, Vector2 drawablePixels) {
    // A size of zero becomes 1, which keeps the divisions in FromWindowPoint finite.
    _window = {windowPoints.x > 0.0f ? windowPoints.x : 1.0f, windowPoints.y > 0.0f ? windowPoints.y : 1.0f};
    _drawable = {drawablePixels.x > 0.0f ? drawablePixels.x : 1.0f, drawablePixels.y > 0.0f ? drawablePixels.y : 1.0f};
}

Vector2 InputTranslator::FromWindowPoint(int x, int y) const {
    const float sx = _drawable.x / _window.x;
    const float sy = _drawable.y / _window.y;
    // With a window of 800x600 points and a drawable of 1600x1200 pixels, the point (100, 50)
    // becomes (200, 1100): both scales are 2, and y is counted from the bottom.
    return {static_cast<float>(x) * sx, _drawable.y - static_cast<float>(y) * sy};
}

Vector2 InputTranslator::FromTouch(float x, float y) const {
    // SDL gives finger positions from 0 to 1, so only the drawable size matters here; (0.25, 0.25)
    // on 1600x1200 becomes (400, 900).
    return {x * _drawable.x, (1.0f - y) * _drawable.y};
}

// Small ids that stay the same while a finger is down and are reused after it lifts.
int InputTranslator::TouchIdFor(SDL_FingerID finger, bool create) {
    if (const auto it = _touchIds.find(finger); it != _touchIds.end()) return it->second;
    // -1 means the finger is unknown, and Translate then drops the event.
    if (!create) return -1;
    // The lowest free number wins: with ids 0 and 1 in use, lifting the first finger gives 0 to
    // the next new one while the other keeps 1.
    int id = 0;
    const auto taken = [this](int candidate) {
        for (const auto& entry : _touchIds)
            if (entry.second == candidate) return true;
        return false;
    };
    while (taken(id)) ++id;
    _touchIds[finger] = id;
    return id;
}

namespace {

// SDL's controller axes, in SDL's order, are the engine's; its y axes grow downwards.
float AxisValue(GamepadAxis axis, Sint16 raw) {
    // The raw range is lopsided: -32768 / 32767 falls just below -1, and the clamp brings it back.
    const float v = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    if (axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger) return std::max(v, 0.0f);
    // Only the two vertical stick axes are negated, so a stick pushed up (raw -32767) reads as +1.
    return axis == GamepadAxis::LeftY || axis == GamepadAxis::RightY ? -v : v;
}

int MapButton(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        // SDL counts buttons from 1, with middle as 2 and right as 3, hence the swap above; the
        // extra buttons just move down by one, so 4 becomes 3.
        default: return static_cast<int>(button) - 1;
    }
}

}  // namespace

// Nothing here records which buttons were held, so an up event goes out for each button, pressed
// or not, followed by a zero for each axis.
void InputTranslator::ReleaseController(std::vector<InputEvent>& out) {
    InputEvent e;
    e.Type = InputEventType::GamepadButtonUp;
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b) {
        e.PadButton = static_cast<GamepadButton>(b);
        out.push_back(e);
    }
    e.Type = InputEventType::GamepadAxisMotion;
    e.AxisValue = 0.0f;
    for (int a = 0; a < static_cast<int>(GamepadAxis::Count); ++a) {
        e.PadAxis = static_cast<GamepadAxis>(a);
        out.push_back(e);
    }
}

void InputTranslator::Translate(const SDL_Event& event, std::vector<InputEvent>& out) {
    InputEvent e;
    switch (event.type) {
        case SDL_QUIT:
            e.Type = InputEventType::Quit;
            out.push_back(e);
            return;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat) return;  // the game wants presses, not the typing repeat
            e.Type = event.type == SDL_KEYDOWN ? InputEventType::KeyDown : InputEventType::KeyUp;
            e.Key = MapKey(event.key.keysym.sym);
            // Keys without a KeyCode stop here, so the game gets no event for them.
            if (e.Key == KeyCode::None) return;
            out.push_back(e);
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as touches
            e.Type = event.type == SDL_MOUSEBUTTONDOWN ? InputEventType::MouseButtonDown : InputEventType::MouseButtonUp;
            e.Button = MapButton(event.button.button);
            e.Position = FromWindowPoint(event.button.x, event.button.y);
            out.push_back(e);
            return;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            e.Type = InputEventType::MouseMove;
            e.Position = FromWindowPoint(event.motion.x, event.motion.y);
            out.push_back(e);
            return;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
            e.Type = InputEventType::MouseWheel;
            // A flipped wheel reports its amounts with the opposite sign; multiplying by -1 gives
            // both kinds of wheel the same direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.Wheel = {static_cast<float>(event.wheel.x) * flip, static_cast<float>(event.wheel.y) * flip};
            int mx = 0;
            int my = 0;
            // The position comes from SDL's current mouse state, which is in window points like
            // the other mouse events and so takes the same conversion.
            SDL_GetMouseState(&mx, &my);
            e.Position = FromWindowPoint(mx, my);
            out.push_back(e);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // Buttons past the four-way pad (paddles, touchpads) play no part.
            if (event.cbutton.button >= static_cast<Uint8>(GamepadButton::Count)) return;
            e.Type = event.type == SDL_CONTROLLERBUTTONDOWN ? InputEventType::GamepadButtonDown
                                                            : InputEventType::GamepadButtonUp;
            e.PadButton = static_cast<GamepadButton>(event.cbutton.button);
            out.push_back(e);
            return;
        case SDL_CONTROLLERAXISMOTION:
            // The check comes before the cast, so PadAxis holds only values below Count.
            if (event.caxis.axis >= static_cast<Uint8>(GamepadAxis::Count)) return;
            e.Type = InputEventType::GamepadAxisMotion;
            e.PadAxis = static_cast<GamepadAxis>(event.caxis.axis);
            e.AxisValue = AxisValue(e.PadAxis, event.caxis.value);
            out.push_back(e);
            return;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const bool down = event.type == SDL_FINGERDOWN;
            // Down and motion may hand out a new id, but a lift may not: an unknown finger going
            // up gets -1 and leaves no entry behind.
            const int id = TouchIdFor(event.tfinger.fingerId, down || event.type == SDL_FINGERMOTION);
            if (id < 0) return;
            e.Type = down ? InputEventType::TouchDown
                          : event.type == SDL_FINGERUP ? InputEventType::TouchUp : InputEventType::TouchMove;
            e.TouchId = id;
            e.Position = FromTouch(event.tfinger.x, event.tfinger.y);
            // The id is already copied into the event, so the entry can go now and free the number
            // for the next finger.
            if (event.type == SDL_FINGERUP) _touchIds.erase(event.tfinger.fingerId);
            out.push_back(e);
            return;
        }
        default:
            return;
    }
}

}  // namespace engine::sdl
