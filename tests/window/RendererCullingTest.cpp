// The renderer draws only what its camera can see, and nothing that shows is left out.
#include <gtest/gtest.h>

#include "engine/MeshBuilder.h"
#include "platform/sdl/GlRenderer.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

TEST(RendererCullingTest, ItemsOutsideTheViewAreNotDrawnAndThoseReachingIntoItAre) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});  // its context is current from here on
    sdl::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());

    auto box = std::make_shared<const Mesh>(MeshBuilder::Box({1, 1, 1}));
    auto red = std::make_shared<Material>();
    red->Color = {0.9f, 0.1f, 0.1f};
    RenderFrame frame;
    frame.Camera = StraightCamera({}, 60.0f, 64.0f / 48.0f);  // looks along +z, 0.1 to 500
    const auto place = [&](Matrix4x4 m) { frame.Items.push_back({box, red, m}); };
    place(Translation({0, 0, 5}));                               // ahead: drawn
    place(Translation({0, 0, -5}));                              // behind
    place(Translation({40, 0, 5}));                              // far to the right of the view
    place(Translation({0, 0, 600}));                             // beyond the far plane
    place(ScaleAndTranslation({20, 1, 20}, {0, -2, -5}));       // centred behind, reaching in front: drawn
    place(ScaleAndTranslation({1, 1, 1}, {3.3f, 0, 5}));         // its edge inside the view's edge: drawn
    renderer.Draw(frame, 64, 48);
    EXPECT_EQ(renderer.DrawnLastFrame(), 3u);
    EXPECT_EQ(renderer.CulledLastFrame(), 3u);

    // Turned a quarter about y, to look along +x, the box beside the camera comes into view.
    frame.Items = {{box, red, Translation({40, 0, 5})}};
    frame.Camera->View = Matrix4x4::Inverse(Matrix4x4::TRS({}, Quaternion::Euler(0, 90, 0), {1, 1, 1}));
    renderer.Draw(frame, 64, 48);
    EXPECT_EQ(renderer.DrawnLastFrame(), 1u);
    EXPECT_EQ(renderer.CulledLastFrame(), 0u);
}

TEST(RendererCullingTest, WorldBoxHoldsTheTurnedAndScaledMesh) {
    // A unit box turned 45 degrees about y reaches sqrt(2)/2 along x and z.
    const Matrix4x4 turned = Matrix4x4::TRS({}, Quaternion::Euler(0, 45, 0), {1, 1, 1});
    const sdl::WorldBox box = sdl::WorldBox::Of({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, turned);
    EXPECT_NEAR(box.Half.x, 0.70710678f, 1e-5f);
    EXPECT_NEAR(box.Half.z, 0.70710678f, 1e-5f);
    EXPECT_NEAR(box.Half.y, 0.5f, 1e-6f);
    const sdl::WorldBox moved = sdl::WorldBox::Of({0, 0, 0}, {2, 2, 2}, ScaleAndTranslation({3, 1, 1}, {10, 0, 0}));
    EXPECT_NEAR(moved.Centre.x, 13.0f, 1e-5f);
    EXPECT_NEAR(moved.Half.x, 3.0f, 1e-5f);
}

}  // namespace
