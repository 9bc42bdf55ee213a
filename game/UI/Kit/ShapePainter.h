// A small RGBA canvas on which the interface's art is painted by code: shapes given by their signed
// distance, smoothed over one pixel at their edges.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/Vector.h"

class ShapePainter {
public:
    // Distance from the point (pixels, top-left origin, y down) to the shape's edge: negative inside.
    using Shape = std::function<float(engine::Vector2 p)>;

    // Fully transparent, with the colour channels at base so that filtering at edges shows no dark fringe.
    ShapePainter(int width, int height, engine::Color base = engine::Color::White());

    int Width() const { return _width; }
    int Height() const { return _height; }

    // Paints the shape over what is there; a softness above 1 blurs its edge over that many pixels
    // (shadows, glows).
    void Fill(const Shape& shape, engine::Color color, float softness = 1.0f);
    // Paints with a vertical gradient from top (at y0) to bottom (at y1).
    void FillGradient(const Shape& shape, engine::Color top, engine::Color bottom, float y0, float y1);
    // Takes the shape out of what is there.
    void Erase(const Shape& shape);
    // Straight-alpha 8-bit RGBA, top row first.
    std::vector<std::uint8_t> Rgba() const;
    engine::Color At(int x, int y) const;

private:
    template <typename ColorAt>
    void Paint(const Shape& shape, float softness, ColorAt colorAt);

    int _width;
    int _height;
    std::vector<engine::Color> _pixels;  // straight alpha
};

// Signed distances of the shapes the art is made of; all in pixels.
namespace Shapes {

float Circle(engine::Vector2 p, engine::Vector2 centre, float radius);
// A ring of the given radius (to the middle of its line) and line width.
float Ring(engine::Vector2 p, engine::Vector2 centre, float radius, float width);
float RoundedBox(engine::Vector2 p, engine::Vector2 centre, engine::Vector2 halfSize, float radius);
// A line from a to b with round ends, width across.
float Segment(engine::Vector2 p, engine::Vector2 a, engine::Vector2 b, float width);
// A closed polygon, corners in order (either winding).
float Polygon(engine::Vector2 p, std::span<const engine::Vector2> corners);

inline float Union(float a, float b) { return a < b ? a : b; }
inline float Intersect(float a, float b) { return a > b ? a : b; }
inline float Subtract(float a, float b) { return a > -b ? a : -b; }

}  // namespace Shapes
