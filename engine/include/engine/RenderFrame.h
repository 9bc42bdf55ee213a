// One frame's drawing, flattened from the scenes: what the window backend draws and nothing more.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Material.h"
#include "engine/Matrix4x4.h"
#include "engine/Mesh.h"
#include "engine/RenderSettings.h"
#include "engine/Sprite.h"

namespace engine {

struct RenderCamera {
    Matrix4x4 View;        // world to camera (left-handed, camera looks along +z)
    Matrix4x4 Projection;  // camera to clip space, depth -1..1
    Vector3 Position;      // in world space, for fog and sorting
    Color ClearColor{0.2f, 0.3f, 0.45f};
    // The part of the screen drawn into, in 0..1 of its size from the bottom-left.
    Vector2 ViewportMin{0.0f, 0.0f};
    Vector2 ViewportMax{1.0f, 1.0f};
};

struct RenderLight {
    Vector3 Direction{0.3f, -1.0f, 0.5f};  // the way the light travels, unit length
    Color LightColor = Color::White();
    float Intensity = 1.0f;
};

// A mesh placed in the world. Meshes and materials are shared and outlive the frame.
struct RenderItem {
    std::shared_ptr<const Mesh> MeshData;
    std::shared_ptr<const Material> SurfaceMaterial;
    Matrix4x4 LocalToWorld;
};

// A 2D quad in screen pixels (origin bottom-left, y up), drawn in list order after the 3D world.
// With a sprite the quad shows its rectangle tinted by Tint; without one, a plain Tint rectangle.
struct UiQuad {
    Vector2 Min;
    Vector2 Max;
    std::shared_ptr<const Sprite> Image;
    // The part of the sprite shown, in 0..1 of its rectangle from its top-left corner (a sliced
    // image is nine quads, each showing one part of the same sprite).
    Vector2 SpriteUvMin{0.0f, 0.0f};
    Vector2 SpriteUvMax{1.0f, 1.0f};
    Color Tint = Color::White();
    // Horizontal fill from the left, 0..1 (images with a fill amount); 1 draws the whole quad.
    float FillAmount = 1.0f;
    // Rectangle outside of which nothing of this quad is drawn (masks, scroll views).
    std::optional<std::pair<Vector2, Vector2>> Clip;
};

// A run of text laid out in the box [Min, Max] (screen pixels, origin bottom-left).
struct UiText {
    Vector2 Min;
    Vector2 Max;
    std::string Text;
    std::shared_ptr<const Font> TextFont;
    float PixelSize = 24.0f;
    Color TextColor = Color::White();
    TextAlignment Alignment = TextAlignment::Left;
    bool VerticalCenter = true;  // centre the lines in the box; otherwise start at its top
    bool Wrap = false;
    std::optional<std::pair<Vector2, Vector2>> Clip;
};

struct UiDrawCommand {
    enum class Kind { Quad, Text } Type = Kind::Quad;
    UiQuad Quad;
    UiText Label;
};

struct RenderFrame {
    std::optional<RenderCamera> Camera;  // none: only the clear colour and the UI
    RenderLight Light;
    RenderSettings Settings;
    std::vector<RenderItem> Items;
    std::vector<UiDrawCommand> Ui;  // drawn last, in order, over the world
};

}  // namespace engine
