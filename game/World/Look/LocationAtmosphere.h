// A location's sky, fog and ambient light: given to every camera of the scene when the main camera comes
// over this location's ground, so each location the train enters brings its own weather.
#pragma once

#include <memory>

#include "World/Look/Ground.h"
#include "engine/Behaviour.h"
#include "engine/RenderSettings.h"

class LocationAtmosphere : public engine::Behaviour {
public:
    engine::RenderSettings Look;
    std::shared_ptr<const GroundArea> Area;  // the ground that is this location's; shared by copies

protected:
    void LateUpdate() override;

private:
    // Given once as the main camera arrives, so that a look changed on the way (under water) stays.
    bool _cameraInside = false;
};
