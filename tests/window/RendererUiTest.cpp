// The renderer's interface pass: labels laid out once while they are shown, drawn the same either way.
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

}  // namespace
