// What start-up reads before the first screen: the content, the sounds and the interface's font and
// pictures. A window's start-up reads it beside the making of the window, which takes most of the time.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "App/GameContent.h"
#include "Configs/AudiosConfig.h"
#include "engine/Font.h"
#include "engine/Vector.h"

namespace engine {
class AudioMixer;
}

struct StartUpContent {
    std::optional<GameContent> Content;
    std::optional<AudiosConfig> Audios;
    std::string Error;  // the first file that could not be read, as one line; empty when all were
    std::shared_ptr<engine::Font> Font;

    // mixer takes the sounds' groups; screenSize is the screen the interface's text is first drawn
    // on (none: headless, no text is drawn). The mixer is not used elsewhere until this returns.
    static StartUpContent Load(engine::AudioMixer& mixer, std::optional<engine::Vector2> screenSize);
};
