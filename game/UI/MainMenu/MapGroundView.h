// The map's land, painted into one picture on one flat quad: each location's ground in its own colour,
// or grey while it is locked, and a sandy shore round them all; painted again whenever the locations
// change. One picture draws far faster than the many small triangles a traced coast would take.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Texture.h"
#include "engine/Vector.h"

class MapGroundView : public engine::Behaviour {
public:
    // Values on a grid of corners over the ground, positive inside, read between corners bilinearly.
    struct Ground {
        std::string LocationId;
        engine::Color UnlockedColor;
        std::vector<float> Values;
    };

    engine::Vector2 Origin;  // the grid's first corner (smallest x and z)
    float Cell = 1.0f;
    int Columns = 0;  // corners along x
    int Rows = 0;     // corners along z
    std::vector<Ground> Grounds;
    std::vector<float> ShoreValues;
    engine::Color LockedColor;
    engine::Color ShoreColor;
    int TexelsPerCell = 1;

    // Paints the picture from the locations' state and puts it on the quad.
    void UpdateView();
    // What the picture shows at a point of the ground (x, z), alpha 0 for the sea.
    engine::Color ColourAt(engine::Vector2 point) const;
    const std::shared_ptr<const engine::Texture>& Picture() const { return _picture; }

protected:
    // The registry exists from the first Start on, not yet when the scene's objects wake.
    void Start() override;
    void OnDisable() override;

private:
    // A place on the grid: the cell (by its first corner) and how far across it, 0 to 1.
    struct GridPoint {
        int Column;
        int Row;
        float U;
        float V;
    };
    GridPoint GridPointAt(engine::Vector2 point) const;
    float ValueAt(const std::vector<float>& values, GridPoint point) const;
    // ColourAt with the owner chosen among those grounds only.
    engine::Color ColourAmong(GridPoint point, const std::vector<std::size_t>& grounds) const;
    // The colour of a point from its shore value and the value of the ground that owns it (none: past the end).
    engine::Color Blend(float shoreValue, float groundValue, std::size_t owner) const;

    std::shared_ptr<const engine::Texture> _picture;
    std::vector<bool> _unlocked;  // of each ground, as last painted
    bool _listening = false;
};
