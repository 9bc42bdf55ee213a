// The renderer's interface pass: labels laid out once while they are shown; pictures of one colour drawn
// as plain colour, and pieces gathered into few draws, without changing the picture.
#include <gtest/gtest.h>

#include "engine/Font.h"
#include "platform/sdl/GlRenderer.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

UiDrawCommand Label(const std::shared_ptr<const Font>& font, const std::string& text, Vector2 min) {
    UiDrawCommand command;
    command.Type = UiDrawCommand::Kind::Text;
    command.Label.Min = min;
    command.Label.Max = min + Vector2{200, 40};
    command.Label.Text = text;
    command.Label.TextFont = font;
    command.Label.PixelSize = 24.0f;
    return command;
}

TEST(RendererUiTest, LabelsAreLaidOutOnceWhileShownAndForgottenWhenGone) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});
    sdl::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());
    const std::shared_ptr<const Font> font = Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf");

    RenderFrame frame;
    frame.Ui = {Label(font, "500", {10, 10}), Label(font, "10", {10, 60}), Label(font, "500", {10, 110})};
    renderer.Draw(frame, 240, 160);
    EXPECT_EQ(renderer.CachedLayoutCount(), 2u) << "the same text at the same size is laid out once";
    renderer.Draw(frame, 240, 160);
    EXPECT_EQ(renderer.CachedLayoutCount(), 2u);

    frame.Ui[1].Label.Text = "11";
    renderer.Draw(frame, 240, 160);
    EXPECT_EQ(renderer.CachedLayoutCount(), 2u) << "the old text's layout goes with it";
    frame.Ui.resize(1);
    renderer.Draw(frame, 240, 160);
    EXPECT_EQ(renderer.CachedLayoutCount(), 1u);
}

UiDrawCommand Quad(Vector2 min, Vector2 max, Color tint, std::shared_ptr<const Sprite> image = nullptr,
                   Vector2 spriteUvMin = {0, 0}, Vector2 spriteUvMax = {1, 1}) {
    UiDrawCommand command;
    command.Quad.Min = min;
    command.Quad.Max = max;
    command.Quad.Tint = tint;
    command.Quad.Image = std::move(image);
    command.Quad.SpriteUvMin = spriteUvMin;
    command.Quad.SpriteUvMax = spriteUvMax;
    return command;
}

// Eight texels square: the left half red, the right half a ramp from black to white, column by column.
std::shared_ptr<const Sprite> RedAndRamp(TextureWrap wrap = TextureWrap::Clamp) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            const auto ramp = static_cast<std::uint8_t>((x - 4) * 80);
            rgba.insert(rgba.end(), x < 4 ? std::initializer_list<std::uint8_t>{255, 0, 0, 255}
                                          : std::initializer_list<std::uint8_t>{ramp, ramp, ramp, 255});
        }
    return std::make_shared<const Sprite>(std::make_shared<const Texture>(8, 8, std::move(rgba), wrap));
}

TEST(RendererUiTest, PartsOfOneColourShowAsThePictureWould) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});
    sdl::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());
    const auto sprite = RedAndRamp();
    RenderFrame frame;
    frame.Ui = {
        Quad({0, 0}, {180, 60}, Color::Black()),
        // The red columns, stretched and tinted half see-through over black.
        Quad({0, 0}, {60, 60}, {1, 1, 1, 0.5f}, sprite, {0.0f, 0.0f}, {0.25f, 1.0f}),
        // Red up to the middle, where filtering already reads the ramp: not one colour.
        Quad({60, 0}, {120, 60}, Color::White(), sprite, {0.25f, 0.0f}, {0.5f, 1.0f}),
        // The ramp.
        Quad({120, 0}, {180, 60}, Color::White(), sprite, {0.5f, 0.0f}, {1.0f, 1.0f}),
        // The red columns of a repeating texture: at its left edge filtering wraps round to the ramp's last column.
        Quad({180, 0}, {240, 60}, Color::White(), RedAndRamp(TextureWrap::Repeat), {0.0f, 0.0f}, {0.25f, 1.0f}),
    };
    const auto file = TempDir() / "flat-parts.png";
    ASSERT_TRUE(renderer.SaveScreenshot(frame, 240, 60, file.string()));
    const Image shot = ReadPng(file);
    for (const int x : {2, 30, 57}) EXPECT_LT(Distance(shot.At(x, 30), {0.5f, 0.0f, 0.0f}), 0.02f) << x;
    EXPECT_LT(Distance(shot.At(62, 30), {1.0f, 0.0f, 0.0f}), 0.02f);
    EXPECT_LT(shot.At(117, 30).r, 0.8f) << "the ramp's first, black column blends in at the middle";
    EXPECT_LT(shot.At(125, 30).r, 0.2f);
    EXPECT_GT(shot.At(175, 30).r, 0.8f) << "the ramp still climbs";
    EXPECT_GT(shot.At(180, 30).g, 0.2f) << "the wrapped-round grey shows at the left edge";
    EXPECT_LT(Distance(shot.At(225, 30), {1.0f, 0.0f, 0.0f}), 0.02f);
}

TEST(RendererUiTest, PiecesShareDrawsOnlyWhereTheOrderDoesNotShow) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});
    sdl::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());
    const std::shared_ptr<const Font> font = Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf");
    const auto sprite = RedAndRamp();
    const Color blue{0.1f, 0.2f, 0.9f};
    RenderFrame frame;
    // Three buttons side by side, each with its label: the buttons in one draw, the labels in another.
    for (int i = 0; i < 3; ++i) {
        const Vector2 at{10.0f + 220.0f * static_cast<float>(i), 10.0f};
        frame.Ui.push_back(Quad(at, at + Vector2{200, 40}, blue));
        frame.Ui.push_back(Label(font, "Go", at));
    }
    // The ramp, a blue square over it, the ramp again over that: the last must stay on top.
    frame.Ui.push_back(Quad({10, 100}, {90, 180}, Color::White(), sprite, {0.5f, 0.0f}, {1.0f, 1.0f}));
    frame.Ui.push_back(Quad({50, 100}, {130, 180}, blue));
    frame.Ui.push_back(Quad({70, 100}, {110, 180}, Color::White(), sprite, {0.5f, 0.0f}, {1.0f, 1.0f}));
    const auto file = TempDir() / "shared-draws.png";
    ASSERT_TRUE(renderer.SaveScreenshot(frame, 660, 200, file.string()));
    EXPECT_EQ(renderer.UiDrawsLastFrame(), 5u);
    const Image shot = ReadPng(file);
    EXPECT_GT(shot.At(105, 140).r, 0.6f) << "the second ramp covers the blue square";
    EXPECT_LT(Distance(shot.At(120, 140), blue), 0.02f);
    EXPECT_LT(Distance(shot.At(200, 30), blue), 0.02f);
}

}  // namespace
