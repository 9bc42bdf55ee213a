// A picture (or a plain colour) filling its rectangle, whole or sliced, optionally only part-filled
// from the left.
#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType {
    Simple,  // the sprite stretched over the rectangle
    Sliced,  // the sprite's border keeps its size, its middle stretches (rounded panels, frames)
};

class Image final : public Graphic {
public:
    Image() = default;
    Image(const Image& other) = default;

    const std::shared_ptr<const engine::Sprite>& GetSprite() const { return _sprite; }
    // No sprite draws a plain rectangle of the colour.
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    // Set by the widget that uses this image (hovered, pressed, not interactable): drawn in place
    // of the image's own sprite while set.
    void SetStateSprite(std::shared_ptr<const engine::Sprite> sprite) { _stateSprite = std::move(sprite); }
    // The sprite drawn now.
    const std::shared_ptr<const engine::Sprite>& DrawSprite() const { return _stateSprite ? _stateSprite : _sprite; }

    ImageType Type() const { return _type; }
    void SetType(ImageType type) { _type = type; }
    // Canvas units per sprite pixel for a sliced sprite's border: 0.5 draws the corners at half
    // the size they were painted at. Borders never take more than the rectangle has.
    float BorderScale() const { return _borderScale; }
    void SetBorderScale(float scale) { _borderScale = scale > 0.0f ? scale : 1.0f; }

    float FillAmount() const { return _fillAmount; }
    // Held to 0..1. A sliced image draws its whole frame over the filled part.
    void SetFillAmount(float amount);

    void AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                       const std::optional<UiRect>& clip) const override;

private:
    void AppendSliced(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                      const std::optional<UiRect>& clip) const;

    std::shared_ptr<const engine::Sprite> _sprite;
    std::shared_ptr<const engine::Sprite> _stateSprite;
    ImageType _type = ImageType::Simple;
    float _borderScale = 1.0f;
    float _fillAmount = 1.0f;
};

}  // namespace engine
