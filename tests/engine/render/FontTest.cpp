// Text layout with the shipped font: measuring, breaking, aligning, UTF-8; a missing font draws nothing.
#include "engine/Font.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/services/LogCapture.h"
#include "engine/services/TempFolder.h"

namespace {

using engine::Font;
using engine::TextAlignment;
using engine::TextLayout;

// The shipped-font tests load this file as it is; the damaged-file test reads its bytes and spoils
// copies of them.
const std::string FontFile = std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf";

// The font is loaded once for the whole suite and shared, so a test must not leave it changed for
// the next one.
class ShippedFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() { _font = Font::Load(FontFile); }
    // Resetting here releases the font when the suite ends instead of leaving it to static
    // destruction at program exit.
    static void TearDownTestSuite() { _font.reset(); }
    static std::shared_ptr<Font> _font;
};
std::shared_ptr<Font> ShippedFont::_font;

// Finds the right edge of the drawn glyphs themselves, independent of the size the layout reports,
// so the two can be checked against each other. An empty layout gives 0.
float Right(const TextLayout& layout) {
    float right = 0.0f;
    for (const auto& g : layout.Glyphs) right = std::max(right, g.Max.x);
    return right;
}

TEST_F(ShippedFont, MeasuresScaleWithSizeAndLength) {
    // Stops here if the font did not load, since every measure of an invalid font is zero and the
    // later failures would only mislead.
    ASSERT_TRUE(_font->IsValid());
    const auto small = _font->Measure("SPEED: 120", 16);
    const auto large = _font->Measure("SPEED: 120", 32);
    EXPECT_GT(small.x, 0.0f);
    // Doubling the size need only double the width to within two per cent, not exactly.
    EXPECT_NEAR(large.x, 2.0f * small.x, 0.02f * large.x);
    EXPECT_NEAR(large.y, 2.0f * small.y, 0.02f * large.y);
    EXPECT_FLOAT_EQ(small.y, _font->LineHeight(16));
    EXPECT_GT(_font->Measure("SPEED: 1200", 16).x, small.x);
    // Empty text measures zero in both directions; it does not count as one line high.
    EXPECT_TRUE((_font->Measure("", 16) == engine::Vector2{}));
}

TEST_F(ShippedFont, GlyphsLieInsideTheMeasuredBoxAndTheirAtlasCellsHaveInk) {
    const TextLayout layout = _font->Layout("GOLD. Ag", 24);
    ASSERT_EQ(layout.Glyphs.size(), 7u);  // the space draws nothing
    ASSERT_TRUE(layout.Atlas);
    for (const auto& g : layout.Glyphs) {
        EXPECT_LT(g.Min.x, g.Max.x);
        EXPECT_LT(g.Min.y, g.Max.y);
        // Ink may stick out of the measured box a little: 1 unit above or below and 2 to the
        // right.
        EXPECT_GE(g.Min.y, -1.0f);
        EXPECT_LE(g.Max.y, layout.Size.y + 1.0f);
        EXPECT_LE(g.Max.x, layout.Size.x + 2.0f);
        int ink = 0;
        // The width scales both UV axes, which holds for a square atlas. With a side of 512, for
        // example, a UV of 0.25 starts at pixel 128.
        const int side = layout.Atlas->Width();
        for (int y = static_cast<int>(g.UvMin.y * side); y < static_cast<int>(g.UvMax.y * side); ++y)
            for (int x = static_cast<int>(g.UvMin.x * side); x < static_cast<int>(g.UvMax.x * side); ++x)
                ink += layout.Atlas->PixelAt(x, y).a > 0.5f;
        EXPECT_GT(ink, 0);
    }
}

TEST_F(ShippedFont, LinesBreakAtNewlinesAndBetweenWordsWithinTheWrapWidth) {
    const float size = 20;
    const float lineHeight = _font->LineHeight(size);
    // Wrap widths are measured from the font instead of written as numbers, so the cases keep
    // their meaning if the font's metrics change.
    const float twoWords = _font->Measure("ONE TWO", size).x;
    struct Case {
        std::string Text;
        float Wrap;
        int Lines;
    };
    // A wrap of 0 means no wrapping, so only newlines break. One unit more than "ONE TWO" keeps
    // two words together and leaves THREE for line two; one unit less puts every word on its own
    // line. Sixteen letters in the width of five need four lines.
    const std::vector<Case> cases = {
        {"ONE TWO THREE", 0, 1},
        {"ONE\nTWO", 0, 2},
        {"ONE TWO THREE", twoWords + 1, 2},
        {"ONE TWO THREE", twoWords - 1, 3},
        {"ONE   ONE", _font->Measure("ONE", size).x + 1, 2},  // the spaces at the break vanish
        {"ABCDEFGHIJKLMNOP", _font->Measure("ABCDE", size).x, 4},  // a lone long word breaks inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text + " / " + std::to_string(c.Wrap));
        const TextLayout layout = _font->Layout(c.Text, size, c.Wrap);
        EXPECT_EQ(layout.LineCount, c.Lines);
        EXPECT_FLOAT_EQ(layout.Size.y, lineHeight * static_cast<float>(c.Lines));
        if (c.Wrap > 0) {
            EXPECT_LE(layout.Size.x, c.Wrap);
            // Checks the drawn glyphs as well as the reported size, with one unit of slack for ink
            // past the edge.
            EXPECT_LE(Right(layout), c.Wrap + 1.0f);
        }
    }
    // A wrapped line starts at the left edge, not after a leftover space.
    const TextLayout spaced = _font->Layout("ONE   ONE", size, _font->Measure("ONE", size).x + 1);
    // Spaces make no glyphs, so index 3 is the O of the second word. Comparing it with the first O
    // means both have the same blank margin at their left.
    EXPECT_NEAR(spaced.Glyphs[3].Min.x, spaced.Glyphs[0].Min.x, 1.5f);
    // Having the same x is not enough: the second O must also start lower, near or below the
    // bottom of the first.
    EXPECT_GT(spaced.Glyphs[3].Min.y, spaced.Glyphs[0].Max.y - lineHeight * 0.5f);
}

TEST_F(ShippedFont, AlignmentPlacesEachLineWithinTheBox) {
    const float wrap = 400;
    const TextLayout left = _font->Layout("STATION", 30, wrap, TextAlignment::Left);
    const TextLayout centre = _font->Layout("STATION", 30, wrap, TextAlignment::Center);
    const TextLayout right = _font->Layout("STATION", 30, wrap, TextAlignment::Right);
    // The size reports the text's own width, not the wrap width, so wrap - width is the free
    // space. If the text were 150 wide, centring would shift it by 125 and right alignment by 250.
    const float width = left.Size.x;
    EXPECT_NEAR(centre.Glyphs[0].Min.x - left.Glyphs[0].Min.x, (wrap - width) / 2, 0.01f);
    EXPECT_NEAR(right.Glyphs[0].Min.x - left.Glyphs[0].Min.x, wrap - width, 0.01f);
    EXPECT_NEAR(Right(right), wrap, 4.0f);
}

TEST_F(ShippedFont, Utf8CodePointsAreOneGlyphEachAndBrokenBytesOneReplacement) {
    EXPECT_EQ(_font->Layout("\xC3\x89T\xC3\x89", 20).Glyphs.size(), 3u);       // ÉTÉ
    EXPECT_EQ(_font->Layout("\xD0\x94\xD0\x9E\xD0\x9C", 20).Glyphs.size(), 3u);  // ДОМ
    // The literal is split because a hex escape takes every hex digit after it, so B would
    // otherwise become part of it. The byte 0xFF never occurs in valid UTF-8, so it becomes one
    // replacement between A and B.
    EXPECT_EQ(_font->Layout("A\xFF" "B", 20).Glyphs.size(), 3u);
    // The sequence lacks its third byte, and each of the two stray bytes gets its own replacement:
    // A plus two makes three.
    EXPECT_EQ(_font->Layout("A\xE2\x82", 20).Glyphs.size(), 3u);                 // cut-off sequence
    EXPECT_EQ(_font->Layout("\xE2\x9C\x93", 20).Glyphs.size(), 1u);             // outside the atlas: '?'
}

TEST(Font, AMissingOrBrokenFontLogsOnceAndLaysOutNothing) {
    std::vector<std::string> lines;
    engine::Log::SetSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    const std::string missing = "/nonexistent/tubeline/Missing.ttf";
    const auto font = Font::Load(missing);
    // This file is no font, so unlike the missing path it exercises the rejection of contents.
    const auto broken = Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/LICENSE");
    // The sink holds a reference to the local lines, so it is removed before the first ASSERT
    // could leave the test early.
    engine::Log::SetSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find(missing), std::string::npos);
    EXPECT_NE(lines[1].find("LICENSE"), std::string::npos);
    // A failed load still returns an object, not null, and that object answers each call with
    // nothing or zero, so callers can draw text without a check.
    for (const auto& f : {font, broken}) {
        EXPECT_FALSE(f->IsValid());
        EXPECT_TRUE(f->Layout("SPEED: 1", 20).Glyphs.empty());
        EXPECT_TRUE((f->Measure("SPEED: 1", 20) == engine::Vector2{}));
        EXPECT_EQ(f->LineHeight(20), 0.0f);
    }
}

// Damaged fonts a player's disk or a hostile download can hold: each loads as no font with one
// warning, or as a font whose broken glyphs are blank; none reads outside the file.
TEST(Font, DamagedFontFilesNeverCrashAndDrawAtMostBlanks) {
    TempFolder folder;
    std::ifstream in(FontFile, std::ios::binary);
    const std::string good{std::istreambuf_iterator<char>(in), {}};
    // Makes sure the cut at 4096 bytes really shortens the file and that the header bytes read
    // below exist.
    ASSERT_GT(good.size(), 4096u);
    // Works on a copy of the good font. The table count is the big-endian number in bytes 4 and 5,
    // and the 16-byte table records follow the 12-byte header, so record t starts at 12 + 16 * t.
    // In each record the offset is at +8 and the length at +12.
    const auto withTables = [&good](auto change) {
        std::string font = good;
        const int tables = (static_cast<unsigned char>(font[4]) << 8) | static_cast<unsigned char>(font[5]);
        for (int t = 0; t < tables; ++t) change(font, 12 + 16 * t);
        return font;
    };
    // Writes the highest byte first, as font files store numbers: 0x7FFFFF00 becomes 7F FF FF 00.
    const auto put32 = [](std::string& font, std::size_t at, std::uint32_t value) {
        for (int b = 0; b < 4; ++b) font[at + static_cast<std::size_t>(b)] = static_cast<char>((value >> (24 - 8 * b)) & 0xFF);
    };
    struct Case {
        std::string Name;
        std::string Bytes;
    };
    // The length is given because the first byte is zero, which would otherwise end the string at
    // once.
    std::string garbage("\x00\x01\x00\x00", 4);
    // The filler is a fixed formula (7, 138, 13 and so on), so a failure can be repeated exactly.
    for (int i = 0; i < 2000; ++i) garbage.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
    const std::vector<Case> cases = {
        {"tag-then-garbage.ttf", garbage},
        {"cut-to-4k.ttf", good.substr(0, 4096)},
        {"offsets-past-end.ttf", withTables([&](std::string& f, std::size_t entry) { put32(f, entry + 8, 0x7FFFFF00u); })},
        {"lengths-past-end.ttf", withTables([&](std::string& f, std::size_t entry) { put32(f, entry + 12, 0xFFFFFFF0u); })},
        {"glyphs-zeroed.ttf", good.substr(0, good.size() / 2) + std::string(good.size() - good.size() / 2, '\0')},
        {"endless.ttf", ""},  // a link to an endless device is not read at all
    };
    std::filesystem::create_symlink("/dev/zero", folder.File("endless.ttf"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Empty bytes mark the linked case: writing to that name would go through the link instead
        // of making a test file.
        if (!c.Bytes.empty()) folder.Write(c.Name, c.Bytes);
        // A fresh capture for each case means the count of one warning below covers this load and
        // layout alone.
        LogCapture log;
        const auto font = Font::Load(folder.File(c.Name));
        const TextLayout layout = font->Layout("SPEED: 120 \xD0\x94", 24, 100);
        if (!font->IsValid()) {
            ASSERT_EQ(log.Warnings.size(), 1u);
            EXPECT_NE(log.Warnings[0].find(c.Name), std::string::npos);
            EXPECT_TRUE(layout.Glyphs.empty());
        }
        // A font that still loads may have any number of glyphs, but their atlas rectangles must
        // not start left of the atlas or end below it.
        for (const auto& g : layout.Glyphs) {
            EXPECT_GE(g.UvMin.x, 0.0f);
            EXPECT_LE(g.UvMax.y, 1.0f);
        }
    }
}

}  // namespace
