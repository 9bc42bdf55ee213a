// Drawing an icon: the locomotive's meshes projected straight (no perspective) onto a canvas four times the
// icon's size, opaque faces with a depth buffer, windows blended over them, dark lines where the depth jumps
// and round the silhouette, then every 4 x 4 samples averaged into one pixel.
#include "Trains/TrainIcon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "Trains/CarriageMeshes.h"

namespace {

using engine::Color;
using engine::Vector3;

constexpr int Samples = 4;  // per pixel and axis
constexpr int CanvasWidth = TrainIcon::Width * Samples;
constexpr int CanvasHeight = TrainIcon::Height * Samples;
constexpr int OutlineRadius = 2 * Samples;           // the silhouette's outline, in samples
constexpr float Margin = 3.0f * Samples;             // room left round the train for its outline
constexpr float DepthJump = 0.35f;                   // world units between surfaces that earn a line
constexpr Color OutlineColour{0.09f, 0.09f, 0.11f};  // round the silhouette
constexpr float LineShade = 0.35f;                   // inner lines darken the surface behind them

// The view from the front right, 35 degrees round and 20 above: right, up and the direction looked along. Plain constants, so no
// library's sine can move a pixel.
constexpr Vector3 ViewRight{0.8191520f, 0.0f, 0.5735765f};
constexpr Vector3 ViewUp{-0.1961747f, 0.9396926f, 0.2801665f};
constexpr Vector3 ViewForward{-0.5389855f, -0.3420201f, 0.7697511f};
constexpr Vector3 TowardsLight{0.3448820f, 0.8375705f, -0.4237122f};  // unit length

struct Corner {
    float X = 0.0f;  // in samples, from the left
    float Y = 0.0f;  // in samples, from the top
    float Depth = 0.0f;
    Vector3 Normal;
};

struct Triangle {
    Corner Corners[3];
    Color Colour;
};

struct Canvas {
    std::vector<float> Depth = std::vector<float>(CanvasWidth * CanvasHeight, std::numeric_limits<float>::infinity());
    std::vector<Color> Premultiplied = std::vector<Color>(CanvasWidth * CanvasHeight, Color::Clear());
};

Vector3 Unit(Vector3 v) {
    const float length = v.Magnitude();
    return length > 0.0f ? v / length : Vector3::Up();
}

Color Lit(Color colour, Vector3 normal) {
    const float light = 0.45f + 0.65f * std::max(0.0f, Vector3::Dot(normal, TowardsLight));
    return {std::min(1.0f, colour.r * light), std::min(1.0f, colour.g * light), std::min(1.0f, colour.b * light), colour.a};
}

float Edge(const Corner& a, const Corner& b, float x, float y) { return (b.X - a.X) * (y - a.Y) - (b.Y - a.Y) * (x - a.X); }

// Calls paint(index, depth, normal) for every sample whose centre the triangle covers.
template <class Paint>
void Rasterise(const Triangle& t, Paint&& paint) {
    const Corner& a = t.Corners[0];
    const Corner& b = t.Corners[1];
    const Corner& c = t.Corners[2];
    const float area = Edge(a, b, c.X, c.Y);
    if (std::fabs(area) < 1e-6f) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.X, b.X, c.X}))));
    const int x1 = std::min(CanvasWidth - 1, static_cast<int>(std::ceil(std::max({a.X, b.X, c.X}))));
    const int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.Y, b.Y, c.Y}))));
    const int y1 = std::min(CanvasHeight - 1, static_cast<int>(std::ceil(std::max({a.Y, b.Y, c.Y}))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            const float wa = Edge(b, c, px, py) / area, wb = Edge(c, a, px, py) / area, wc = Edge(a, b, px, py) / area;
            if (wa < 0.0f || wb < 0.0f || wc < 0.0f) continue;
            const float depth = wa * a.Depth + wb * b.Depth + wc * c.Depth;
            paint(y * CanvasWidth + x, depth, Unit(a.Normal * wa + b.Normal * wb + c.Normal * wc));
        }
    }
}

// The faces that turn towards the viewer, projected and fitted into the canvas.
struct Scene {
    std::vector<Triangle> Opaque;
    std::vector<Triangle> SeeThrough;
};

Scene Project(const TrainLookConfig& look) {
    struct Placed {
        const engine::Mesh* Mesh;
        Vector3 Offset;
        Color Colour;
    };
    const CarriageMeshes meshes = CarriageMeshes::Build(look.Locomotive);
    std::vector<Placed> placed;
    for (const auto* part : {&meshes.Body, &meshes.Glass})
        for (const CarriageMeshes::Piece& piece : *part)
            placed.push_back({&piece.Mesh, Vector3::Zero(), look.Materials[static_cast<std::size_t>(piece.Material)].Colour});
    for (const CarriageMeshes::Piece& piece : meshes.Screw)
        placed.push_back({&piece.Mesh, look.Locomotive.Propeller.At, look.Materials[static_cast<std::size_t>(piece.Material)].Colour});

    // Fit the projection of every vertex into the canvas, keeping its proportions.
    float left = std::numeric_limits<float>::max(), right = -left, bottom = left, top = -left;
    for (const Placed& p : placed)
        for (const Vector3& v : p.Mesh->Vertices) {
            const float x = Vector3::Dot(v + p.Offset, ViewRight), y = Vector3::Dot(v + p.Offset, ViewUp);
            left = std::min(left, x), right = std::max(right, x), bottom = std::min(bottom, y), top = std::max(top, y);
        }
    // A look flat to the viewer still gets a finite scale.
    const float scale = std::min((CanvasWidth - 2.0f * Margin) / std::max(right - left, 1e-3f),
                                 (CanvasHeight - 2.0f * Margin) / std::max(top - bottom, 1e-3f));
    const float centreX = (left + right) * 0.5f, centreY = (bottom + top) * 0.5f;

    Scene scene;
    for (const Placed& p : placed) {
        const engine::Mesh& mesh = *p.Mesh;
        for (std::size_t i = 0; i + 2 < mesh.Indices.size(); i += 3) {
            const Vector3 a = mesh.Vertices[mesh.Indices[i]], b = mesh.Vertices[mesh.Indices[i + 1]],
                          c = mesh.Vertices[mesh.Indices[i + 2]];
            if (Vector3::Dot(Vector3::Cross(b - a, c - a), ViewForward) >= 0.0f) continue;
            Triangle t;
            t.Colour = p.Colour;
            for (int k = 0; k < 3; ++k) {
                const std::uint32_t index = mesh.Indices[i + static_cast<std::size_t>(k)];
                const Vector3 v = mesh.Vertices[index] + p.Offset;
                t.Corners[k] = {(Vector3::Dot(v, ViewRight) - centreX) * scale + CanvasWidth * 0.5f,
                                CanvasHeight * 0.5f - (Vector3::Dot(v, ViewUp) - centreY) * scale, Vector3::Dot(v, ViewForward),
                                mesh.Normals[index]};
            }
            (p.Colour.a < 1.0f ? scene.SeeThrough : scene.Opaque).push_back(t);
        }
    }
    return scene;
}

void Paint(const Scene& scene, Canvas& canvas) {
    for (const Triangle& t : scene.Opaque) {
        Rasterise(t, [&](int i, float depth, Vector3 normal) {
            if (depth >= canvas.Depth[i]) return;
            canvas.Depth[i] = depth;
            canvas.Premultiplied[i] = Lit(t.Colour, normal);
            canvas.Premultiplied[i].a = 1.0f;
        });
    }
    // Windows over what stands behind them, far ones first.
    std::vector<const Triangle*> seeThrough;
    for (const Triangle& t : scene.SeeThrough) seeThrough.push_back(&t);
    const auto depthOf = [](const Triangle* t) { return t->Corners[0].Depth + t->Corners[1].Depth + t->Corners[2].Depth; };
    std::stable_sort(seeThrough.begin(), seeThrough.end(), [&](const Triangle* a, const Triangle* b) { return depthOf(a) > depthOf(b); });
    for (const Triangle* t : seeThrough) {
        Rasterise(*t, [&](int i, float depth, Vector3 normal) {
            if (depth >= canvas.Depth[i]) return;
            const Color lit = Lit(t->Colour, normal);
            const float a = t->Colour.a;
            Color& under = canvas.Premultiplied[i];
            under = {lit.r * a + under.r * (1.0f - a), lit.g * a + under.g * (1.0f - a), lit.b * a + under.b * (1.0f - a),
                     a + under.a * (1.0f - a)};
        });
    }
}

// Darkens the farther side of every jump in depth between neighbouring samples.
void DrawInnerLines(Canvas& canvas) {
    std::vector<bool> line(canvas.Depth.size(), false);
    for (int y = 0; y < CanvasHeight; ++y)
        for (int x = 0; x < CanvasWidth; ++x) {
            const int i = y * CanvasWidth + x;
            if (!std::isfinite(canvas.Depth[i])) continue;
            for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{-1, 0}, std::pair{0, 1}, std::pair{0, -1}}) {
                const int nx = x + dx, ny = y + dy;
                if (nx < 0 || ny < 0 || nx >= CanvasWidth || ny >= CanvasHeight) continue;
                const float other = canvas.Depth[ny * CanvasWidth + nx];
                if (std::isfinite(other) && canvas.Depth[i] - other > DepthJump) line[i] = true;
            }
        }
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i]) {
            Color& c = canvas.Premultiplied[i];
            c = {c.r * LineShade, c.g * LineShade, c.b * LineShade, c.a};
        }
}

// Fills every empty sample within OutlineRadius of the train with the outline colour: first the distance
// along each row to the nearest covered sample, then the nearest over the rows around.
void DrawOutline(Canvas& canvas) {
    constexpr int Far = OutlineRadius + 1;
    std::vector<int> across(canvas.Depth.size(), Far);
    for (int y = 0; y < CanvasHeight; ++y) {
        int run = Far;
        for (int x = 0; x < CanvasWidth; ++x) {
            run = canvas.Premultiplied[y * CanvasWidth + x].a > 0.0f ? 0 : std::min(Far, run + 1);
            across[y * CanvasWidth + x] = run;
        }
        run = Far;
        for (int x = CanvasWidth - 1; x >= 0; --x) {
            run = canvas.Premultiplied[y * CanvasWidth + x].a > 0.0f ? 0 : std::min(Far, run + 1);
            across[y * CanvasWidth + x] = std::min(across[y * CanvasWidth + x], run);
        }
    }
    for (int y = 0; y < CanvasHeight; ++y)
        for (int x = 0; x < CanvasWidth; ++x) {
            Color& c = canvas.Premultiplied[y * CanvasWidth + x];
            if (c.a > 0.0f) continue;
            bool near = false;
            for (int dy = -OutlineRadius; dy <= OutlineRadius && !near; ++dy) {
                const int ny = y + dy;
                if (ny < 0 || ny >= CanvasHeight) continue;
                const int d = across[ny * CanvasWidth + x];
                near = d * d + dy * dy <= OutlineRadius * OutlineRadius;
            }
            if (near) c = OutlineColour;
        }
}

std::uint8_t Byte(float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

std::vector<std::uint8_t> Shrink(const Canvas& canvas) {
    std::vector<std::uint8_t> rgba;
    rgba.reserve(TrainIcon::Width * TrainIcon::Height * 4);
    for (int y = 0; y < TrainIcon::Height; ++y)
        for (int x = 0; x < TrainIcon::Width; ++x) {
            Color sum = Color::Clear();
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const Color& c = canvas.Premultiplied[(y * Samples + sy) * CanvasWidth + x * Samples + sx];
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, sum.a + c.a};
                }
            // Back from premultiplied colour, so a half-covered edge keeps its own colour at half opacity.
            const float a = sum.a > 0.0f ? sum.a : 1.0f;
            rgba.insert(rgba.end(), {Byte(sum.r / a), Byte(sum.g / a), Byte(sum.b / a), Byte(sum.a / (Samples * Samples))});
        }
    return rgba;
}

}  // namespace

engine::Texture TrainIcon::Draw(const TrainLookConfig& look) {
    Canvas canvas;
    Paint(Project(look), canvas);
    DrawInnerLines(canvas);
    DrawOutline(canvas);
    return engine::Texture(Width, Height, Shrink(canvas), engine::TextureWrap::Clamp);
}
