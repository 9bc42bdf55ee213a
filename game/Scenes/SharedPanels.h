// Screen pieces present in several scenes: the gold and diamond counters, the not-enough window and
// the settings window.
#pragma once

#include <memory>

#include "UI/Kit/Palette.h"
#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}
class NoEnoughResourcesWindowView;
class ResourcesPanelView;
class SettingsMenu;

namespace SharedPanels {

// Older names of palette colours, kept for the screens that use them.
constexpr engine::Color GoldColor = Palette::Gold;
constexpr engine::Color DiamondColor = Palette::Diamond;
constexpr engine::Color PanelColor = Palette::Panel;
constexpr engine::Color ButtonColor = Palette::Neutral;
constexpr engine::Color StartColor = Palette::Go;

// A plain square of the colour, for markers that have no icon of the kit.
std::shared_ptr<const engine::Sprite> Icon(engine::Color color);
// Gold and diamond counters along the top right of the screen.
ResourcesPanelView& BuildResourcesPanel(engine::GameObject& canvas);
// Hidden until a purchase finds a currency short.
NoEnoughResourcesWindowView& BuildNoEnoughWindow(engine::GameObject& canvas);
// The settings window with its music slider, hidden until SettingsMenuOn; the menu sits on canvas.
SettingsMenu& BuildSettingsWindow(engine::GameObject& canvas);

}  // namespace SharedPanels
