// The shop window and the shop button with its marker, built the same way in every scene that has a shop.
#pragma once

#include "engine/Vector.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
class NoEnoughResourcesWindowView;
struct GeneralSettingsConfig;
class ShopWindowView;

namespace ShopPanels {

// A 240x90 button at anchor and position under parent, with the marker that tells of a new advert offer.
// The caller binds the press (the screen's shop-button handler).
engine::Button& BuildShopButton(engine::GameObject& parent, engine::Vector2 anchor, engine::Vector2 position);
// Closed until shown; over everything built before it, so build it after the screen it covers and
// before the advert overlay, which opens over it. The offers come from the general settings; the
// scene's not-enough window sends its buyer here; shopButton (absent in a scene whose shop opens
// only from the not-enough window) carries the marker.
ShopWindowView& BuildShopWindow(engine::GameObject& canvas, const GeneralSettingsConfig& config,
                                NoEnoughResourcesWindowView& noEnoughResourcesWindowView, engine::Button* shopButton);

}  // namespace ShopPanels
