// Painting the interface's pieces and icons, packed in rows into one texture.
#include "UI/Kit/KitArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "UI/Kit/Palette.h"
#include "UI/Kit/ShapePainter.h"
#include "engine/Texture.h"

using engine::Color;
using engine::Vector2;
using namespace Shapes;

namespace {

// Draws the interface's panels, buttons and icons in code and hands them out as sprites cut from
// one shared texture. The first request runs Paint, which gives each piece its own small painter,
// fills it from shape functions, packs the pieces into rows and copies their pixels into one
// buffer. Sprites are made last, since they need both the finished texture and their place in it.
// Later requests return the stored sprites. Y grows downwards throughout, in pixels of the piece
// being painted.
constexpr int IconPixels = 96;
// Restart has to stay the last icon: one numbered after it would get neither a slot in Icons nor a
// turn in the painting loop.
constexpr int IconCount = static_cast<int>(UiIcon::Restart) + 1;
constexpr int AtlasWidth = 512;
constexpr int Padding = 2;  // between pieces, so filtering never reaches a neighbour

constexpr Color Lip{0.66f, 0.66f, 0.68f};
constexpr Color White = Color::White();

// Icons are painted on a unit square: u(x, y) gives pixels.
constexpr Vector2 U(float x, float y) { return {x * IconPixels, y * IconPixels}; }
// Scales radii, half sizes and stroke widths as U scales points: W(0.5) is 48 pixels.
constexpr float W(float width) { return width * IconPixels; }

// A five-pointed star standing on two points: outer and inner corners in turn, from the top.
std::array<Vector2, 10> StarCorners(Vector2 centre, float outer, float inner) {
    std::array<Vector2, 10> corners{};
    for (int i = 0; i < 10; ++i) {
        // Starts at -90 degrees, which is up because Y grows downwards, and steps by 36. Even
        // steps take the outer radius: i = 0 is the top point, i = 1 the notch right of it.
        const float a = -std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
        const float r = i % 2 == 0 ? outer : inner;
        corners[static_cast<std::size_t>(i)] = centre + Vector2{std::cos(a), std::sin(a)} * r;
    }
    return corners;
}

void PaintSpeaker(ShapePainter& p) {
    const std::array<Vector2, 6> body{U(0.14f, 0.38f), U(0.30f, 0.38f), U(0.50f, 0.20f),
                                      U(0.50f, 0.80f), U(0.30f, 0.62f), U(0.14f, 0.62f)};
    // Shape functions give a signed distance in pixels, negative inside. Taking W(0.02), about 1.9
    // pixels, off it moves the outline outwards and rounds the corners.
    p.Fill([&](Vector2 q) { return Polygon(q, body) - W(0.02f); }, White);
}

void PaintNote(ShapePainter& p) {
    p.Fill([](Vector2 q) {
        float d = Circle(q, U(0.32f, 0.72f), W(0.11f));
        d = Union(d, Circle(q, U(0.70f, 0.64f), W(0.11f)));
        d = Union(d, Segment(q, U(0.41f, 0.72f), U(0.41f, 0.24f), W(0.06f)));
        d = Union(d, Segment(q, U(0.79f, 0.64f), U(0.79f, 0.16f), W(0.06f)));
        return Union(d, Segment(q, U(0.41f, 0.26f), U(0.79f, 0.17f), W(0.10f)));
    }, White);
}

// A diagonal stroke with a gap cut around it, over an icon that is switched off.
void PaintSlash(ShapePainter& p) {
    // The icon must already be painted. The wide erase clears a band through it, then the narrower
    // stroke goes in; erasing second would remove the stroke too.
    p.Erase([](Vector2 q) { return Segment(q, U(0.14f, 0.14f), U(0.86f, 0.86f), W(0.20f)); });
    p.Fill([](Vector2 q) { return Segment(q, U(0.16f, 0.16f), U(0.84f, 0.84f), W(0.08f)); }, White);
}

// Expects a fresh painter of IconPixels a side. Later fills cover earlier ones, and an erase cuts
// only what was painted before it. Gold and Diamond bring their own colours; the other icons are
// plain white.
void PaintIcon(UiIcon icon, ShapePainter& p) {
    switch (icon) {
        case UiIcon::Gold: {
            const Color rim{0.80f, 0.52f, 0.08f};
            p.Fill([](Vector2 q) { return Circle(q, U(0.5f, 0.5f), W(0.46f)); }, rim);
            p.FillGradient([](Vector2 q) { return Circle(q, U(0.5f, 0.5f), W(0.39f)); }, {1.0f, 0.90f, 0.42f},
                           Palette::Gold, U(0, 0.15f).y, U(0, 0.85f).y);
            p.Fill([](Vector2 q) { return Ring(q, U(0.5f, 0.5f), W(0.29f), W(0.04f)); }, {0.90f, 0.64f, 0.12f});
            const std::array<Vector2, 10> star = StarCorners(U(0.5f, 0.51f), W(0.19f), W(0.08f));
            p.Fill([&](Vector2 q) { return Polygon(q, star); }, {0.92f, 0.66f, 0.14f});
            break;
        }
        case UiIcon::Diamond: {
            const std::array<Vector2, 5> gem{U(0.28f, 0.18f), U(0.72f, 0.18f), U(0.94f, 0.40f), U(0.5f, 0.88f),
                                             U(0.06f, 0.40f)};
            const std::array<Vector2, 4> crown{U(0.28f, 0.18f), U(0.72f, 0.18f), U(0.94f, 0.40f), U(0.06f, 0.40f)};
            const std::array<Vector2, 3> shade{U(0.5f, 0.40f), U(0.94f, 0.40f), U(0.5f, 0.88f)};
            const std::array<Vector2, 3> table{U(0.36f, 0.18f), U(0.64f, 0.18f), U(0.5f, 0.40f)};
            // The whole gem goes first and the facets over it. The crown ends at y 0.40, where the
            // shade begins, so the two meet along one line.
            p.Fill([&](Vector2 q) { return Polygon(q, gem); }, Palette::Diamond);
            p.Fill([&](Vector2 q) { return Polygon(q, crown); }, {0.72f, 0.95f, 1.0f});
            p.Fill([&](Vector2 q) { return Polygon(q, table); }, {0.90f, 0.99f, 1.0f});
            p.Fill([&](Vector2 q) { return Polygon(q, shade); }, {0.16f, 0.62f, 0.90f});
            break;
        }
        case UiIcon::Lock:
            p.Fill([](Vector2 q) {
                // Keeps the ring above y 0.40, where the second distance is negative too. The legs
                // carry on at 0.5 minus and plus the radius 0.19, so at 0.31 and 0.69, and end
                // inside the body.
                const float shackle = Intersect(Ring(q, U(0.5f, 0.38f), W(0.19f), W(0.09f)), q.y - U(0, 0.40f).y);
                const float legs = Union(Segment(q, U(0.31f, 0.38f), U(0.31f, 0.52f), W(0.09f)),
                                         Segment(q, U(0.69f, 0.38f), U(0.69f, 0.52f), W(0.09f)));
                return Union(Union(shackle, legs), RoundedBox(q, U(0.5f, 0.66f), {W(0.32f), W(0.24f)}, W(0.07f)));
            }, White);
            p.Erase([](Vector2 q) {
                return Union(Circle(q, U(0.5f, 0.62f), W(0.065f)), Segment(q, U(0.5f, 0.62f), U(0.5f, 0.76f), W(0.05f)));
            });
            break;
        case UiIcon::Camera:
            p.Fill([](Vector2 q) {
                return Union(RoundedBox(q, U(0.5f, 0.57f), {W(0.42f), W(0.28f)}, W(0.08f)),
                             RoundedBox(q, U(0.36f, 0.27f), {W(0.13f), W(0.07f)}, W(0.03f)));
            }, White);
            p.Erase([](Vector2 q) { return Ring(q, U(0.5f, 0.57f), W(0.16f), W(0.06f)); });
            break;
        case UiIcon::Pause:
            p.Fill([](Vector2 q) {
                return Union(RoundedBox(q, U(0.34f, 0.5f), {W(0.10f), W(0.34f)}, W(0.04f)),
                             RoundedBox(q, U(0.66f, 0.5f), {W(0.10f), W(0.34f)}, W(0.04f)));
            }, White);
            break;
        case UiIcon::Brake:
            p.Fill([](Vector2 q) {
                float d = Ring(q, U(0.5f, 0.5f), W(0.25f), W(0.07f));
                d = Union(d, Segment(q, U(0.5f, 0.38f), U(0.5f, 0.53f), W(0.07f)));
                d = Union(d, Circle(q, U(0.5f, 0.63f), W(0.045f)));
                // The two brackets either side: an outer ring kept only beside the middle.
                const float sides = Intersect(Ring(q, U(0.5f, 0.5f), W(0.39f), W(0.06f)), W(0.28f) - std::fabs(q.x - U(0.5f, 0).x));
                // Keeps only heights within 0.24 of the middle. On the ring's radius of 0.39 that
                // height is reached about 0.31 sideways, past the 0.28 above, so it sets where the
                // brackets end.
                return Union(d, Intersect(sides, std::fabs(q.y - U(0, 0.5f).y) - W(0.24f)));
            }, White);
            break;
        case UiIcon::Play: {
            const std::array<Vector2, 3> t{U(0.30f, 0.18f), U(0.84f, 0.5f), U(0.30f, 0.82f)};
            p.Fill([&](Vector2 q) { return Polygon(q, t) - W(0.04f); }, White);
            break;
        }
        case UiIcon::Back:
        case UiIcon::Forward: {
            const bool left = icon == UiIcon::Back;
            // Mirrors the arrow for Forward: the tip at 0.20 moves to 0.80. Y needs no such step,
            // as the arrow is symmetric in height.
            const auto x = [left](float v) { return left ? v : 1.0f - v; };
            p.Fill([&](Vector2 q) {
                float d = Segment(q, U(x(0.20f), 0.5f), U(x(0.82f), 0.5f), W(0.10f));
                d = Union(d, Segment(q, U(x(0.20f), 0.5f), U(x(0.48f), 0.22f), W(0.10f)));
                return Union(d, Segment(q, U(x(0.20f), 0.5f), U(x(0.48f), 0.78f), W(0.10f)));
            }, White);
            break;
        }
        case UiIcon::Close:
            p.Fill([](Vector2 q) {
                return Union(Segment(q, U(0.24f, 0.24f), U(0.76f, 0.76f), W(0.11f)),
                             Segment(q, U(0.76f, 0.24f), U(0.24f, 0.76f), W(0.11f)));
            }, White);
            break;
        case UiIcon::Settings:
            p.Fill([](Vector2 q) {
                float d = Circle(q, U(0.5f, 0.5f), W(0.29f));
                for (int i = 0; i < 8; ++i) {
                    // Eight teeth, 45 degrees apart. Each starts at 0.30, just outside the disc's
                    // 0.29, and the thickness of its stroke closes the gap.
                    const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4;
                    const Vector2 dir{std::cos(a), std::sin(a)};
                    d = Union(d, Segment(q, U(0.5f, 0.5f) + dir * W(0.30f), U(0.5f, 0.5f) + dir * W(0.38f), W(0.13f)));
                }
                return Subtract(d, Circle(q, U(0.5f, 0.5f), W(0.12f)));
            }, White);
            break;
        case UiIcon::Star: {
            // Centred at 0.54 because a star reaches less far down than up: the top point is at
            // 0.54 - 0.46 = 0.08, the two feet at about 0.91, leaving nearly equal margins.
            const std::array<Vector2, 10> s = StarCorners(U(0.5f, 0.54f), W(0.46f), W(0.19f));
            p.Fill([&](Vector2 q) { return Polygon(q, s) - W(0.02f); }, White);
            break;
        }
        case UiIcon::Clock:
            p.Fill([](Vector2 q) {
                float d = Ring(q, U(0.5f, 0.5f), W(0.37f), W(0.08f));
                d = Union(d, Segment(q, U(0.5f, 0.5f), U(0.5f, 0.27f), W(0.07f)));
                return Union(d, Segment(q, U(0.5f, 0.5f), U(0.67f, 0.5f), W(0.07f)));
            }, White);
            break;
        case UiIcon::Advert: {
            const std::array<Vector2, 3> t{U(0.42f, 0.36f), U(0.64f, 0.5f), U(0.42f, 0.64f)};
            p.Fill([](Vector2 q) { return RoundedBox(q, U(0.5f, 0.5f), {W(0.42f), W(0.31f)}, W(0.08f)); }, White);
            p.Erase([&](Vector2 q) {
                float d = Polygon(q, t) - W(0.02f);
                // The film's perforations along the top and the bottom.
                for (int i = 0; i < 5; ++i) {
                    const float x = 0.22f + 0.14f * static_cast<float>(i);
                    d = Union(d, RoundedBox(q, U(x, 0.26f), {W(0.035f), W(0.03f)}, W(0.01f)));
                    d = Union(d, RoundedBox(q, U(x, 0.74f), {W(0.035f), W(0.03f)}, W(0.01f)));
                }
                return d;
            });
            break;
        }
        case UiIcon::Check:
            p.Fill([](Vector2 q) {
                return Union(Segment(q, U(0.20f, 0.52f), U(0.42f, 0.74f), W(0.12f)),
                             Segment(q, U(0.42f, 0.74f), U(0.82f, 0.28f), W(0.12f)));
            }, White);
            break;
        case UiIcon::Music:
        case UiIcon::MusicOff:
            PaintNote(p);
            if (icon == UiIcon::MusicOff) PaintSlash(p);
            break;
        case UiIcon::Sound:
        case UiIcon::SoundOff:
            PaintSpeaker(p);
            if (icon == UiIcon::Sound) {
                p.Fill([](Vector2 q) {
                    const float inner = Ring(q, U(0.50f, 0.5f), W(0.16f), W(0.06f));
                    const float outer = Ring(q, U(0.50f, 0.5f), W(0.30f), W(0.06f));
                    // Only the arcs to the right of the speaker, within 50 degrees of level.
                    const Vector2 r = q - U(0.50f, 0.5f);
                    // Negative where the height is below 1.2 times the distance to the right; the
                    // tangent of 50 degrees is about 1.19. Left of the centre r.x is negative, so
                    // nothing there is kept.
                    const float beside = std::fabs(r.y) - r.x * 1.2f;
                    return Intersect(Union(inner, outer), beside);
                }, White);
            } else {
                PaintSlash(p);
            }
            break;
        case UiIcon::Plus:
            p.Fill([](Vector2 q) {
                return Union(Segment(q, U(0.5f, 0.20f), U(0.5f, 0.80f), W(0.14f)),
                             Segment(q, U(0.20f, 0.5f), U(0.80f, 0.5f), W(0.14f)));
            }, White);
            break;
        case UiIcon::Train:
            p.Fill([](Vector2 q) {
                float d = RoundedBox(q, U(0.5f, 0.43f), {W(0.32f), W(0.35f)}, W(0.12f));
                d = Union(d, Segment(q, U(0.30f, 0.80f), U(0.23f, 0.90f), W(0.07f)));
                return Union(d, Segment(q, U(0.70f, 0.80f), U(0.77f, 0.90f), W(0.07f)));
            }, White);
            p.Erase([](Vector2 q) {
                float d = RoundedBox(q, U(0.5f, 0.31f), {W(0.23f), W(0.13f)}, W(0.04f));
                d = Union(d, Circle(q, U(0.34f, 0.61f), W(0.06f)));
                return Union(d, Circle(q, U(0.66f, 0.61f), W(0.06f)));
            });
            break;
        case UiIcon::Shop:
            p.Fill([](Vector2 q) {
                // Keeps the part of the ring above y 0.36. The bag's top edge lies there too and
                // grows by 0.03, so handle and bag overlap.
                const float handle = Intersect(Ring(q, U(0.5f, 0.34f), W(0.16f), W(0.07f)), q.y - U(0, 0.36f).y);
                const std::array<Vector2, 4> bag{U(0.16f, 0.36f), U(0.84f, 0.36f), U(0.78f, 0.88f), U(0.22f, 0.88f)};
                return Union(handle, Polygon(q, bag) - W(0.03f));
            }, White);
            break;
        case UiIcon::Home: {
            const std::array<Vector2, 3> roof{U(0.5f, 0.12f), U(0.92f, 0.50f), U(0.08f, 0.50f)};
            p.Fill([&](Vector2 q) {
                return Union(Polygon(q, roof) - W(0.02f), RoundedBox(q, U(0.5f, 0.66f), {W(0.30f), W(0.24f)}, W(0.04f)));
            }, White);
            // The door ends at 0.76 + 0.14 = 0.90, level with the walls' bottom at 0.66 + 0.24, so
            // no sill is left.
            p.Erase([](Vector2 q) { return RoundedBox(q, U(0.5f, 0.76f), {W(0.08f), W(0.14f)}, W(0.02f)); });
            break;
        }
        case UiIcon::Restart:
            p.Fill([](Vector2 q) {
                // A circle open at its top right, with an arrow head at its top end pointing into the gap.
                const Vector2 r = q - U(0.5f, 0.54f);
                // Negative only where r.x is above 0 and r.y below 0, the quarter up and to the
                // right.
                const float topRight = Intersect(-r.x, r.y);
                const float arc = Subtract(Ring(q, U(0.5f, 0.54f), W(0.30f), W(0.10f)), topRight);
                // The base runs from y 0.08 to 0.40. Its middle, 0.24, is the ring's top at 0.54 -
                // 0.30, so the head sits squarely on the stroke's end.
                const std::array<Vector2, 3> head{U(0.46f, 0.08f), U(0.70f, 0.24f), U(0.46f, 0.40f)};
                return Union(arc, Polygon(q, head) - W(0.01f));
            }, White);
            break;
    }
}

void PaintPanel(ShapePainter& p, float radius, bool squareBottom) {
    const float w = static_cast<float>(p.Width());
    const float h = static_cast<float>(p.Height());
    p.Fill([&](Vector2 q) {
        const float rounded = RoundedBox(q, {w / 2, h / 2}, {w / 2, h / 2}, radius);
        if (!squareBottom) return rounded;
        // A sharp-cornered box over the lower half: for h = 64 it covers y 32 to 64 and fills in
        // both lower round corners.
        return Union(rounded, RoundedBox(q, {w / 2, h * 0.75f}, {w / 2, h / 4}, 0.0f));
    }, White);
}

// Body over a darker lip; pressed pushes the body down onto the lip.
void PaintButton(ShapePainter& p, float push) {
    const float w = static_cast<float>(p.Width());
    const float radius = 22.0f;
    // The numbers assume a piece 80 high. The lip spans y 8 to 80 and goes first, so the body can
    // cover it.
    p.Fill([&](Vector2 q) { return RoundedBox(q, {w / 2, 44.0f}, {w / 2, 36.0f}, radius); }, Lip);
    // The body is 72 high. At push 0 it covers y 0 to 72 and leaves 8 pixels of lip showing; at
    // push 6 it covers 6 to 78 and leaves 2. The gradient's ends move with it, so its shading
    // stays the same.
    p.FillGradient([&](Vector2 q) { return RoundedBox(q, {w / 2, 36.0f + push}, {w / 2, 36.0f}, radius); }, White,
                   {0.90f, 0.90f, 0.91f}, push, 72.0f + push);
}

struct Atlas {
    std::shared_ptr<const engine::Texture> Texture;
    std::array<std::shared_ptr<const engine::Sprite>, IconCount> Icons;
    std::shared_ptr<const engine::Sprite> Panel, TitleBar, Button, ButtonPressed, Pill, Shadow, Knob;
};

// Paints every piece, then places them, then copies pixels and makes sprites. The order is forced:
// the texture's height is known only after placing, and a sprite needs the finished texture.
Atlas Paint() {
    // Pieces first, in one row, then the icons in rows below.
    struct Painted {
        ShapePainter Painter;
        engine::SpriteBorder Border;
        // The slot in the local atlas to fill at the end; that atlas must stay where it is until
        // then.
        std::shared_ptr<const engine::Sprite>* Out;
    };
    Atlas atlas;
    std::vector<Painted> painted;
    // Seven pieces and the icons fit, with room for one more; raise the 8 before adding beyond
    // that.
    painted.reserve(8 + IconCount);  // add hands out references that must stay put
    const auto add = [&](int w, int h, engine::SpriteBorder border, std::shared_ptr<const engine::Sprite>* out) -> ShapePainter& {
        painted.push_back({ShapePainter(w, h), border, out});
        return painted.back().Painter;
    };
    // The borders of 24 exceed the radius of 20, so the round corners lie wholly inside them.
    PaintPanel(add(64, 64, {24, 24, 24, 24}, &atlas.Panel), 20.0f, false);
    PaintPanel(add(64, 64, {24, 8, 24, 24}, &atlas.TitleBar), 20.0f, true);
    PaintButton(add(64, 80, {26, 34, 26, 26}, &atlas.Button), 0.0f);
    PaintButton(add(64, 80, {26, 34, 26, 26}, &atlas.ButtonPressed), 6.0f);
    // Two borders of 24 use up all 48 pixels, so the piece has no middle of its own between them.
    add(48, 48, {24, 24, 24, 24}, &atlas.Pill).Fill([](Vector2 q) { return Circle(q, {24, 24}, 24); }, White);
    add(96, 96, {48, 48, 48, 48}, &atlas.Shadow)
        .Fill([](Vector2 q) { return RoundedBox(q, {48, 50}, {26, 26}, 20.0f); }, {0.0f, 0.0f, 0.0f, 0.55f}, 22.0f);
    ShapePainter& knob = add(64, 64, {}, &atlas.Knob);
    // Shadow, rim and face have centres at y 33, 31 and 30 and shrinking radii, so more of the
    // lower layers shows below the face than above. The face's gradient runs over its own span, 6
    // to 54.
    knob.Fill([](Vector2 q) { return Circle(q, {32, 33}, 30); }, {0.0f, 0.0f, 0.0f, 0.30f}, 3.0f);
    knob.Fill([](Vector2 q) { return Circle(q, {32, 31}, 28); }, {0.84f, 0.86f, 0.90f});
    knob.FillGradient([](Vector2 q) { return Circle(q, {32, 30}, 24); }, White, {0.93f, 0.94f, 0.96f}, 6, 54);
    for (int i = 0; i < IconCount; ++i) {
        const UiIcon icon = static_cast<UiIcon>(i);
        PaintIcon(icon, add(IconPixels, IconPixels, {}, &atlas.Icons[static_cast<std::size_t>(i)]));
    }

    // Shelf packing in the order painted.
    struct Place {
        int X, Y;
    };
    // Parallel to painted: places[i] belongs to painted[i], and both loops below rely on it.
    std::vector<Place> places;
    int x = Padding;
    int y = Padding;
    int rowHeight = 0;
    for (const Painted& piece : painted) {
        // Starts a new row when the piece and its right padding would pass the edge. The seven
        // pieces end with x at 480; an icon would need 480 + 96 + 2 = 578, more than 512, so it
        // goes to x 2, y 2 + 96 + 2 = 100. Five icons then fit in a row.
        if (x + piece.Painter.Width() + Padding > AtlasWidth) {
            x = Padding;
            y += rowHeight + Padding;
            rowHeight = 0;
        }
        places.push_back({x, y});
        x += piece.Painter.Width() + Padding;
        rowHeight = std::max(rowHeight, piece.Painter.Height());
    }
    const int height = y + rowHeight + Padding;
    // Starts as zeros, so padding and unused row ends stay fully transparent.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(AtlasWidth) * static_cast<std::size_t>(height) * 4, 0);
    for (std::size_t i = 0; i < painted.size(); ++i) {
        const std::vector<std::uint8_t> pixels = painted[i].Painter.Rgba();
        const int w = painted[i].Painter.Width();
        // Copied row by row because the widths differ: a piece's row is w * 4 bytes, while the
        // next atlas row begins AtlasWidth * 4 = 2048 bytes further on.
        for (int row = 0; row < painted[i].Painter.Height(); ++row)
            std::copy_n(pixels.begin() + static_cast<std::ptrdiff_t>(row * w * 4), w * 4,
                        rgba.begin() + static_cast<std::ptrdiff_t>(((places[i].Y + row) * AtlasWidth + places[i].X) * 4));
    }
    atlas.Texture = std::make_shared<const engine::Texture>(AtlasWidth, height, std::move(rgba), engine::TextureWrap::Clamp);
    for (std::size_t i = 0; i < painted.size(); ++i)
        *painted[i].Out = std::make_shared<const engine::Sprite>(atlas.Texture, places[i].X, places[i].Y,
                                                                 painted[i].Painter.Width(), painted[i].Painter.Height(),
                                                                 painted[i].Border);
    return atlas;
}

// Painted once, on first use, and never changed after.
const Atlas& TheAtlas() {
    // A local static is initialised once even if several threads arrive together; the others wait
    // for it.
    static const Atlas atlas = Paint();
    return atlas;
}

}  // namespace

namespace KitArt {

// The icon's number must be below IconCount. The reference stays valid while the static atlas
// lives, until program exit.
const std::shared_ptr<const engine::Sprite>& IconSprite(UiIcon icon) {
    return TheAtlas().Icons[static_cast<std::size_t>(icon)];
}
const std::shared_ptr<const engine::Sprite>& Panel() { return TheAtlas().Panel; }
const std::shared_ptr<const engine::Sprite>& TitleBar() { return TheAtlas().TitleBar; }
const std::shared_ptr<const engine::Sprite>& Button() { return TheAtlas().Button; }
// Same size and border as Button, so swapping the two sprites changes only the picture.
const std::shared_ptr<const engine::Sprite>& ButtonPressed() { return TheAtlas().ButtonPressed; }
const std::shared_ptr<const engine::Sprite>& Pill() { return TheAtlas().Pill; }
const std::shared_ptr<const engine::Sprite>& Shadow() { return TheAtlas().Shadow; }
const std::shared_ptr<const engine::Sprite>& Knob() { return TheAtlas().Knob; }

}  // namespace KitArt
