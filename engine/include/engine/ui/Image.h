// A picture (or a plain colour) filling its rectangle, optionally only part-filled from the left.
#pragma once

#include <memory>

#include "engine/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image final : public Graphic {
public:
    Image() = default;
    Image(const Image& other) = default;

    const std::shared_ptr<const engine::Sprite>& GetSprite() const { return _sprite; }
    // No sprite draws a plain rectangle of the colour.
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    // Held to 0..1.
    void SetFillAmount(float amount);

    void AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale,
                       const std::optional<UiRect>& clip) const override;

private:
    std::shared_ptr<const engine::Sprite> _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace engine
