// Glyph atlases through stb_truetype's packer, and line breaking and alignment of UTF-8 text.
#include "engine/Font.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/Log.h"

namespace engine {
namespace {

// Latin (with its accents) and Cyrillic: enough for the game's texts and station names.
struct CodeRange {
    int First;
    int Count;
};
constexpr std::array<CodeRange, 3> Ranges = {{{32, 95}, {160, 224}, {0x400, 0x60}}};
constexpr int Replacement = '?';
constexpr int MinBakedSize = 6;
constexpr int MaxBakedSize = 160;
constexpr int MaxAtlasSide = 4096;

// Decodes one code point and advances i; a malformed sequence reads as one replacement.
int NextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return Replacement;
    }
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            ++i;
            return Replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return code;
}

}  // namespace

struct Font::FontInfo {
    stbtt_fontinfo Info;
};

struct Font::Atlas {
    std::shared_ptr<const Texture> Image;
    std::array<std::vector<stbtt_packedchar>, Ranges.size()> Chars;
    float Scale = 0.0f;  // font units to pixels
    float Ascent = 0.0f;
    float LineHeight = 0.0f;

    const stbtt_packedchar* Find(int code) const {
        for (std::size_t r = 0; r < Ranges.size(); ++r) {
            if (code >= Ranges[r].First && code < Ranges[r].First + Ranges[r].Count) return &Chars[r][static_cast<std::size_t>(code - Ranges[r].First)];
        }
        return nullptr;
    }
};

Font::~Font() = default;

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::shared_ptr<Font> font(new Font());
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Warning("Font " + file.string() + " cannot be opened; text will not be drawn");
        return font;
    }
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto info = std::make_unique<FontInfo>();
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const int offset = bytes.empty() ? -1 : stbtt_GetFontOffsetForIndex(data, 0);
    if (offset < 0 || !stbtt_InitFont(&info->Info, data, offset)) {
        Log::Warning("Font " + file.string() + " is not a TrueType font; text will not be drawn");
        return font;
    }
    font->_data = std::move(bytes);
    // stb_truetype keeps pointers into the bytes; moving a std::string may move them.
    stbtt_InitFont(&info->Info, reinterpret_cast<const unsigned char*>(font->_data.data()), offset);
    font->_info = std::move(info);
    return font;
}

const Font::Atlas* Font::AtlasFor(int bakedSize) const {
    if (const auto it = _atlases.find(bakedSize); it != _atlases.end()) return it->second.get();

    auto atlas = std::make_unique<Atlas>();
    const auto* data = reinterpret_cast<const unsigned char*>(_data.data());
    atlas->Scale = stbtt_ScaleForPixelHeight(&_info->Info, static_cast<float>(bakedSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&_info->Info, &ascent, &descent, &gap);
    atlas->Ascent = static_cast<float>(ascent) * atlas->Scale;
    atlas->LineHeight = static_cast<float>(ascent - descent + gap) * atlas->Scale;

    // Grow the atlas until every glyph fits.
    for (int side = 256; side <= MaxAtlasSide; side *= 2) {
        std::vector<unsigned char> coverage(static_cast<std::size_t>(side) * static_cast<std::size_t>(side));
        stbtt_pack_context pack;
        if (!stbtt_PackBegin(&pack, coverage.data(), side, side, 0, 1, nullptr)) break;
        std::array<stbtt_pack_range, Ranges.size()> ranges{};
        for (std::size_t r = 0; r < Ranges.size(); ++r) {
            atlas->Chars[r].assign(static_cast<std::size_t>(Ranges[r].Count), stbtt_packedchar{});
            ranges[r].font_size = static_cast<float>(bakedSize);
            ranges[r].first_unicode_codepoint_in_range = Ranges[r].First;
            ranges[r].num_chars = Ranges[r].Count;
            ranges[r].chardata_for_range = atlas->Chars[r].data();
        }
        const int packed = stbtt_PackFontRanges(&pack, data, 0, ranges.data(), static_cast<int>(ranges.size()));
        stbtt_PackEnd(&pack);
        if (!packed) continue;
        std::vector<std::uint8_t> rgba(coverage.size() * 4);
        for (std::size_t p = 0; p < coverage.size(); ++p) {
            rgba[4 * p] = rgba[4 * p + 1] = rgba[4 * p + 2] = 255;
            rgba[4 * p + 3] = coverage[p];
        }
        atlas->Image = std::make_shared<const Texture>(side, side, std::move(rgba), TextureWrap::Clamp);
        break;
    }
    if (!atlas->Image) Log::Warning("Font: glyphs of size " + std::to_string(bakedSize) + " do not fit an atlas; text of that size is not drawn");
    return _atlases.emplace(bakedSize, std::move(atlas)).first->second.get();
}

float Font::LineHeight(float pixelSize) const {
    if (!IsValid() || pixelSize <= 0.0f) return 0.0f;
    const int baked = std::clamp(static_cast<int>(std::lround(pixelSize)), MinBakedSize, MaxBakedSize);
    return AtlasFor(baked)->LineHeight * (pixelSize / static_cast<float>(baked));
}

TextLayout Font::Layout(std::string_view text, float pixelSize, float wrapWidth, TextAlignment alignment) const {
    TextLayout layout;
    if (!IsValid() || text.empty() || pixelSize <= 0.0f || !std::isfinite(pixelSize)) return layout;
    const int baked = std::clamp(static_cast<int>(std::lround(pixelSize)), MinBakedSize, MaxBakedSize);
    const Atlas& atlas = *AtlasFor(baked);
    if (!atlas.Image) return layout;
    const float k = pixelSize / static_cast<float>(baked);  // baked pixels to requested pixels
    const int atlasSide = atlas.Image->Width();

    struct Placed {
        int Code;
        const stbtt_packedchar* Glyph;
        float Advance;  // in requested pixels, kerning with the previous glyph included
    };
    std::vector<std::vector<Placed>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::size_t lastSpace = 0;  // index in the current line just after its last space; 0 for none
    bool wrapped = false;       // the current line began at a wrap, where spaces are dropped
    int previousCode = 0;

    const auto glyphOf = [&](int code) {
        const stbtt_packedchar* g = atlas.Find(code);
        return g ? g : atlas.Find(Replacement);
    };
    const auto breakLine = [&](std::size_t at) {
        std::vector<Placed> rest(lines.back().begin() + static_cast<std::ptrdiff_t>(at), lines.back().end());
        lines.back().resize(at);
        while (!lines.back().empty() && lines.back().back().Code == ' ') lines.back().pop_back();
        float width = 0.0f;
        for (const Placed& p : lines.back()) width += p.Advance;
        widths.back() = width;
        // The carried-over word starts the new line without kerning against the break.
        if (!rest.empty()) rest.front().Advance = rest.front().Glyph->xadvance * k;
        float restWidth = 0.0f;
        for (const Placed& p : rest) restWidth += p.Advance;
        lines.push_back(std::move(rest));
        widths.push_back(restWidth);
        lastSpace = 0;
        wrapped = false;
    };

    for (std::size_t i = 0; i < text.size();) {
        const int code = NextCodePoint(text, i);
        if (code == '\n') {
            breakLine(lines.back().size());
            previousCode = 0;
            continue;
        }
        if (code == '\r') continue;
        const stbtt_packedchar* glyph = glyphOf(code);
        const int drawn = atlas.Find(code) ? code : Replacement;
        float advance = glyph->xadvance * k;
        if (previousCode != 0) advance += static_cast<float>(stbtt_GetCodepointKernAdvance(&_info->Info, previousCode, drawn)) * atlas.Scale * k;
        if (wrapWidth > 0.0f && drawn != ' ' && widths.back() + advance > wrapWidth && !lines.back().empty()) {
            breakLine(lastSpace > 0 ? lastSpace : lines.back().size());
            wrapped = true;
            if (lines.back().empty()) advance = glyph->xadvance * k;
        }
        if (wrapped && drawn == ' ' && lines.back().empty()) continue;
        lines.back().push_back({drawn, glyph, advance});
        widths.back() += advance;
        if (drawn == ' ') lastSpace = lines.back().size();
        previousCode = drawn;
    }

    const float lineHeight = atlas.LineHeight * k;
    const float widest = *std::max_element(widths.begin(), widths.end());
    const float boxWidth = wrapWidth > 0.0f ? wrapWidth : widest;
    const float alignFactor = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? 0.5f : 1.0f;
    layout.Atlas = atlas.Image;
    layout.LineCount = static_cast<int>(lines.size());
    layout.Size = {widest, lineHeight * static_cast<float>(lines.size())};
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float pen = (boxWidth - widths[l]) * alignFactor;
        const float baseline = atlas.Ascent * k + lineHeight * static_cast<float>(l);
        for (const Placed& p : lines[l]) {
            // Kerning moves this glyph against the previous one; the glyph's own advance follows.
            pen += p.Advance - p.Glyph->xadvance * k;
            if (p.Code != ' ') {
                const stbtt_packedchar& g = *p.Glyph;
                const float side = static_cast<float>(atlasSide);
                layout.Glyphs.push_back({{pen + g.xoff * k, baseline + g.yoff * k},
                                         {pen + g.xoff2 * k, baseline + g.yoff2 * k},
                                         {g.x0 / side, g.y0 / side},
                                         {g.x1 / side, g.y1 / side}});
            }
            pen += p.Glyph->xadvance * k;
        }
    }
    return layout;
}

Vector2 Font::Measure(std::string_view text, float pixelSize, float wrapWidth) const {
    return Layout(text, pixelSize, wrapWidth).Size;
}

}  // namespace engine
