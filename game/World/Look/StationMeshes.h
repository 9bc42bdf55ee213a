// A real station as the player sees it: platforms on both sides of the track with canopies and lamps, and
// the station's name on boards beside the track and on gantries over it, readable from the cab.
#pragma once

#include "engine/Font.h"
#include "engine/Mesh.h"
#include "engine/Vector.h"

class StationMeshes {
public:
    static constexpr float PlatformHeight = 1.0f;  // above the rail tops, level with the carriages' floors
    static constexpr float PlatformGap = 1.85f;    // from the track's centre line to the platform's edge
    static constexpr float PlatformWidth = 4.0f;

    // Between the platform's two ends (points on the track), painted.
    static void AddPlatforms(engine::Vector3 start, engine::Vector3 end, engine::Mesh& painted);
    // Boards with the name laid out in `name` (one line, at any size: the letters are scaled to the
    // boards): its glyphs go to lettering (drawn with the layout's atlas), the boards and their posts to
    // painted.
    static void AddSigns(engine::Vector3 start, engine::Vector3 end, const engine::TextLayout& name,
                         engine::Mesh& painted, engine::Mesh& lettering);
};
