// The headless game the shell's tests drive.
#include "game/shell/BootstrapFixture.h"

#include "Scenes/GameScenes.h"

namespace shell_test {

void BootstrapFixture::StartGame() {
    engine::EngineSettings settings;
    settings.FixedFrameTime = FrameTime;
    Engine = std::make_unique<engine::Engine>(Platform, settings);
    EnginePointer = Engine.get();
    GameScenes::Register(Engine->Scenes(), Content);
    Engine->Scenes().LoadScene(GameScenes::MainMenu);
}

}  // namespace shell_test
