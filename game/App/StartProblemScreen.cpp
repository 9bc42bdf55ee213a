// The start-problem screen: one message and a way out, built by code like every other screen.
#include "App/StartProblemScreen.h"

#include "App/ContentPaths.h"
#include "Scenes/UiFactory.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/SceneManager.h"
#include "engine/ui/UiSystem.h"

// Runs a small engine of its own on the given platform, with a single scene that shows the message
// and a quit button. The scene is registered as a builder, loaded by name and then run, and the
// call blocks until that run ends. With a frame count it runs for that many frames at most,
// otherwise until something quits it.
void ShowStartProblem(engine::Platform& platform, const std::string& message, std::optional<int> frames) {
    engine::Engine engine(platform, engine::EngineSettings{});
    engine::UiSystem ui(engine);
    ui.SetDefaultFont(engine::Font::Load(ContentPaths::ContentDir() + "/fonts/DejaVuSans.ttf"));
    // The builder holds engine and message by reference; both stay alive because the engine runs
    // inside this function.
    engine.Scenes().Register("StartProblem", [&engine, &message](engine::Scene& scene) {
        engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
        engine::GameObject& root = canvas.GameObject();
        UiFactory::CreateImage(root, "Background", {0.5f, 0.5f}, {0.0f, 0.0f}, {1920.0f, 1080.0f},
                               engine::Color{0.2f, 0.16f, 0.18f, 1.0f});
        UiFactory::CreateText(root, "Title", "TUBELINE CANNOT START", {0.5f, 0.5f}, {0.0f, 260.0f}, {1600.0f, 120.0f}, 72.0f);
        engine::Text& text = UiFactory::CreateText(root, "Message", message, {0.5f, 0.5f}, {0.0f, 40.0f}, {1500.0f, 300.0f}, 40.0f);
        // The message can be longer than one line of the 1500-wide box, so it has to wrap.
        text.SetWrap(true);
        UiFactory::CreateButton(root, "QuitButton", "QUIT", {0.5f, 0.5f}, {0.0f, -260.0f}, {360.0f, 110.0f},
                                engine::Color{0.85f, 0.85f, 0.85f, 1.0f})
            .OnClick.Add(&engine, [&engine] { engine.Quit(); });
    });
    // The scene is found by its name, so this must follow Register with the same string.
    engine.Scenes().LoadScene("StartProblem");
    if (frames)
        engine.RunFrames(*frames);
    else
        engine.Run();
}
