// Screen pieces present in several scenes: the gold and diamond counters, the not-enough window,
// the settings window and the advert overlay.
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
class UIAdsView;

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
// The overlay over the whole screen while a rewarded video is awaited: it takes every press, shows the
// advert mark with its waiting dots, and after five seconds the continue button (Escape presses it).
// Closed until the screen calls Show.
UIAdsView& BuildAdsOverlay(engine::GameObject& canvas);

}  // namespace SharedPanels
