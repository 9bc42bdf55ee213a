// Small builders for the screens made by code: a canvas, panels, labels and buttons placed by anchors.
#pragma once

#include <string>

#include "engine/Vector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace UiFactory {

// A 1920x1080 reference canvas that scales with the screen.
engine::Canvas& CreateCanvas(engine::Scene& scene, const std::string& name);
// An object under parent with a rectangle of size at anchor (0..1 of the parent), offset by position.
engine::GameObject& CreateRect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size);
engine::Image& CreateImage(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color);
engine::Text& CreateText(engine::GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize,
                         engine::TextAlignment alignment = engine::TextAlignment::Center);
// A coloured button with a centred label.
engine::Button& CreateButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                             engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                             engine::Color color);

}  // namespace UiFactory
