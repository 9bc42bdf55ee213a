// A label's text run.
#include "engine/ui/Text.h"

#include "engine/ui/UiSystem.h"

namespace engine {

Text::Text() { SetRaycastTarget(false); }

std::shared_ptr<const Font> Text::FontToUse() const {
    if (_font) return _font;
    const UiSystem* ui = UiSystem::Of(GetEngine());
    return ui ? ui->DefaultFont() : nullptr;
}

void Text::AppendDrawing(std::vector<UiDrawCommand>& out, const UiRect& rect, float scale, const std::optional<UiRect>& clip) const {
    if (_text.empty()) return;
    std::shared_ptr<const engine::Font> font = FontToUse();
    if (!font) return;
    UiDrawCommand cmd;
    cmd.Type = UiDrawCommand::Kind::Text;
    cmd.Label.Min = rect.Min;
    cmd.Label.Max = rect.Max;
    cmd.Label.Text = _text;
    cmd.Label.TextFont = std::move(font);
    cmd.Label.PixelSize = _fontSize * scale;
    cmd.Label.TextColor = DrawColor();
    cmd.Label.Alignment = _alignment;
    cmd.Label.VerticalCenter = _verticalCenter;
    cmd.Label.Wrap = _wrap;
    if (clip) cmd.Label.Clip = std::make_pair(clip->Min, clip->Max);
    out.push_back(std::move(cmd));
}

}  // namespace engine
