// Glyph atlases rasterised by FreeType, and line breaking and alignment of UTF-8 text.
#include "engine/Font.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <ft2build.h>
#include FT_FREETYPE_H

#include "engine/Files.h"
#include "engine/Log.h"

namespace engine {
namespace {

// Latin (with its accents) and Cyrillic: enough for the game's texts and station names.
struct CodeRange {
    int First;
    int Count;
};
// Each entry is a first code and a count: 32 to 126, 160 to 383 and 0x400 to 0x45F. Codes outside
// them are drawn as the replacement.
constexpr std::array<CodeRange, 3> Ranges = {{{32, 95}, {160, 224}, {0x400, 0x60}}};
// Has to lie inside one of the ranges, because Layout uses the glyph found for it without a null
// check.
constexpr int Replacement = '?';
constexpr int MinBakedSize = 6;
// Sizes outside the two limits are drawn from the nearest baked size and scaled: 200 pixels uses
// the atlas for 160, enlarged 1.25 times.
constexpr int MaxBakedSize = 160;
constexpr int MaxAtlasSide = 4096;
constexpr int Padding = 1;  // empty pixels around each glyph, so filtering never bleeds into a neighbour
// A glyph larger than this many times its size is a broken outline; it is left blank.
constexpr int MaxGlyphScale = 4;

// Decodes one code point and advances i; a malformed sequence reads as one replacement.
int NextCodePoint(std::string_view text, std::size_t& i) {
    // The cast matters where char is signed: bytes from 0x80 up would turn negative and spoil the
    // comparisons and shifts below.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    // The high bits of the lead byte give the length: 0xD0 begins with 110 and so starts a pair. A
    // stray continuation byte matches none of the patterns and gives 0.
    int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + static_cast<std::size_t>(length) > text.size()) {
        ++i;
        return Replacement;
    }
    // The mask drops the length bits, leaving five for a pair. For 0xD0 0x96 the lead gives 0x10,
    // and shifting in the low six bits of the second byte, 0x16, makes 0x416.
    int code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
        const unsigned char next = byte(i + static_cast<std::size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so the byte that broke the sequence is decoded afresh as a
            // possible start of its own.
            ++i;
            return Replacement;
        }
        code = (code << 6) | (next & 0x3F);
    }
    i += static_cast<std::size_t>(length);
    return code;
}

// One rendered glyph before it has a place in the atlas.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Coverage;
};

// The glyph's coverage as 8-bit rows, or an empty bitmap for one FreeType cannot render.
GlyphBitmap CopyBitmap(const FT_Bitmap& bitmap) {
    GlyphBitmap out;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY && bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return out;
    out.Width = static_cast<int>(bitmap.width);
    out.Height = static_cast<int>(bitmap.rows);
    out.Coverage.resize(static_cast<std::size_t>(out.Width) * static_cast<std::size_t>(out.Height));
    const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
    for (int y = 0; y < out.Height; ++y) {
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * pitch;
        for (int x = 0; x < out.Width; ++x) {
            // Mono rows pack eight pixels to a byte, highest bit first: pixel 10 is in byte 1,
            // shifted right by 5. They become 0 or 255, so both modes end up on the same scale.
            const std::uint8_t value = bitmap.pixel_mode == FT_PIXEL_MODE_GRAY
                                           ? row[x]
                                           : ((row[x >> 3] >> (7 - (x & 7))) & 1) ? 255 : 0;
            out.Coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(out.Width) + static_cast<std::size_t>(x)] = value;
        }
    }
    return out;
}

}  // namespace

struct Font::FontInfo {
    FT_Library Library = nullptr;
    FT_Face Face = nullptr;
    // The face goes first, because closing the library also destroys the faces still open in it,
    // and the face would then be released twice.
    ~FontInfo() {
        if (Face) FT_Done_Face(Face);
        if (Library) FT_Done_FreeType(Library);
    }
};

// A glyph's place in the atlas and its box around the pen on the baseline (y down), in baked pixels.
struct BakedGlyph {
    int X0 = 0, Y0 = 0, X1 = 0, Y1 = 0;
    float XOff = 0.0f, YOff = 0.0f, XOff2 = 0.0f, YOff2 = 0.0f;
    float XAdvance = 0.0f;
    FT_UInt Index = 0;  // FreeType's glyph index, for kerning
};

// All glyphs of one baked size. Image stays null when they did not fit; Layout then returns
// nothing to draw, while the line height can still be used.
struct Font::Atlas {
    std::shared_ptr<const Texture> Image;
    // Runs parallel to Ranges, indexed by the code's distance from the range's start: 0x410 is
    // Chars[2][16].
    std::array<std::vector<BakedGlyph>, Ranges.size()> Chars;
    float Scale = 0.0f;  // font units to pixels
    float Ascent = 0.0f;
    float LineHeight = 0.0f;

    const BakedGlyph* Find(int code) const {
        for (std::size_t r = 0; r < Ranges.size(); ++r) {
            if (code >= Ranges[r].First && code < Ranges[r].First + Ranges[r].Count) return &Chars[r][static_cast<std::size_t>(code - Ranges[r].First)];
        }
        return nullptr;
    }
};

// Defaulted here, where FontInfo and Atlas are complete types, so that what owns them can destroy
// them.
Font::~Font() = default;

// The result is never null. On failure the reason is logged and the font comes back without a
// face.
std::shared_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::shared_ptr<Font> font(new Font());
    std::string reason;
    std::optional<std::string> bytes = Files::TryReadAllText(file.string(), Files::MaxBinaryFileBytes, reason);
    if (!bytes) {
        Log::Warning("Font " + file.string() + (reason.empty() ? " cannot be opened" : " cannot be read (" + reason + ")") +
                     "; text will not be drawn");
        return font;
    }
    auto info = std::make_unique<FontInfo>();
    // FreeType reads the bytes in place, so they move into the font before the face is made.
    font->_data = std::move(*bytes);
    // The chain stops at the first failure, and whatever was opened by then is released by
    // FontInfo's destructor. The height check matters later: AtlasFor divides by ascender minus
    // descender.
    const bool loaded =
        !font->_data.empty() && FT_Init_FreeType(&info->Library) == 0 &&
        FT_New_Memory_Face(info->Library, reinterpret_cast<const FT_Byte*>(font->_data.data()),
                           static_cast<FT_Long>(font->_data.size()), 0, &info->Face) == 0 &&
        FT_IS_SCALABLE(info->Face) && info->Face->ascender - info->Face->descender > 0 &&
        FT_Select_Charmap(info->Face, FT_ENCODING_UNICODE) == 0;
    if (!loaded) {
        font->_data.clear();
        Log::Warning("Font " + file.string() + " is not a font FreeType can read; text will not be drawn");
        return font;
    }
    font->_info = std::move(info);
    return font;
}

// Builds the atlas for a size on first use and keeps it. One whose glyphs did not fit is kept as
// well, so the work and the warning are not repeated for that size. Callers check IsValid first,
// because the face is used at once.
const Font::Atlas* Font::AtlasFor(int bakedSize) const {
    if (const auto it = _atlases.find(bakedSize); it != _atlases.end()) return it->second.get();

    auto atlas = std::make_unique<Atlas>();
    FT_Face face = _info->Face;
    // The size is the height from the lowest descender to the highest ascender, as the layout has
    // always measured it, not FreeType's em size.
    const int unitsHigh = face->ascender - face->descender;
    // With an ascender of 1600 and a descender of -400 the font is 2000 units high; baked at 20
    // pixels the scale is 0.01 and the ascent 16 pixels.
    atlas->Scale = static_cast<float>(bakedSize) / static_cast<float>(unitsHigh);
    atlas->Ascent = static_cast<float>(face->ascender) * atlas->Scale;
    // Some fonts give a line height smaller than their own extent; taking the larger keeps one
    // line's descenders off the next line's ascenders.
    atlas->LineHeight = static_cast<float>(std::max<int>(face->height, unitsHigh)) * atlas->Scale;

    std::vector<GlyphBitmap> bitmaps;
    // FreeType takes the height in 64ths of a pixel, so 20 pixels is 1280. REAL_DIM measures from
    // ascender to descender, which matches Scale above.
    FT_Size_RequestRec request{FT_SIZE_REQUEST_TYPE_REAL_DIM, 0, static_cast<FT_Long>(bakedSize) * 64, 0, 0};
    const bool sized = FT_Request_Size(face, &request) == 0;
    const long maxGlyphSide = static_cast<long>(bakedSize) * MaxGlyphScale;
    for (std::size_t r = 0; r < Ranges.size(); ++r) {
        atlas->Chars[r].assign(static_cast<std::size_t>(Ranges[r].Count), BakedGlyph{});
        for (int c = 0; c < Ranges[r].Count; ++c) {
            BakedGlyph& glyph = atlas->Chars[r][static_cast<std::size_t>(c)];
            // A character the font lacks gets index 0, the font's own missing-glyph shape.
            glyph.Index = FT_Get_Char_Index(face, static_cast<FT_ULong>(Ranges[r].First + c));
            GlyphBitmap bitmap;
            if (sized && FT_Load_Glyph(face, glyph.Index, FT_LOAD_TARGET_LIGHT) == 0) {
                const FT_GlyphSlot slot = face->glyph;
                // The linear advance is in 65536ths of a pixel and keeps its fraction, so text can
                // be scaled without adding up rounding errors.
                glyph.XAdvance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
                if (!std::isfinite(glyph.XAdvance) || std::fabs(glyph.XAdvance) > static_cast<float>(maxGlyphSide)) glyph.XAdvance = 0.0f;
                // The outline's size, in 64ths of a pixel, is checked before rendering so that a
                // huge one never gets a bitmap; the rendered size is checked again afterwards.
                const bool sane = slot->metrics.width / 64 <= maxGlyphSide && slot->metrics.height / 64 <= maxGlyphSide;
                if (sane && FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) == 0 &&
                    static_cast<long>(slot->bitmap.width) <= maxGlyphSide && static_cast<long>(slot->bitmap.rows) <= maxGlyphSide) {
                    bitmap = CopyBitmap(slot->bitmap);
                    glyph.XOff = static_cast<float>(slot->bitmap_left);
                    // FreeType measures the top upwards from the baseline while layout runs
                    // downwards: a top of 14 becomes -14.
                    glyph.YOff = -static_cast<float>(slot->bitmap_top);
                    glyph.XOff2 = glyph.XOff + static_cast<float>(bitmap.Width);
                    glyph.YOff2 = glyph.YOff + static_cast<float>(bitmap.Height);
                }
            }
            // Pushed even when empty, because the packing loops below match bitmaps to glyphs
            // purely by order.
            bitmaps.push_back(std::move(bitmap));
        }
    }

    // Rows of glyphs, left to right; the atlas doubles until every glyph fits.
    for (int side = 256; side <= MaxAtlasSide && !atlas->Image; side *= 2) {
        int x = Padding, y = Padding, rowHeight = 0;
        bool fits = true;
        std::size_t next = 0;
        for (auto& range : atlas->Chars) {
            for (BakedGlyph& glyph : range) {
                const GlyphBitmap& bitmap = bitmaps[next++];
                if (x + bitmap.Width + Padding > side) {
                    x = Padding;
                    y += rowHeight + Padding;
                    rowHeight = 0;
                }
                // Tested again after the move to a new row, since a glyph may be wider than the
                // whole atlas. Places given out in a failed pass are overwritten by the next,
                // larger one.
                if (x + bitmap.Width + Padding > side || y + bitmap.Height + Padding > side) fits = false;
                glyph.X0 = x;
                glyph.Y0 = y;
                glyph.X1 = x + bitmap.Width;
                glyph.Y1 = y + bitmap.Height;
                x += bitmap.Width + Padding;
                rowHeight = std::max(rowHeight, bitmap.Height);
            }
        }
        if (!fits) continue;
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(side) * static_cast<std::size_t>(side) * 4);
        // Colour is white everywhere and coverage goes into alpha alone, so filtering at a glyph's
        // edge mixes in no dark fringe.
        for (std::size_t p = 0; p < rgba.size(); p += 4) rgba[p] = rgba[p + 1] = rgba[p + 2] = 255;
        next = 0;
        for (const auto& range : atlas->Chars) {
            for (const BakedGlyph& glyph : range) {
                const GlyphBitmap& bitmap = bitmaps[next++];
                for (int row = 0; row < bitmap.Height; ++row)
                    for (int col = 0; col < bitmap.Width; ++col)
                        rgba[(static_cast<std::size_t>(glyph.Y0 + row) * static_cast<std::size_t>(side) + static_cast<std::size_t>(glyph.X0 + col)) * 4 + 3] =
                            bitmap.Coverage[static_cast<std::size_t>(row) * static_cast<std::size_t>(bitmap.Width) + static_cast<std::size_t>(col)];
            }
        }
        atlas->Image = std::make_shared<const Texture>(side, side, std::move(rgba), TextureWrap::Clamp);
    }
    if (!atlas->Image) Log::Warning("Font: glyphs of size " + std::to_string(bakedSize) + " do not fit an atlas; text of that size is not drawn");
    return _atlases.emplace(bakedSize, std::move(atlas)).first->second.get();
}

float Font::LineHeight(float pixelSize) const {
    if (!IsValid() || pixelSize <= 0.0f) return 0.0f;
    const int baked = std::clamp(static_cast<int>(std::lround(pixelSize)), MinBakedSize, MaxBakedSize);
    // The baked height is scaled by what rounding took away: 12.4 pixels reads the atlas for 12
    // and multiplies by 12.4 / 12.
    return AtlasFor(baked)->LineHeight * (pixelSize / static_cast<float>(baked));
}

// Works in two passes. The first decodes the text into lines of glyphs with their advances,
// breaking at newlines and at the wrap width; the second turns them into quads. They are separate
// because centring or right-aligning a line needs its final width, which a later break can still
// change.
TextLayout Font::Layout(std::string_view text, float pixelSize, float wrapWidth, TextAlignment alignment) const {
    TextLayout layout;
    if (!IsValid() || text.empty() || pixelSize <= 0.0f || !std::isfinite(pixelSize)) return layout;
    const int baked = std::clamp(static_cast<int>(std::lround(pixelSize)), MinBakedSize, MaxBakedSize);
    const Atlas& atlas = *AtlasFor(baked);
    if (!atlas.Image) return layout;
    const float k = pixelSize / static_cast<float>(baked);  // baked pixels to requested pixels
    const int atlasSide = atlas.Image->Width();
    const bool kerns = FT_HAS_KERNING(_info->Face);

    struct Placed {
        int Code;
        const BakedGlyph* Glyph;
        float Advance;  // in requested pixels, kerning with the previous glyph included
    };
    std::vector<std::vector<Placed>> lines(1);
    std::vector<float> widths(1, 0.0f);
    std::size_t lastSpace = 0;  // index in the current line just after its last space; 0 for none
    bool wrapped = false;       // the current line began at a wrap, where spaces are dropped
    const BakedGlyph* previous = nullptr;

    const auto glyphOf = [&](int code) {
        const BakedGlyph* g = atlas.Find(code);
        return g ? g : atlas.Find(Replacement);
    };
    // Kerning comes in font units and leaves in baked pixels, which the caller scales by k. A
    // value larger than the font size is taken as damaged data and ignored.
    const auto kerning = [&](const BakedGlyph* left, const BakedGlyph* right) {
        FT_Vector delta{0, 0};
        if (!kerns || FT_Get_Kerning(_info->Face, left->Index, right->Index, FT_KERNING_UNSCALED, &delta) != 0) return 0.0f;
        const float pixels = static_cast<float>(delta.x) * atlas.Scale;
        return std::fabs(pixels) <= static_cast<float>(baked) ? pixels : 0.0f;
    };
    // Splits the last line at the given index and opens a new one with the remainder. Breaking "aa
    // bb" at 3 leaves "aa", its trailing space removed, and carries "bb" over; breaking at the
    // line's end carries nothing. Both widths are summed again, because spaces and kerning may
    // have gone.
    const auto breakLine = [&](std::size_t at) {
        std::vector<Placed> rest(lines.back().begin() + static_cast<std::ptrdiff_t>(at), lines.back().end());
        lines.back().resize(at);
        while (!lines.back().empty() && lines.back().back().Code == ' ') lines.back().pop_back();
        float width = 0.0f;
        for (const Placed& p : lines.back()) width += p.Advance;
        widths.back() = width;
        // The carried-over word starts the new line without kerning against the break.
        if (!rest.empty()) rest.front().Advance = rest.front().Glyph->XAdvance * k;
        float restWidth = 0.0f;
        for (const Placed& p : rest) restWidth += p.Advance;
        lines.push_back(std::move(rest));
        widths.push_back(restWidth);
        lastSpace = 0;
        wrapped = false;
    };

    // There is no increment here, because NextCodePoint advances i by at least one byte.
    for (std::size_t i = 0; i < text.size();) {
        const int code = NextCodePoint(text, i);
        if (code == '\n') {
            // The whole line stays and an empty one follows, so a text ending in a newline counts
            // one more line.
            breakLine(lines.back().size());
            previous = nullptr;
            continue;
        }
        // Dropped so that a carriage return and newline pair breaks the line once.
        if (code == '\r') continue;
        const BakedGlyph* glyph = glyphOf(code);
        const int drawn = atlas.Find(code) ? code : Replacement;
        float advance = glyph->XAdvance * k;
        if (previous) advance += kerning(previous, glyph) * k;
        // Spaces never start a wrap, and neither does the first glyph of a line, so a wrap width
        // narrower than a glyph still places one glyph on each line. At width 45 with a limit of
        // 50, an advance of 8 breaks.
        if (wrapWidth > 0.0f && drawn != ' ' && widths.back() + advance > wrapWidth && !lines.back().empty()) {
            breakLine(lastSpace > 0 ? lastSpace : lines.back().size());
            wrapped = true;
            // Nothing was carried over, so this glyph begins the line and must not be kerned
            // against the line above. With a carried word, its last glyph is still the neighbour
            // and the kerning stays.
            if (lines.back().empty()) advance = glyph->XAdvance * k;
        }
        if (wrapped && drawn == ' ' && lines.back().empty()) continue;
        lines.back().push_back({drawn, glyph, advance});
        widths.back() += advance;
        // Points past the space, so a break there leaves the space on the old line, where
        // breakLine trims it.
        if (drawn == ' ') lastSpace = lines.back().size();
        previous = glyph;
    }

    const float lineHeight = atlas.LineHeight * k;
    const float widest = *std::max_element(widths.begin(), widths.end());
    // With wrapping, lines are aligned inside the wrap width, otherwise against the widest line. A
    // centred line of 60 in a width of 100 starts at 20.
    const float boxWidth = wrapWidth > 0.0f ? wrapWidth : widest;
    const float alignFactor = alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? 0.5f : 1.0f;
    layout.Atlas = atlas.Image;
    layout.LineCount = static_cast<int>(lines.size());
    layout.Size = {widest, lineHeight * static_cast<float>(lines.size())};
    const float side = static_cast<float>(atlasSide);
    for (std::size_t l = 0; l < lines.size(); ++l) {
        float pen = (boxWidth - widths[l]) * alignFactor;
        // The first baseline lies one ascent below the top: with an ascent of 16 and a line height
        // of 20, the second is at 36.
        const float baseline = atlas.Ascent * k + lineHeight * static_cast<float>(l);
        for (const Placed& p : lines[l]) {
            // Kerning moves this glyph against the previous one; the glyph's own advance follows.
            pen += p.Advance - p.Glyph->XAdvance * k;
            const BakedGlyph& g = *p.Glyph;
            // Spaces and blank glyphs get no quad, but the pen still moves past them.
            if (p.Code != ' ' && g.X1 > g.X0 && g.Y1 > g.Y0) {
                layout.Glyphs.push_back({{pen + g.XOff * k, baseline + g.YOff * k},
                                         {pen + g.XOff2 * k, baseline + g.YOff2 * k},
                                         {static_cast<float>(g.X0) / side, static_cast<float>(g.Y0) / side},
                                         {static_cast<float>(g.X1) / side, static_cast<float>(g.Y1) / side}});
            }
            pen += g.XAdvance * k;
        }
    }
    return layout;
}

// Runs a full layout, so it costs as much as one. Alignment is left out because it does not affect
// the size.
Vector2 Font::Measure(std::string_view text, float pixelSize, float wrapWidth) const {
    return Layout(text, pixelSize, wrapWidth).Size;
}

}  // namespace engine
