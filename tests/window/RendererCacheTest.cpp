// The renderer's GPU caches follow the meshes and textures they were made from.
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/MeshBuilder.h"
#include "platform/sdl/GlRenderer.h"
#include "window/WindowTestSupport.h"

using namespace engine;
using namespace windowtest;

namespace {

// Draws small frames of shared meshes and materials, then reads the renderer's cache counts to see
// what each frame left behind. The tests hold the owning pointers themselves and drop them between
// draws. A frame built here is a temporary that dies once Draw returns, so it keeps no mesh or
// material alive. Each count is read only after a further Draw.
RenderFrame FrameWith(std::vector<RenderItem> items) {
    RenderFrame frame;
    frame.Camera = StraightCamera({}, 60.0f, 4.0f / 3.0f);
    frame.Items = std::move(items);
    return frame;
}

TEST(RendererCacheTest, FreedMeshesAndTexturesLoseTheirBuffers) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});  // its context is current from here on
    sdl::GlRenderer renderer;
    ASSERT_TRUE(renderer.Ready());

    auto material = std::make_shared<Material>();
    material->MainTexture = Texture::Solid({1.0f, 0.0f, 0.0f});
    auto boxA = std::make_shared<const Mesh>(MeshBuilder::Box({1, 1, 1}));
    auto boxB = std::make_shared<const Mesh>(MeshBuilder::Box({2, 1, 1}));
    const Matrix4x4 ahead = Translation({0, 0, 5});

    // Three items but two meshes and one texture: boxA appears twice and must share one entry.
    renderer.Draw(FrameWith({{boxA, material, ahead}, {boxB, material, ahead}, {boxA, material, ahead}}), 64, 48);
    EXPECT_EQ(renderer.CachedMeshCount(), 2u);
    EXPECT_EQ(renderer.CachedTextureCount(), 1u);

    // Still held elsewhere: kept even when a frame does not draw it.
    renderer.Draw(FrameWith({{boxA, material, ahead}}), 64, 48);
    EXPECT_EQ(renderer.CachedMeshCount(), 2u);

    // The last reference the test holds to this mesh; the next Draw must drop its entry, taking
    // the count from 2 to 1.
    boxB.reset();
    renderer.Draw(FrameWith({{boxA, material, ahead}}), 64, 48);
    EXPECT_EQ(renderer.CachedMeshCount(), 1u);

    // The test reaches the texture only through the material, so this lets go of both.
    material.reset();
    boxA.reset();
    renderer.Draw(FrameWith({}), 64, 48);
    EXPECT_EQ(renderer.CachedMeshCount(), 0u);
    EXPECT_EQ(renderer.CachedTextureCount(), 0u);
}

TEST(RendererCacheTest, BrokenMeshesAreSkippedNotDrawn) {
    if (!SharedWindow()) GTEST_SKIP() << "no display";
    SharedWindow()->Present({});
    sdl::GlRenderer renderer;
    auto broken = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    broken->Indices.back() = 1000000;  // past the vertices
    auto noNormals = std::make_shared<Mesh>(MeshBuilder::Box({1, 1, 1}));
    noNormals->Normals.clear();
    // Three is fewer than the box's vertices, so both attributes fall short, yet this mesh must
    // add no warning.
    noNormals->Uvs.resize(3);
    int warnings = 0;
    Log::SetSink([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning ? 1 : 0; });
    const Matrix4x4 ahead = Translation({0, 0, 5});
    for (int i = 0; i < 3; ++i)
        renderer.Draw(FrameWith({{broken, nullptr, ahead}, {noNormals, nullptr, ahead}, {nullptr, nullptr, ahead}}),
                      64, 48);
    // The sink writes to a local by reference, so it has to be replaced before the test returns.
    Log::SetSink({});
    EXPECT_EQ(warnings, 1) << "one line for the broken mesh, not one per frame";
    // The broken mesh holds an entry too, beside the one without normals; the null mesh adds none.
    EXPECT_EQ(renderer.CachedMeshCount(), 2u);
}

}  // namespace
