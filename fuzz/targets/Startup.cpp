// The start-up on the shipped content with any bytes as the save: the menu comes up and leaves a save
// that reads back, whatever the file held.
#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/SerializationController.h"
#include "FuzzTargets.h"
#include "Scenes/GameScenes.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Platform.h"
#include "engine/ui/UiSystem.h"

namespace fuzz {
namespace {

// Read once: the content is the shipped one for every input (its templates are built on first use).
GameContent& ShippedContent() {
    static GameContent content = [] {
        std::string error;
        std::optional<GameContent> loaded = GameContent::Load(TUBELINE_CONTENT_DIR, &error);
        if (!loaded) throw Broken(("the shipped content reads: " + error).c_str());
        return std::move(*loaded);
    }();
    return content;
}

}  // namespace

void Startup(std::string_view input) {
    GameContent& content = ShippedContent();
    const std::filesystem::path folder = Scratch("startup");
    WriteFile(folder / "PlayerData.json", input);
    Require(engine::Files::SetPersistentDataPath(folder.string()), "the data folder is usable");

    MainController::ResetForNewRun();
    {
        engine::HeadlessPlatform platform;
        engine::EngineSettings settings;
        settings.FixedFrameTime = 1.0 / 60.0;
        engine::Engine engine(platform, settings);
        engine.SetService<engine::TemplateLibrary>(&content.Templates);
        engine::UiSystem ui(engine);
        GameScenes::Register(engine.Scenes(), content);
        engine.Scenes().LoadScene(GameScenes::MainMenu);
        engine.RunFrames(3);
    }
    MainController::ResetForNewRun();

    const std::optional<std::string> saved = engine::Files::ReadAllText((folder / "PlayerData.json").string());
    Require(saved.has_value(), "the start writes a save");
    Require(SerializationController::FromText(*saved).has_value(), "the save the start writes reads back");
}

}  // namespace fuzz
