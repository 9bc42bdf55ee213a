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
    // Text too wide for its rectangle (too high, when it wraps) is drawn smaller until it fits,
    // down to half its size: counters that grow, long translations.
    bool ShrinkToFit() const { return _shrinkToFit; }
    void SetShrinkToFit(bool shrink) { _shrinkToFit = shrink; }
    // A drop shadow of that colour just below and right of the letters, so that a label straight
    // over the world reads over a bright sky as well as a dark tunnel; none while its alpha is 0.
    Color ShadowColor() const { return _shadowColor; }
    void SetShadowColor(Color color) { _shadowColor = color; }

    void AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                       const std::optional<UiRect>& clip) const override;

private:
    std::shared_ptr<const engine::Font> FontToUse() const;
    float FittedPixelSize(const engine::Font& font, float pixelSize, Vector2 box) const;

    // The last fitted size, so a label that does not change is measured once.
    struct FitCache {
        std::string Text;
        const engine::Font* FontUsed = nullptr;
        float PixelSize = 0.0f;
        Vector2 Box;
        float Fitted = 0.0f;
    };

    std::string _text;
    std::shared_ptr<const engine::Font> _font;
    float _fontSize = 24.0f;
    TextAlignment _alignment = TextAlignment::Left;
    bool _verticalCenter = true;
    bool _wrap = false;
    bool _shrinkToFit = false;
    Color _shadowColor = Color::Clear();
    mutable FitCache _fit;
};

}  // namespace engine
