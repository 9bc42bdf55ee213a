// An axis-aligned rectangle of the user interface, in screen pixels from the bottom-left corner.
#pragma once

#include "engine/Vector.h"

namespace engine {

struct UiRect {
    Vector2 Min;  // bottom-left corner
    Vector2 Max;  // top-right corner

    constexpr Vector2 Size() const { return Max - Min; }
    constexpr Vector2 Center() const { return {(Min.x + Max.x) * 0.5f, (Min.y + Max.y) * 0.5f}; }
    // Min edges inside, max edges outside, so two rectangles that share an edge never both hold a point.
    constexpr bool Contains(Vector2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
    // The part covered by both; an empty rectangle (Max == Min) where they do not meet.
    constexpr UiRect Intersect(const UiRect& o) const {
        UiRect r{{Min.x > o.Min.x ? Min.x : o.Min.x, Min.y > o.Min.y ? Min.y : o.Min.y},
                 {Max.x < o.Max.x ? Max.x : o.Max.x, Max.y < o.Max.y ? Max.y : o.Max.y}};
        if (r.Max.x < r.Min.x) r.Max.x = r.Min.x;
        if (r.Max.y < r.Min.y) r.Max.y = r.Min.y;
        return r;
    }
};

}  // namespace engine
