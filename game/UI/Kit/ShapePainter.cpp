// Painting shapes by their distance: coverage is the part of the pixel inside the edge.
#include "UI/Kit/ShapePainter.h"

#include <algorithm>
#include <cmath>

using engine::Color;
using engine::Vector2;

// Keeps one straight-alpha colour per pixel, row by row, and changes it by asking a distance
// function about each pixel's centre. Fill and FillGradient both go through Paint, which blends
// over what is there, so the order of calls is the order of layers; Erase lowers alpha alone. The
// functions in Shapes return the negative-inside distances these methods expect, and Rgba turns
// the result into bytes. The canvas starts at alpha 0 whatever alpha base has.
ShapePainter::ShapePainter(int width, int height, Color base)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                                              Color{base.r, base.g, base.b, 0.0f}) {}

template <typename ColorAt>
void ShapePainter::Paint(const Shape& shape, float softness, ColorAt colorAt) {
    // A softness below 1 counts as 1, which also rules out dividing by zero. At softness 4 a pixel
    // 1 inside the edge gets 0.5 + 1/4 = 0.75 coverage, one on the edge 0.5, one 2 outside 0.
    const float inverse = 1.0f / std::max(softness, 1.0f);
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float coverage = std::clamp(0.5f - shape(p) * inverse, 0.0f, 1.0f);
            if (coverage <= 0.0f) continue;
            const Color src = colorAt(p);
            Color& dst = _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
            const float a = src.a * coverage;
            const float outA = a + dst.a * (1.0f - a);
            // The blend divides by outA, so a result with no alpha leaves the pixel and its base
            // colour alone.
            if (outA <= 0.0f) continue;
            const float keep = dst.a * (1.0f - a);
            // Each colour is weighted by its part of the alpha: half-opaque white over opaque
            // black gives (1 * 0.5 + 0 * 0.5) / 1 = 0.5, while over an empty pixel the source
            // colour comes through unchanged.
            dst = {(src.r * a + dst.r * keep) / outA, (src.g * a + dst.g * keep) / outA, (src.b * a + dst.b * keep) / outA,
                   outA};
        }
    }
}

void ShapePainter::Fill(const Shape& shape, Color color, float softness) {
    Paint(shape, softness, [color](Vector2) { return color; });
}

void ShapePainter::FillGradient(const Shape& shape, Color top, Color bottom, float y0, float y1) {
    Paint(shape, 1.0f, [=](Vector2 p) {
        // Held at the end colours beyond y0 and y1; an empty or reversed range paints top
        // throughout.
        const float t = y1 > y0 ? std::clamp((p.y - y0) / (y1 - y0), 0.0f, 1.0f) : 0.0f;
        return Color{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t, top.b + (bottom.b - top.b) * t,
                     top.a + (bottom.a - top.a) * t};
    });
}

void ShapePainter::Erase(const Shape& shape) {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float coverage = std::clamp(0.5f - shape(p), 0.0f, 1.0f);
            _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)].a *=
                1.0f - coverage;
        }
    }
}

std::vector<std::uint8_t> ShapePainter::Rgba() const {
    std::vector<std::uint8_t> out;
    out.reserve(_pixels.size() * 4);
    // Clamped before the cast, so that a channel above 1 becomes 255 instead of wrapping round.
    const auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Color& c : _pixels) out.insert(out.end(), {byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
    return out;
}

Color ShapePainter::At(int x, int y) const {
    return _pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) + static_cast<std::size_t>(x)];
}

namespace Shapes {

float Circle(Vector2 p, Vector2 centre, float radius) { return (p - centre).Magnitude() - radius; }

float Ring(Vector2 p, Vector2 centre, float radius, float width) {
    // With radius 10 and width 4, a point 11 from the centre gives |11 - 10| - 2 = -1, inside the
    // line.
    return std::fabs((p - centre).Magnitude() - radius) - width * 0.5f;
}

float RoundedBox(Vector2 p, Vector2 centre, Vector2 halfSize, float radius) {
    const float qx = std::fabs(p.x - centre.x) - halfSize.x + radius;
    const float qy = std::fabs(p.y - centre.y) - halfSize.y + radius;
    const Vector2 outside{std::max(qx, 0.0f), std::max(qy, 0.0f)};
    // The first term rounds the corners, the second gives the depth inside. With half size 10 by
    // 10 and radius 4, the centre has qx = qy = -6 and gives 0 - 6 - 4 = -10.
    return outside.Magnitude() + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Segment(Vector2 p, Vector2 a, Vector2 b, float width) {
    const Vector2 ab = b - a;
    const Vector2 ap = p - a;
    const float lengthSquared = ab.SqrMagnitude();
    // Clamping t to the ends is what rounds them; when a equals b the shape is a dot.
    const float t = lengthSquared > 0.0f ? std::clamp((ap.x * ab.x + ap.y * ab.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return (ap - ab * t).Magnitude() - width * 0.5f;
}

float Polygon(Vector2 p, std::span<const Vector2> v) {
    // No corners means far outside, so nothing is painted.
    if (v.empty()) return 1e9f;
    float best = (p - v[0]).SqrMagnitude();
    bool inside = false;
    // j starts at the last corner, so the closing edge is measured too.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vector2 e = v[j] - v[i];
        const Vector2 w = p - v[i];
        const float lengthSquared = e.SqrMagnitude();
        const float t = lengthSquared > 0.0f ? std::clamp((w.x * e.x + w.y * e.y) / lengthSquared, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, (w - e * t).SqrMagnitude());
        // Crossings of a ray to the right tell inside from outside.
        if ((v[i].y > p.y) != (v[j].y > p.y) && p.x < (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x)
            inside = !inside;
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}

}  // namespace Shapes
