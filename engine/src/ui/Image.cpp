// An image's quad.
#include "engine/ui/Image.h"

namespace engine {

void Image::SetFillAmount(float amount) { _fillAmount = amount < 0.0f ? 0.0f : (amount > 1.0f ? 1.0f : amount); }

void Image::AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float, const std::optional<UiRect>& clip) const {
    UiDrawCommand cmd;
    cmd.Type = UiDrawCommand::Kind::Quad;
    cmd.Quad.Min = rect.Min;
    cmd.Quad.Max = rect.Max;
    cmd.Quad.Image = _sprite;
    cmd.Quad.Tint = DrawColor();
    cmd.Quad.FillAmount = _fillAmount;
    if (clip) cmd.Quad.Clip = std::make_pair(clip->Min, clip->Max);
    out.push_back(std::move(cmd));
}

}  // namespace engine
