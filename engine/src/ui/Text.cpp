// A label's text run.
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// How far the shadow lies from the letters, for their size in pixels.
constexpr float ShadowOffsetPerPixelSize = 0.06f;

}  // namespace

// UiSystem::HitTest skips graphics that are no raycast target, so a press on a label reaches what
// lies beneath it.
Text::Text() { SetRaycastTarget(false); }

// The label's own font wins over the UI system's default. Null means neither is to be had, and
// AppendDrawing then adds nothing.
std::shared_ptr<const Font> Text::FontToUse() const {
    if (_font) return _font;
    const UiSystem* ui = UiSystem::Of(GetEngine());
    return ui ? ui->DefaultFont() : nullptr;
}

float Text::FittedPixelSize(const Font& font, float pixelSize, Vector2 box) const {
    // The last result is kept in _fit, so asking again with the same font, size, box and text
    // measures nothing. The font is compared by address.
    if (_fit.FontUsed == &font && _fit.PixelSize == pixelSize && _fit.Box == box && _fit.Text == _text) return _fit.Fitted;
    // Whole pixel sizes, so a shrunk label adds at most a glyph atlas or two to the font.
    const float least = std::max(1.0f, std::floor(pixelSize * 0.5f));
    // Shrinks until the text fits or half the wanted size is reached; text too large even for that
    // stays at the lower limit.
    float size = pixelSize;
    for (int step = 0; step < 8 && size > least; ++step) {
        const Vector2 measured = font.Measure(_text, size, _wrap ? box.x : 0.0f);
        // Wrapped text is judged by its height alone, unwrapped text by its width alone.
        const bool fits = _wrap ? measured.y <= box.y : measured.x <= box.x;
        if (fits) break;
        float next = std::floor(size * 0.9f);
        // Unwrapped width grows roughly with the size, so the ratio jumps close to the answer: at
        // size 20, 200 wide in a box of 150, next is min(18, 15) = 15.
        if (!_wrap && measured.x > 0.0f) next = std::min(next, std::floor(size * box.x / measured.x));
        size = std::max(least, next);
    }
    _fit = {_text, &font, pixelSize, box, size};
    return size;
}

void Text::AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale, const std::optional<UiRect>& clip) const {
    if (_text.empty()) return;
    std::shared_ptr<const engine::Font> font = FontToUse();
    if (!font) return;
    const float pixelSize = _shrinkToFit ? FittedPixelSize(*font, _fontSize * scale, rect.Size()) : _fontSize * scale;
    UiDrawCommand cmd;
    cmd.Type = UiDrawCommand::Kind::Text;
    cmd.Label.Min = rect.Min;
    cmd.Label.Max = rect.Max;
    cmd.Label.Text = _text;
    cmd.Label.TextFont = std::move(font);
    cmd.Label.PixelSize = pixelSize;
    cmd.Label.TextColor = DrawColor();
    cmd.Label.Alignment = _alignment;
    cmd.Label.VerticalCenter = _verticalCenter;
    cmd.Label.Wrap = _wrap;
    if (clip) cmd.Label.Clip = std::make_pair(clip->Min, clip->Max);
    // A shadow colour with zero alpha turns the shadow off and saves the second command.
    if (_shadowColor.a > 0.0f) {
        // Drawn first, so under the letters; it fades with them.
        UiDrawCommand shadow = cmd;
        // At least one pixel, so small text keeps a visible shadow: size 40 gives 2.4, rounded to
        // 2, and size 5 gives 0.3, raised to 1. Only the rectangle is shifted; the clip stays
        // where the letters have it.
        const float offset = std::max(1.0f, std::round(pixelSize * ShadowOffsetPerPixelSize));
        shadow.Label.Min += Vector2{offset, -offset};
        shadow.Label.Max += Vector2{offset, -offset};
        shadow.Label.TextColor = {_shadowColor.r, _shadowColor.g, _shadowColor.b, _shadowColor.a * cmd.Label.TextColor.a};
        out.push_back(std::move(shadow));
    }
    out.push_back(std::move(cmd));
}

}  // namespace engine
