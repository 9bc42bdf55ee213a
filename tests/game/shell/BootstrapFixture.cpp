// The headless game the shell's tests drive.
#include "game/shell/BootstrapFixture.h"

#include "Scenes/GameScenes.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace shell_test {

// Builds the headless engine with a fixed frame time, so that a count of frames equals a known
// span of time, and drives it by mouse events aimed at named objects. StartGame has to run before
// Click, which needs the engine and an active scene.
void BootstrapFixture::StartGame() {
    engine::EngineSettings settings;
    settings.FixedFrameTime = FrameTime;
    Engine = std::make_unique<engine::Engine>(Platform, settings);
    EnginePointer = Engine.get();
    Engine->SetService<engine::TemplateLibrary>(&Content.Templates);
    Ui = std::make_unique<engine::UiSystem>(*Engine);
    GameScenes::Register(Engine->Scenes(), Content);
    Engine->Scenes().LoadScene(GameScenes::MainMenu);
}

void BootstrapFixture::Click(const std::string& path) {
    engine::GameObject* object = Engine->Scenes().ActiveScene().Find(path);
    if (!object) throw std::runtime_error("no object " + path);
    const engine::UiRect rect = object->GetComponent<engine::RectTransform>()->ScreenRect();
    engine::InputEvent press;
    press.Type = engine::InputEventType::MouseButtonDown;
    press.Position = rect.Center();
    engine::InputEvent release = press;
    release.Type = engine::InputEventType::MouseButtonUp;
    // Press and release get a frame each, so the interface meets them as two separate steps.
    Platform.Queue(press);
    Frames(1);
    Platform.Queue(release);
    Frames(1);
}

}  // namespace shell_test
