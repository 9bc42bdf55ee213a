// Reading the start-up content in the order the game depends on it; the first failure stops it.
#include "App/StartUpContent.h"

#include "App/ContentPaths.h"
#include "Scenes/UiFactory.h"

StartUpContent StartUpContent::Load(engine::AudioMixer& mixer, std::optional<engine::Vector2> screenSize) {
    StartUpContent loaded;
    const std::string dir = ContentPaths::ContentDir();
    loaded.Content = GameContent::Load(dir, &loaded.Error);
    if (!loaded.Content) return loaded;
    ConfigResult<AudiosConfig> audios = AudiosConfig::Load(dir + "/config/AudiosConfig.json", dir, mixer);
    if (!audios) {
        loaded.Error = audios.Error;
        return loaded;
    }
    loaded.Audios = std::move(audios.Value);
    loaded.Font = engine::Font::Load(dir + "/fonts/DejaVuSans.ttf");
    if (screenSize) UiFactory::PrepareFirstScreen(*loaded.Font, *screenSize);
    return loaded;
}
