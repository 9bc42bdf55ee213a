// Light and fog worked out at the corners of faces (as on a software renderer) look as when worked
// out at every pixel, on the flat faces the world is made of.
#include <gtest/gtest.h>

#include "engine/MeshBuilder.h"
#include "platform/sdl/GlRenderer.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

// Renders the same scene with light worked out at each pixel (mode 0) and at the corners (mode 1),
// then judges the pictures read back from PNG files. The mode is a constructor argument, so each
// pass builds its own renderer. One test compares the two pictures byte by byte; the other checks
// each picture for the expected colours at chosen pixels.
TEST(RendererLightingTest, CornerLightMatchesPixelLightOnFlatFaces) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});
    auto box = std::make_shared<const Mesh>(MeshBuilder::Box({2, 2, 2}));
    auto green = std::make_shared<Material>();
    green->Color = {0.2f, 0.8f, 0.3f};
    RenderFrame frame;
    frame.Camera = StraightCamera({0, 0, -6}, 60.0f, 96.0f / 64.0f);
    frame.Light.Direction = Vector3{0.4f, -0.6f, 0.7f}.Normalized();
    frame.Settings.Fog = true;
    frame.Settings.FogDensity = 0.05f;
    frame.Items = {{box, green, Matrix4x4::TRS({0, 0, 0}, Quaternion::Euler(20, 35, 0), {1, 1, 1})}};

    std::vector<std::uint8_t> pictures[2];
    for (int mode = 0; mode < 2; ++mode) {
        sdl::GlRenderer renderer(0, mode == 1);
        ASSERT_TRUE(renderer.Ready());
        // Were both passes lit the same way, the pictures would match and the comparison would
        // prove nothing.
        EXPECT_EQ(renderer.VertexLighting(), mode == 1);
        const auto file = TempDir() / ("lighting-" + std::to_string(mode) + ".png");
        ASSERT_TRUE(renderer.SaveScreenshot(frame, 96, 64, file.string()));
        const Image shot = ReadPng(file);
        const Color middle = shot.At(48, 32);
        EXPECT_GT(middle.g, middle.r + 0.2f) << "the green box fills the middle";
        pictures[mode] = shot.Rgba;
    }
    // The loop below indexes both pictures by the first one's size, so unequal sizes must stop the
    // test here.
    ASSERT_EQ(pictures[0].size(), pictures[1].size());
    int differing = 0;
    for (std::size_t i = 0; i < pictures[0].size(); ++i)
        differing += std::abs(int(pictures[0][i]) - int(pictures[1][i])) > 6 ? 1 : 0;
    // At four bytes a pixel, 96 x 64 gives 24576 bytes; divided by 200 that is 122, so at most 121
    // bytes may differ by more than 6.
    EXPECT_LT(differing, static_cast<int>(pictures[0].size() / 200)) << "beyond a few edge pixels";
}

TEST(RendererLightingTest, VertexColoursTintTheSurfaceInBothLightModes) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});
    // Red on the left half of the box, blue on the right, seen face on.
    Mesh painted = MeshBuilder::Box({2, 2, 2});
    // One colour is added for each vertex, in vertex order. Colours blend between corners, so the
    // checks below ask for a lead of 0.3 rather than pure red or blue.
    for (const Vector3& v : painted.Vertices) painted.Colors.push_back(v.x < 0.0f ? Color{1, 0, 0} : Color{0, 0, 1});
    auto box = std::make_shared<const Mesh>(std::move(painted));
    auto plain = std::make_shared<Material>();
    auto pictured = std::make_shared<Material>();
    // One opaque white texel leaves the tint unchanged, so the textured material must pass the
    // same checks as the plain one.
    pictured->MainTexture = std::make_shared<const Texture>(1, 1, std::vector<std::uint8_t>{255, 255, 255, 255});
    RenderFrame frame;
    frame.Camera = StraightCamera({0, 0, -3}, 60.0f, 96.0f / 64.0f);
    frame.Light.Direction = {0, 0, 1};
    for (const auto& material : {plain, pictured}) {
        frame.Items = {{box, material, Matrix4x4::Identity()}};
        for (int mode = 0; mode < 2; ++mode) {
            sdl::GlRenderer renderer(0, mode == 1);
            ASSERT_TRUE(renderer.Ready());
            // The name carries only the mode, so the textured pass overwrites the plain pass's
            // files; each is read before that happens.
            const auto file = TempDir() / ("vertex-colours-" + std::to_string(mode) + ".png");
            ASSERT_TRUE(renderer.SaveScreenshot(frame, 96, 64, file.string()));
            const Image shot = ReadPng(file);
            // Both columns lie 12 pixels from the middle of the 96 pixel width, one on each side
            // of the colour change.
            const Color left = shot.At(36, 32), right = shot.At(60, 32);
            const std::string what = std::string(material->MainTexture ? "textured" : "plain") + ", mode " + std::to_string(mode);
            EXPECT_GT(left.r, left.b + 0.3f) << what;
            EXPECT_GT(right.b, right.r + 0.3f) << what;
        }
    }
}

}  // namespace
