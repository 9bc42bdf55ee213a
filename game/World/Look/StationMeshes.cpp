// Platforms, canopies, lamps and name boards, laid out in the platform's own level frame.
#include "World/Look/StationMeshes.h"

#include <algorithm>
#include <cmath>

#include "World/Look/LookPalette.h"
#include "engine/MeshBuilder.h"

using engine::Matrix4x4;
using engine::Mesh;
using engine::MeshBuilder;
using engine::Quaternion;
using engine::Vector3;

namespace {

constexpr float LetterHeight = 1.1f;   // world units for the layout's line
constexpr float BoardMargin = 0.5f;
constexpr float GantryHeight = 7.0f;   // the board's middle above the rails, clear of every train
constexpr float BoardThickness = 0.16f;

// The platform's level frame: along the track from start to end, up, and to the right of that.
struct PlatformFrame {
    Vector3 Middle;
    Vector3 Along;
    Vector3 Right;
    float Length;

    Vector3 At(float along, float right, float up) const { return Middle + Along * along + Right * right + Vector3::Up() * up; }
    // A rotation whose forward is `forward`, with world up.
    static Quaternion Facing(Vector3 forward) { return Quaternion::LookRotation(forward, Vector3::Up()); }
};

PlatformFrame FrameOf(Vector3 start, Vector3 end) {
    Vector3 along{end.x - start.x, 0.0f, end.z - start.z};
    const float length = along.Magnitude();
    along = length > 0.0f ? along / length : Vector3::Forward();
    return {(start + end) * 0.5f, along, Vector3::Cross(Vector3::Up(), along), length};
}

Matrix4x4 Place(Vector3 position, Quaternion rotation) { return Matrix4x4::TRS(position, rotation, Vector3::One()); }

// A board facing `towards`, its lettering on that side, centred at `middle`.
void AddBoard(Vector3 middle, Vector3 towards, const engine::TextLayout& name, bool bothSides, Mesh& painted,
              Mesh& lettering) {
    const float scale = name.Size.y > 0.0f ? LetterHeight / name.Size.y : 0.0f;
    const float width = name.Size.x * scale + 2.0f * BoardMargin;
    const float height = LetterHeight + 2.0f * BoardMargin * 0.6f;
    const Quaternion facing = PlatformFrame::Facing(towards);
    // The frame is thinner than the board, so only its rim shows and the letters on both faces sit clear of it.
    LookPalette::AddPainted(painted, MeshBuilder::Box({width + 0.2f, height + 0.2f, BoardThickness * 0.6f}), Swatch::SignFrame,
                            Place(middle, facing));
    LookPalette::AddPainted(painted, MeshBuilder::Box({width, height, BoardThickness}), Swatch::SignBoard, Place(middle, facing));
    const Mesh text = MeshBuilder::Text(name, scale);
    const float face = BoardThickness * 0.5f + 0.02f;
    // The text faces its local -z: turned to face the reader standing on the `towards` side.
    MeshBuilder::Append(lettering, text, Place(middle + towards * face, PlatformFrame::Facing(-towards)));
    if (bothSides) MeshBuilder::Append(lettering, text, Place(middle - towards * face, PlatformFrame::Facing(towards)));
}

}  // namespace

void StationMeshes::AddPlatforms(Vector3 start, Vector3 end, Mesh& painted) {
    const PlatformFrame f = FrameOf(start, end);
    const float bottom = -1.2f;  // down into the ground
    const float slabHeight = PlatformHeight - bottom;
    const Quaternion level = PlatformFrame::Facing(f.Along);
    for (const float side : {-1.0f, 1.0f}) {
        const float middle = side * (PlatformGap + PlatformWidth * 0.5f);
        LookPalette::AddPainted(painted, MeshBuilder::Box({PlatformWidth, slabHeight, f.Length}), Swatch::Concrete,
                                Place(f.At(0.0f, middle, bottom + slabHeight * 0.5f), level));
        LookPalette::AddPainted(painted, MeshBuilder::Box({0.35f, 0.03f, f.Length}), Swatch::PlatformEdge,
                                Place(f.At(0.0f, side * (PlatformGap + 0.3f), PlatformHeight + 0.015f), level));

        // A canopy over the middle half, on posts along the platform's back.
        const float canopyLength = std::max(4.0f, f.Length * 0.5f);
        const float back = side * (PlatformGap + PlatformWidth - 0.6f);
        LookPalette::AddPainted(painted, MeshBuilder::Box({PlatformWidth - 0.4f, 0.18f, canopyLength}), Swatch::Canopy,
                                Place(f.At(0.0f, middle, PlatformHeight + 3.6f), level));
        const int posts = std::max(2, static_cast<int>(canopyLength / 6.0f) + 1);
        for (int k = 0; k < posts; ++k) {
            const float along = -canopyLength * 0.5f + canopyLength * static_cast<float>(k) / static_cast<float>(posts - 1);
            LookPalette::AddPainted(painted, MeshBuilder::Cylinder(0.12f, 3.6f, 6), Swatch::Steel,
                                    Place(f.At(along * 0.95f, back, PlatformHeight + 1.8f), level));
        }
        // Lamps beyond the canopy, towards both ends.
        for (const float end : {-1.0f, 1.0f}) {
            const float along = end * (canopyLength * 0.5f + (f.Length * 0.5f - canopyLength * 0.5f) * 0.6f);
            LookPalette::AddPainted(painted, MeshBuilder::Cylinder(0.08f, 3.2f, 6), Swatch::Steel,
                                    Place(f.At(along, back, PlatformHeight + 1.6f), level));
            LookPalette::AddPainted(painted, MeshBuilder::Box({0.5f, 0.25f, 0.5f}), Swatch::Lamp,
                                    Place(f.At(along, back, PlatformHeight + 3.3f), level));
        }
    }
}

void StationMeshes::AddSigns(Vector3 start, Vector3 end, const engine::TextLayout& name, Mesh& painted, Mesh& lettering) {
    const PlatformFrame f = FrameOf(start, end);
    const Quaternion level = PlatformFrame::Facing(f.Along);
    // Boards at the back of each platform, facing the track, under the canopy's ends.
    for (const float side : {-1.0f, 1.0f}) {
        const float back = side * (PlatformGap + PlatformWidth - 0.3f);
        for (const float along : {-0.3f * f.Length, 0.3f * f.Length}) {
            AddBoard(f.At(along, back, PlatformHeight + 2.2f), f.Right * -side, name, false, painted, lettering);
            for (const float post : {-2.0f, 2.0f})
                LookPalette::AddPainted(painted, MeshBuilder::Box({0.12f, 2.2f, 0.12f}), Swatch::SignFrame,
                                        Place(f.At(along + post, back + side * 0.12f, PlatformHeight + 1.1f), level));
        }
    }
    // Gantries over the track at both ends, each board facing the train that comes in there.
    const float span = PlatformGap + PlatformWidth;
    for (const float endSide : {-1.0f, 1.0f}) {
        const float along = endSide * f.Length * 0.5f;
        AddBoard(f.At(along, 0.0f, GantryHeight), f.Along * endSide, name, true, painted, lettering);
        LookPalette::AddPainted(painted, MeshBuilder::Box({2.0f * span, 0.3f, 0.3f}), Swatch::SignFrame,
                                Place(f.At(along, 0.0f, GantryHeight + 1.1f), level));
        for (const float side : {-1.0f, 1.0f}) {
            const float height = GantryHeight + 1.1f - PlatformHeight;
            LookPalette::AddPainted(painted, MeshBuilder::Box({0.3f, height, 0.3f}), Swatch::SignFrame,
                                    Place(f.At(along, side * (span - 0.3f), PlatformHeight + height * 0.5f), level));
        }
    }
}
