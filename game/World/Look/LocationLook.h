// Dresses a location's template: ground, water, track, tubes, gates, platforms with their signs, pillars
// and scenery as mesh renderers under a "Look" object, read from the template's own markers, the world's
// description and the location's look. Nothing the template had is changed.
#pragma once

#include "World/Look/LocationLooks.h"
#include "World/Look/LookMeshes.h"
#include "World/WorldDescription.h"
#include "engine/GameObject.h"
#include "engine/RenderSettings.h"

class LocationLook {
public:
    static constexpr const char* ObjectName = "Look";
    static constexpr float SignLetterPixels = 32.0f;  // the layout size of the signs' letters

    // A template without a LocationView, or one whose location has no description or look, is left as
    // it is (one log line).
    static void Dress(engine::GameObject& location, const WorldDescription& world, const LocationLooks& looks);

    // The sky, fog and ambient light of a look, as the cameras show them.
    static engine::RenderSettings Atmosphere(const LocationLookSettings& look, const LookMaterials& materials);
};
