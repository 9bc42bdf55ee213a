// A TrueType or OpenType font: glyph atlases per pixel size, and the measuring and layout of text for the UI.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Texture.h"

namespace engine {

enum class TextAlignment { Left, Center, Right };

// One glyph's rectangle in pixels, from the top-left corner of the laid-out text (y down), and
// where it sits in the atlas.
struct GlyphQuad {
    Vector2 Min;
    Vector2 Max;
    Vector2 UvMin;
    Vector2 UvMax;
};

struct TextLayout {
    std::vector<GlyphQuad> Glyphs;
    std::shared_ptr<const Texture> Atlas;  // white, coverage in alpha; none when nothing is drawn
    Vector2 Size;                          // width of the widest line, height of all lines; zero for no text
    int LineCount = 0;
};

// Atlases are made on first use of a size and kept; use a font from the main thread only.
class Font {
public:
    // Reads a .ttf file. A missing or unreadable file logs one line naming it and gives a font that
    // lays out nothing and measures zero, so text simply does not appear.
    static std::shared_ptr<Font> Load(const std::filesystem::path& file);

    bool IsValid() const { return !_data.empty(); }
    // Distance between the baselines of two lines at this size; 0 for an invalid font.
    float LineHeight(float pixelSize) const;
    // Lays out UTF-8 text at a height of pixelSize. '\n' breaks a line; with wrapWidth above 0
    // lines also break between words, and inside a word that alone is wider. Lines are aligned
    // within the wrap width, or within the widest line when there is none.
    TextLayout Layout(std::string_view text, float pixelSize, float wrapWidth = 0.0f,
                      TextAlignment alignment = TextAlignment::Left) const;
    Vector2 Measure(std::string_view text, float pixelSize, float wrapWidth = 0.0f) const;

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

private:
    struct Atlas;
    Font() = default;
    const Atlas* AtlasFor(int bakedSize) const;

    std::string _data;  // the font file's bytes, which FreeType reads in place
    struct FontInfo;
    std::unique_ptr<FontInfo> _info;
    mutable std::map<int, std::unique_ptr<Atlas>> _atlases;
};

}  // namespace engine
