// The interface's painted art: shapes cover what they should, every icon is a distinct picture.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "UI/Kit/KitArt.h"
#include "UI/Kit/ShapePainter.h"
#include "engine/Texture.h"

namespace {

using engine::Color;
using engine::Vector2;

// Pixels are sampled at their centres, so At(16, 16) stands for the point (16.5, 16.5). Coverage
// follows the signed distance to the edge, which is negative inside the shape.
TEST(ShapePainter, EdgesAreSmoothedOverOnePixelAndErasingCutsOut) {
    ShapePainter painter(32, 32);
    painter.Fill([](Vector2 p) { return Shapes::Circle(p, {16, 16}, 8); }, Color(1, 0, 0));
    EXPECT_FLOAT_EQ(painter.At(16, 16).a, 1.0f);
    EXPECT_FLOAT_EQ(painter.At(2, 2).a, 0.0f);
    const float edge = painter.At(23, 15).a;  // pixel centre 23.5 is 7.5..7.6 from the centre
    EXPECT_GT(edge, 0.4f);
    EXPECT_LT(edge, 1.0f);
    EXPECT_EQ(painter.At(2, 2).r, 1.0f) << "transparent pixels keep the base colour: no dark fringe";

    // Erasing a circle of radius 3 from one of radius 8 leaves a ring. Pixel (16, 21) lies about
    // 5.5 from the centre, well clear of both edges, so it keeps full alpha.
    painter.Erase([](Vector2 p) { return Shapes::Circle(p, {16, 16}, 3); });
    EXPECT_FLOAT_EQ(painter.At(16, 16).a, 0.0f);
    EXPECT_FLOAT_EQ(painter.At(16, 21).a, 1.0f);
}

TEST(ShapePainter, DistancesAreSignedAndExactForTheBasicShapes) {
    const std::vector<Vector2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    EXPECT_FLOAT_EQ(Shapes::Polygon({5, 5}, square), -5.0f);
    // The nearest point of the square is its corner (10, 10), 3 and 4 away, which makes 5.
    EXPECT_FLOAT_EQ(Shapes::Polygon({13, 14}, square), 5.0f);
    EXPECT_FLOAT_EQ(Shapes::RoundedBox({5, 5}, {5, 5}, {5, 5}, 2), -5.0f);
    // The corner is an arc of radius 2 around (8, 8). The point is 3 away from that on both axes,
    // so the distance is the root of 18, less 2.
    EXPECT_NEAR(Shapes::RoundedBox({11, 11}, {5, 5}, {5, 5}, 2), std::sqrt(18.0f) - 2.0f, 1e-5f);
    // The last argument is the full thickness: a point 3 from the line is 3 - 1 = 2 from the edge.
    // The ring below works the same way: 10 - 8 - 1 = 1.
    EXPECT_FLOAT_EQ(Shapes::Segment({5, 3}, {0, 0}, {10, 0}, 2), 2.0f);
    EXPECT_FLOAT_EQ(Shapes::Ring({10, 0}, {0, 0}, 8, 2), 1.0f);
}

TEST(KitArt, EveryIconIsADistinctPictureWithRoomAroundIt) {
    std::set<std::vector<std::uint8_t>> seen;
    // The loop relies on the icons being numbered from 0 without gaps and on Restart being the
    // last. An icon added after Restart would not be checked.
    for (int i = 0; i <= static_cast<int>(UiIcon::Restart); ++i) {
        SCOPED_TRACE(i);
        const auto& sprite = KitArt::IconSprite(static_cast<UiIcon>(i));
        ASSERT_NE(sprite, nullptr);
        const engine::Texture& texture = *sprite->SourceTexture();
        // The icon is one region of a larger texture, so its UV corner is scaled by the texture's
        // size to find its first pixel.
        const int x0 = static_cast<int>(sprite->UvMin().x * static_cast<float>(texture.Width()));
        const int y0 = static_cast<int>(sprite->UvMin().y * static_cast<float>(texture.Height()));
        // The width serves for both directions, so icons are taken to be square.
        const int size = static_cast<int>(sprite->PixelSize().x);
        std::vector<std::uint8_t> alpha;
        int covered = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const float a = texture.PixelAt(x0 + x, y0 + y).a;
                // Only alpha goes into the comparison, so two icons with the same outline and
                // different colours count as the same picture.
                alpha.push_back(static_cast<std::uint8_t>(a * 255.0f));
                covered += a > 0.5f ? 1 : 0;
            }
        // For an icon 48 pixels wide, more than 192 and fewer than 1728 of its 2304 pixels must be
        // covered.
        EXPECT_GT(covered, size * size / 12) << "a picture, not an empty square";
        EXPECT_LT(covered, size * size * 3 / 4) << "not a filled square";
        for (int k = 0; k < size; ++k) {
            EXPECT_LT(texture.PixelAt(x0 + k, y0).a, 0.5f) << "the top row stays clear";
            EXPECT_LT(texture.PixelAt(x0 + k, y0 + size - 1).a, 0.5f) << "the bottom row stays clear";
            EXPECT_LT(texture.PixelAt(x0, y0 + k).a, 0.5f) << "the left column stays clear";
            EXPECT_LT(texture.PixelAt(x0 + size - 1, y0 + k).a, 0.5f) << "the right column stays clear";
        }
        EXPECT_TRUE(seen.insert(alpha).second) << "the same picture as another icon";
    }
}

// The texture is compared by pointer, so the pieces must come from the same object and not from
// equal copies. An icon is checked at the end, since icons are drawn among the panels.
TEST(KitArt, SlicedPiecesHaveBordersAndShareOneTexture) {
    const auto& texture = KitArt::Panel()->SourceTexture();
    for (const auto* piece : {&KitArt::Panel(), &KitArt::TitleBar(), &KitArt::Button(), &KitArt::ButtonPressed(),
                              &KitArt::Pill(), &KitArt::Shadow()}) {
        EXPECT_TRUE((*piece)->HasBorder());
        EXPECT_EQ((*piece)->SourceTexture(), texture) << "one texture, so a screen's pieces draw together";
    }
    EXPECT_EQ(KitArt::IconSprite(UiIcon::Gold)->SourceTexture(), texture);
}

}  // namespace
