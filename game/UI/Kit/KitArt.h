// The interface's pictures, painted by code into one texture the first time any is asked for:
// the sliced pieces panels, buttons and bars are made of, and the icons.
#pragma once

#include <memory>

#include "engine/Sprite.h"

enum class UiIcon {
    Gold,
    Diamond,
    Lock,
    Camera,
    Pause,
    Brake,
    Play,
    Back,      // arrow left
    Forward,   // arrow right
    Close,
    Settings,
    Star,
    Clock,
    Advert,    // a film frame with a play mark
    Check,
    Music,
    MusicOff,
    Sound,
    SoundOff,
    Plus,
    Train,
    Shop,
    Home,
    Restart,
};

namespace KitArt {

// White (or, for gold and diamonds, in their own colours) so that an image's colour tints it.
const std::shared_ptr<const engine::Sprite>& IconSprite(UiIcon icon);

// Sliced pieces, white so that an image's colour gives their colour; borders in sprite pixels,
// drawn at one canvas unit each.
const std::shared_ptr<const engine::Sprite>& Panel();          // rounded corners
const std::shared_ptr<const engine::Sprite>& TitleBar();       // rounded top corners, square bottom
const std::shared_ptr<const engine::Sprite>& Button();         // rounded, with a darker lip below
const std::shared_ptr<const engine::Sprite>& ButtonPressed();  // the same pushed down onto its lip
const std::shared_ptr<const engine::Sprite>& Pill();           // round ends: tracks, fills, counters
const std::shared_ptr<const engine::Sprite>& Shadow();         // soft black, drawn under windows
// A round handle, drawn whole.
const std::shared_ptr<const engine::Sprite>& Knob();

}  // namespace KitArt
