// A text label laid out in its rectangle.
#pragma once

#include <memory>
#include <string>

#include "engine/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Labels let pointers through unless made raycast targets, so text over the world does not
// block taps on it; a label inside a button still belongs to the button's own image.
class Text final : public Graphic {
public:
    Text();
    Text(const Text& other) = default;

    const std::string& GetText() const { return _text; }
    void SetText(std::string text) { _text = std::move(text); }
    // No font of its own: the UI system's default font; neither: nothing is drawn.
    const std::shared_ptr<const engine::Font>& GetFont() const { return _font; }
    void SetFont(std::shared_ptr<const engine::Font> font) { _font = std::move(font); }
    // Height in canvas units.
    float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    TextAlignment Alignment() const { return _alignment; }
    void SetAlignment(TextAlignment alignment) { _alignment = alignment; }
    bool VerticalCenter() const { return _verticalCenter; }
    void SetVerticalCenter(bool centre) { _verticalCenter = centre; }
    bool Wrap() const { return _wrap; }
    void SetWrap(bool wrap) { _wrap = wrap; }

    void AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                       const std::optional<UiRect>& clip) const override;

private:
    std::shared_ptr<const engine::Font> FontToUse() const;

    std::string _text;
    std::shared_ptr<const engine::Font> _font;
    float _fontSize = 24.0f;
    TextAlignment _alignment = TextAlignment::Left;
    bool _verticalCenter = true;
    bool _wrap = false;
};

}  // namespace engine
