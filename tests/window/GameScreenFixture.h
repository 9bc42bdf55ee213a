// The whole game in a window of its own size, for screenshots of its screens: a fresh data folder,
// the shipped content, no adverts or sound.
#pragma once

#include <memory>
#include <string>

#include "App/GameContent.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "window/WindowTestSupport.h"

namespace windowtest {

class GameScreen {
public:
    // Opens the window and starts the game on its main menu; Ok() is false without a display.
    GameScreen(const std::string& name, int width, int height);
    ~GameScreen();

    bool Ok() const { return _engine != nullptr; }
    engine::Engine& Engine() { return *_engine; }
    void Frames(int count) { _engine->RunFrames(count); }
    // The object at that path of the active scene; throws when there is none.
    engine::GameObject& Object(const std::string& path) const;
    // Its rectangle in window pixels, from the bottom-left corner.
    engine::UiRect Rect(const std::string& path) const;
    // The last frame, saved as <name>-<suffix>.png in the tests' temporary folder and read back.
    Image Shot(const std::string& suffix);

private:
    std::string _name;
    GameContent _content;
    std::unique_ptr<engine::Platform> _window;
    std::unique_ptr<engine::Engine> _engine;
    std::unique_ptr<engine::UiSystem> _ui;
};

// A window size a screen test runs in, named for the test's name.
struct WindowSize {
    const char* name;
    int width;
    int height;
};

// inner lies wholly within outer.
bool Inside(const engine::UiRect& inner, const engine::UiRect& outer);
// The two share some area.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b);
// The colour most pixels of the rectangle have (to 1/16 per channel), so labels on a button do not hide its colour.
engine::Color MainColor(const Image& image, const engine::UiRect& rect);
// Pixels of the rectangle that differ from its main colour by more than 0.3: drawn text or pictures.
int MarkedPixels(const Image& image, const engine::UiRect& rect);

}  // namespace windowtest
