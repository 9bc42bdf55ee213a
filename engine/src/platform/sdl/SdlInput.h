// Turns SDL's events into the engine's input events, in drawable pixels with y growing upwards.
#pragma once

// Tests reach this header without SDL's own include folder.
#if __has_include(<SDL.h>)
#include <SDL.h>
#else
#include <SDL2/SDL.h>
#endif

#include <map>
#include <vector>

#include "engine/InputEvent.h"

namespace engine::sdl {

KeyCode MapKey(SDL_Keycode key);

class InputTranslator {
public:
    // The window's size in points and its drawable size in pixels (they differ on high-DPI screens).
    void SetSizes(Vector2 windowPoints, Vector2 drawablePixels);
    // Appends the engine events for one SDL event (none for events the game does not use).
    void Translate(const SDL_Event& event, std::vector<InputEvent>& out);
    // A controller went away: every button up and every axis at rest, so nothing stays held.
    static void ReleaseController(std::vector<InputEvent>& out);

private:
    Vector2 FromWindowPoint(int x, int y) const;
    Vector2 FromTouch(float x, float y) const;
    int TouchIdFor(SDL_FingerID finger, bool create);

    Vector2 _window{1.0f, 1.0f};
    Vector2 _drawable{1.0f, 1.0f};
    std::map<SDL_FingerID, int> _touchIds;
};

}  // namespace engine::sdl
