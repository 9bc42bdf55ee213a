// The font loader: any bytes give a font or the fallback that draws nothing; whatever is laid out
// lies in the atlas and on finite coordinates.
#include <cmath>

#include "FuzzTargets.h"
#include "engine/Font.h"

namespace fuzz {

void FontLoader(std::string_view input) {
    const std::filesystem::path file = Scratch("font") / "font.ttf";
    WriteFile(file, input);
    const std::shared_ptr<engine::Font> font = engine::Font::Load(file);
    for (const float size : {13.0f, 40.0f}) {
        const engine::TextLayout layout = font->Layout("SPEED: 120 GOLD. \xC3\x89T\xC3\x89 \xD0\x94\xD0\x9E\xD0\x9C ?", size, 150.0f,
                                                       engine::TextAlignment::Center);
        Require(font->IsValid() || layout.Glyphs.empty(), "a refused font draws nothing");
        Require(std::isfinite(layout.Size.x) && std::isfinite(layout.Size.y), "the measured size is finite");
        for (const engine::GlyphQuad& g : layout.Glyphs) {
            Require(std::isfinite(g.Min.x) && std::isfinite(g.Min.y) && std::isfinite(g.Max.x) && std::isfinite(g.Max.y),
                    "glyphs lie at finite places");
            Require(g.UvMin.x >= 0.0f && g.UvMin.y >= 0.0f && g.UvMax.x <= 1.0f && g.UvMax.y <= 1.0f, "glyphs lie in the atlas");
        }
    }
}

}  // namespace fuzz
