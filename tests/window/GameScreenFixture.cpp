// The whole game in a window for screenshots of its screens.
#include "window/GameScreenFixture.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <tuple>

#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"

namespace windowtest {

// Builds the game in a fixed order: an emptied data folder, the content, the window, then the
// engine, UI and scenes on top of them. Content that fails to load throws, while a missing window
// returns early and leaves _engine null, which is what Ok() reports.
GameScreen::GameScreen(const std::string& name, int width, int height) : _name(name) {
    const std::filesystem::path data = TempDir() / (name + "-data");
    std::filesystem::remove_all(data);
    engine::Files::SetPersistentDataPath(data.string());
    std::string error;
    auto content = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
    if (!content) throw std::runtime_error(error);
    _content = std::move(*content);
    // The disk audio driver, when in use, must not drop its file into the build folder.
    ::setenv("SDL_DISKAUDIOFILE", (TempDir() / (name + "-audio.raw")).c_str(), 1);
    _window = engine::CreateWindowPlatform({name, width, height});
    if (!_window) return;
    MainController::ResetForNewRun();
    // With a fixed step of 1/60 second, Frames(30) plays half a second of game time however long
    // the drawing takes.
    _engine = std::make_unique<engine::Engine>(*_window, engine::EngineSettings{.FixedFrameTime = 1.0 / 60.0});
    // The engine gets a pointer into _content, so _content must outlive it; the destructor resets
    // the engine while the members are still there.
    _engine->SetService<engine::TemplateLibrary>(&_content.Templates);
    _ui = std::make_unique<engine::UiSystem>(*_engine);
    _ui->SetDefaultFont(engine::Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf"));
    GameScenes::Register(_engine->Scenes(), _content);
    _engine->Scenes().LoadScene(GameScenes::MainMenu);
    Frames(2);
}

GameScreen::~GameScreen() {
    // The UI was built on the engine and the engine on the window, so they go in reverse, with the
    // window last as a member. After a start without a window both pointers are null and these
    // resets do nothing.
    _ui.reset();
    _engine.reset();
    MainController::ResetForNewRun();
}

engine::GameObject& GameScreen::Object(const std::string& path) const {
    engine::GameObject* object = _engine->Scenes().ActiveScene().Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    return *object;
}

engine::UiRect GameScreen::Rect(const std::string& path) const {
    return Object(path).GetComponent<engine::RectTransform>()->ScreenRect();
}

Image GameScreen::Shot(const std::string& suffix) {
    const auto file = TempDir() / (_name + "-" + suffix + ".png");
    if (!_window->SaveScreenshot(file.string())) return {};
    return ReadPng(file);
}

namespace {

// Visits the pixels of the rectangle less a border of about one pixel, cut to the image. A span
// from 10.4 to 20.7 gives columns 11 to 18; a span from 10 to 12 gives none.
template <class Visit>
void ForEachPixel(const Image& image, const engine::UiRect& rect, Visit visit) {
    const int x0 = std::max(0, static_cast<int>(rect.Min.x) + 1);
    const int y0 = std::max(0, static_cast<int>(rect.Min.y) + 1);
    const int x1 = std::min(image.Width, static_cast<int>(rect.Max.x) - 1);
    const int y1 = std::min(image.Height, static_cast<int>(rect.Max.y) - 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) visit(image.At(x, y));
}

}  // namespace

bool Inside(const engine::UiRect& inner, const engine::UiRect& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x && inner.Max.y <= outer.Max.y;
}

// The comparisons are strict, so rectangles that only share an edge, such as 0..10 and 10..20, do
// not overlap.
bool Overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Channels are rounded to steps of 1/15, so 0.5 falls in step 8 and comes back as 0.533; a
// caller's tolerance has to allow for that. A rectangle with no inner pixels gives black.
engine::Color MainColor(const Image& image, const engine::UiRect& rect) {
    std::map<std::tuple<int, int, int>, int> counts;
    ForEachPixel(image, rect, [&counts](engine::Color c) {
        ++counts[{static_cast<int>(c.r * 15.0f + 0.5f), static_cast<int>(c.g * 15.0f + 0.5f),
                  static_cast<int>(c.b * 15.0f + 0.5f)}];
    });
    std::tuple<int, int, int> best{};
    int most = -1;
    for (const auto& [key, count] : counts)
        if (count > most) std::tie(best, most) = std::tie(key, count);
    return {static_cast<float>(std::get<0>(best)) / 15.0f, static_cast<float>(std::get<1>(best)) / 15.0f,
            static_cast<float>(std::get<2>(best)) / 15.0f};
}

int MarkedPixels(const Image& image, const engine::UiRect& rect) {
    const engine::Color main = MainColor(image, rect);
    int marked = 0;
    ForEachPixel(image, rect, [&](engine::Color c) { marked += Distance(c, main) > 0.3f ? 1 : 0; });
    return marked;
}

}  // namespace windowtest
