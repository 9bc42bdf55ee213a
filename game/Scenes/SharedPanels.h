// Screen pieces present in several scenes: the gold and diamond counters and the not-enough window.
#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
}
class NoEnoughResourcesWindowView;
class ResourcesPanelView;

namespace SharedPanels {

constexpr engine::Color GoldColor{1.0f, 0.8f, 0.2f};
constexpr engine::Color DiamondColor{0.4f, 0.85f, 1.0f};
constexpr engine::Color PanelColor{0.1f, 0.12f, 0.16f, 0.85f};
constexpr engine::Color ButtonColor{0.85f, 0.85f, 0.85f};
constexpr engine::Color StartColor{0.3f, 0.8f, 0.35f};

std::shared_ptr<const engine::Sprite> Icon(engine::Color color);
// Gold and diamond counters along the top right of the screen.
ResourcesPanelView& BuildResourcesPanel(engine::GameObject& canvas);
// Hidden until a purchase finds a currency short.
NoEnoughResourcesWindowView& BuildNoEnoughWindow(engine::GameObject& canvas);

}  // namespace SharedPanels
