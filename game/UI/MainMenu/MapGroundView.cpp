// Painting the map's land from the grounds' values and the locations' state.
#include "UI/MainMenu/MapGroundView.h"

#include <algorithm>
#include <cmath>

#include "Controllers/MainController.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"

namespace {

// Turns grids of corner values into one RGBA texture and hands it to the MeshRenderer of the same
// object. Start subscribes UpdateView to the location updates and paints once; a later update
// repaints the whole picture. UpdateView records the lock states first, then goes cell by cell,
// where ColourAmong picks the owning ground of a texel and Blend colours it. ColourAt answers for
// a single point by the same two steps, with the lock states of the last paint. The value vectors
// are read row after row without a size check, so they must hold Columns * Rows entries.
float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Clamping first keeps the cast within a byte, and the added half rounds to nearest: 0.5 becomes
// 127.5 + 0.5 = 128.
std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Clamp01(v) * 255.0f + 0.5f); }

}  // namespace

void MapGroundView::Start() {
    MainController::LocationsController->OnLocationsUpdated.Add(this, &MapGroundView::UpdateView);
    _listening = true;
    UpdateView();
}

void MapGroundView::OnDisable() {
    if (_listening && MainController::LocationsController)
        MainController::LocationsController->OnLocationsUpdated.Remove(this, &MapGroundView::UpdateView);
    // Clearing the flag makes a second call harmless: the handler is removed once for the one time
    // it was added.
    _listening = false;
}

MapGroundView::GridPoint MapGroundView::GridPointAt(engine::Vector2 point) const {
    // A point outside the grid is moved to its border. ColourAt makes sure beforehand that there
    // are at least two corners each way, as the clamps here and the cell choice below need.
    const float fx = std::clamp((point.x - Origin.x) / Cell, 0.0f, static_cast<float>(Columns - 1));
    const float fz = std::clamp((point.y - Origin.y) / Cell, 0.0f, static_cast<float>(Rows - 1));
    // The last corner starts no cell, so a point on the far edge belongs to the cell before it.
    // With 5 columns, Cell 2 and a point 8 from the origin, fx is 4, the column 3 and U 1.
    const int column = std::min(static_cast<int>(fx), Columns - 2);
    const int row = std::min(static_cast<int>(fz), Rows - 2);
    return {column, row, fx - static_cast<float>(column), fz - static_cast<float>(row)};
}

float MapGroundView::ValueAt(const std::vector<float>& values, GridPoint p) const {
    const auto at = [&](int c, int r) { return values[static_cast<std::size_t>(r * Columns + c)]; };
    // Interpolates along x on both rows, then along z between the results. Corners 0 and 4 with U
    // 0.25 give a low of 1; with a high of 3 and V 0.5 the value is 2.
    const float low = at(p.Column, p.Row) + (at(p.Column + 1, p.Row) - at(p.Column, p.Row)) * p.U;
    const float high = at(p.Column, p.Row + 1) + (at(p.Column + 1, p.Row + 1) - at(p.Column, p.Row + 1)) * p.U;
    return low + (high - low) * p.V;
}

engine::Color MapGroundView::Blend(float shoreValue, float groundValue, std::size_t owner) const {
    // Edges are smoothed over a texel: the ground's against the shore, the shore's against the sea.
    const float texel = Cell / static_cast<float>(TexelsPerCell);
    engine::Color shore = ShoreColor;
    // The edge lies at half alpha and fades over half a texel to either side. With a texel of
    // 0.25, a value of 0.125 gives 1, 0 gives 0.5 and -0.125 gives 0.
    shore.a = Clamp01(shoreValue / texel + 0.5f);
    if (owner >= Grounds.size()) return shore;
    // A ground with no recorded state, as before the first paint, counts as locked.
    engine::Color ground = owner < _unlocked.size() && _unlocked[owner] ? Grounds[owner].UnlockedColor : LockedColor;
    ground.a = 1.0f;
    // The alpha is mixed too, so land well inside a ground is opaque whatever the shore's alpha.
    return Mix(shore, ground, Clamp01(groundValue / texel + 0.5f));
}

engine::Color MapGroundView::ColourAt(engine::Vector2 point) const {
    if (Columns < 2 || Rows < 2) return engine::Color::Clear();
    std::vector<std::size_t> all(Grounds.size());
    for (std::size_t g = 0; g < all.size(); ++g) all[g] = g;
    return ColourAmong(GridPointAt(point), all);
}

engine::Color MapGroundView::ColourAmong(GridPoint point, const std::vector<std::size_t>& grounds) const {
    // The ground whose value is highest owns the point.
    float best = -1e9f;
    // One past the last index stands for no owner, which Blend answers with the shore alone.
    std::size_t owner = Grounds.size();
    for (const std::size_t g : grounds) {
        const float value = ValueAt(Grounds[g].Values, point);
        // The strict comparison gives a tie to the ground listed first.
        if (value > best) {
            best = value;
            owner = g;
        }
    }
    return Blend(ValueAt(ShoreValues, point), best, owner);
}

void MapGroundView::UpdateView() {
    // Refilled in the order of Grounds before any texel is painted, because Blend looks the state
    // up by the ground's index.
    _unlocked.clear();
    for (const Ground& ground : Grounds)
        _unlocked.push_back(MainController::LocationsController->IsLocationUnlocked(ground.LocationId));
    const int width = (Columns - 1) * TexelsPerCell;
    const int height = (Rows - 1) * TexelsPerCell;
    if (width <= 0 || height <= 0) return;
    const float texel = Cell / static_cast<float>(TexelsPerCell);
    // Cell by cell, each texel as ColourAt reads its middle; open sea stays clear, and a ground far below
    // zero all over a cell can own none of it.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4, 0);
    const auto corner = [this](const std::vector<float>& values, int c, int r) { return values[static_cast<std::size_t>(r * Columns + c)]; };
    std::vector<std::size_t> near;
    for (int row = 0; row + 1 < Rows; ++row)
        for (int column = 0; column + 1 < Columns; ++column) {
            // A bilinear value never exceeds the highest of its four corners, so this one number
            // bounds a ground or the shore over the whole cell.
            const auto highest = [&](const std::vector<float>& v) {
                return std::max({corner(v, column, row), corner(v, column + 1, row), corner(v, column, row + 1),
                                 corner(v, column + 1, row + 1)});
            };
            if (highest(ShoreValues) < -texel) continue;
            near.clear();
            // Indices are added in ascending order, which keeps the tie rule of ColourAmong the
            // same as with the full list.
            for (std::size_t g = 0; g < Grounds.size(); ++g)
                if (highest(Grounds[g].Values) > -texel) near.push_back(g);
            for (int tz = 0; tz < TexelsPerCell; ++tz)
                for (int tx = 0; tx < TexelsPerCell; ++tx) {
                    // The half moves the sample to the texel's middle: with 4 texels per cell, U
                    // takes 0.125, 0.375, 0.625 and 0.875.
                    const GridPoint middle{column, row, (static_cast<float>(tx) + 0.5f) / static_cast<float>(TexelsPerCell),
                                           (static_cast<float>(tz) + 0.5f) / static_cast<float>(TexelsPerCell)};
                    const engine::Color c = ColourAmong(middle, near);
                    // Row 0 is the picture's top, which the quad lays at the grid's first row of corners.
                    const std::size_t at = (static_cast<std::size_t>(row * TexelsPerCell + tz) * static_cast<std::size_t>(width) +
                                            static_cast<std::size_t>(column * TexelsPerCell + tx)) * 4;
                    rgba[at] = Byte(c.r);
                    rgba[at + 1] = Byte(c.g);
                    rgba[at + 2] = Byte(c.b);
                    rgba[at + 3] = Byte(c.a);
                }
        }
    _picture = std::make_shared<const engine::Texture>(width, height, std::move(rgba), engine::TextureWrap::Clamp);
    if (auto* renderer = GameObject().GetComponent<engine::MeshRenderer>()) {
        // The renderer gets a new material instead of a change to its present one, so whatever
        // else shares the old material keeps its look.
        auto material = std::make_shared<engine::Material>();
        material->Name = "Ground";
        material->MainTexture = _picture;
        material->Transparent = true;
        renderer->SharedMaterial = material;
    }
}
