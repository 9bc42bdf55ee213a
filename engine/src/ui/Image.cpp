// An image's quad, or the nine quads of a sliced image.
#include "engine/ui/Image.h"

#include <algorithm>

namespace engine {

// Turns an image into draw commands: one quad, or up to nine for a sliced sprite with borders. The
// fill amount, held between 0 and 1 here, is passed along with the single quad, but narrows the
// rectangle of a sliced image before it is cut up.
void Image::SetFillAmount(float amount) { _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

void Image::AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale, const std::optional<UiRect>& clip) const {
    const std::shared_ptr<const engine::Sprite>& sprite = DrawSprite();
    // A sliced image whose sprite is missing or has no border is drawn as a single quad.
    if (_type == ImageType::Sliced && sprite && sprite->HasBorder()) {
        AppendSliced(out, rect, scale, clip);
        return;
    }
    UiDrawCommand cmd;
    cmd.Type = UiDrawCommand::Kind::Quad;
    cmd.Quad.Min = rect.Min;
    cmd.Quad.Max = rect.Max;
    cmd.Quad.Image = sprite;
    cmd.Quad.Tint = DrawColor();
    cmd.Quad.FillAmount = _fillAmount;
    if (clip) cmd.Quad.Clip = std::make_pair(clip->Min, clip->Max);
    out.push_back(std::move(cmd));
}

void Image::AppendSliced(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                         const std::optional<UiRect>& clip) const {
    const std::shared_ptr<const engine::Sprite>& sprite = DrawSprite();
    const Vector2 size = sprite->PixelSize();
    const SpriteBorder& border = sprite->Border();
    // Filling moves the right edge, so the right border is still drawn at the new end: a width of
    // 200 at 0.5 is sliced as 100.
    const UiRect drawn{rect.Min, {rect.Min.x + (rect.Max.x - rect.Min.x) * _fillAmount, rect.Max.y}};
    const float width = drawn.Max.x - drawn.Min.x;
    const float height = drawn.Max.y - drawn.Min.y;
    // A fill of 0 ends here and draws nothing.
    if (width <= 0.0f || height <= 0.0f) return;

    // Borders on screen, shrunk together where the rectangle is smaller than both of them.
    const float pixels = _borderScale * scale;
    float left = border.Left * pixels;
    float right = border.Right * pixels;
    float bottom = border.Bottom * pixels;
    float top = border.Top * pixels;
    // Both borders shrink by the same factor so that they meet without overlapping: 30 and 10 in a
    // width of 20 become 15 and 5, and the middle column is empty.
    if (left + right > width) {
        const float k = width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > height) {
        const float k = height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    // Columns and rows on screen (x left to right, y bottom to top) and in the sprite (u left to
    // right, v top to bottom).
    const float xs[4] = {drawn.Min.x, drawn.Min.x + left, drawn.Max.x - right, drawn.Max.x};
    const float ys[4] = {drawn.Min.y, drawn.Min.y + bottom, drawn.Max.y - top, drawn.Max.y};
    // Taken from the sprite's own pixels, not from the shrunken borders: a left border of 8 in a
    // sprite 32 wide ends at 0.25. A shrunken border thus still shows its whole part of the
    // sprite.
    const float us[4] = {0.0f, border.Left / size.x, 1.0f - border.Right / size.x, 1.0f};
    const float vs[4] = {1.0f, 1.0f - border.Bottom / size.y, border.Top / size.y, 0.0f};
    const Color tint = DrawColor();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Leaves out slices without area, such as the middle of a shrunken image or the column
            // of a zero border.
            if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
            UiDrawCommand cmd;
            cmd.Type = UiDrawCommand::Kind::Quad;
            cmd.Quad.Min = {xs[column], ys[row]};
            cmd.Quad.Max = {xs[column + 1], ys[row + 1]};
            cmd.Quad.Image = sprite;
            // vs falls while ys rises, so the upper edge of the row holds the smaller v.
            cmd.Quad.SpriteUvMin = {us[column], vs[row + 1]};
            cmd.Quad.SpriteUvMax = {us[column + 1], vs[row]};
            cmd.Quad.Tint = tint;
            if (clip) cmd.Quad.Clip = std::make_pair(clip->Min, clip->Max);
            out.push_back(std::move(cmd));
        }
    }
}

}  // namespace engine
