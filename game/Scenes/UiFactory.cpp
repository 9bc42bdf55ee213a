// Screen pieces by code.
#include "Scenes/UiFactory.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace UiFactory {

engine::Canvas& CreateCanvas(engine::Scene& scene, const std::string& name) {
    engine::GameObject& root = scene.CreateGameObject(name);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.Scaling.ReferenceResolution = {1920.0f, 1080.0f};
    canvas.Scaling.MatchWidthOrHeight = 0.5f;
    root.AddComponent<engine::RectTransform>().Stretch();
    return canvas;
}

engine::GameObject& CreateRect(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                               engine::Vector2 position, engine::Vector2 size) {
    engine::GameObject& object = parent.GetScene()->CreateGameObject(name, &parent.Transform());
    object.AddComponent<engine::RectTransform>().Place(anchor, position, size);
    return object;
}

engine::Image& CreateImage(engine::GameObject& parent, const std::string& name, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, engine::Color color) {
    auto& image = CreateRect(parent, name, anchor, position, size).AddComponent<engine::Image>();
    image.SetColor(color);
    return image;
}

engine::Text& CreateText(engine::GameObject& parent, const std::string& name, const std::string& text,
                         engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size, float fontSize,
                         engine::TextAlignment alignment) {
    auto& label = CreateRect(parent, name, anchor, position, size).AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetAlignment(alignment);
    return label;
}

engine::Button& CreateButton(engine::GameObject& parent, const std::string& name, const std::string& label,
                             engine::Vector2 anchor, engine::Vector2 position, engine::Vector2 size,
                             engine::Color color) {
    engine::Image& image = CreateImage(parent, name, anchor, position, size, color);
    auto& button = image.GameObject().AddComponent<engine::Button>();
    auto& text = CreateText(image.GameObject(), "Label", label, {0.5f, 0.5f}, {0.0f, 0.0f}, size, size.y * 0.45f);
    text.SetColor(engine::Color::Black());
    text.GameObject().GetComponent<engine::RectTransform>()->Stretch();
    return button;
}

}  // namespace UiFactory
