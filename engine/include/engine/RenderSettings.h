// A scene's look beyond its objects: ambient light, fog and sky.
#pragma once

#include <memory>

#include "engine/Material.h"

namespace engine {

struct RenderSettings {
    engine::Color AmbientLight{0.42f, 0.45f, 0.52f};  // added to the directional light on every lit surface
    bool Fog = false;
    engine::Color FogColor{0.6f, 0.7f, 0.8f};
    float FogDensity = 0.01f;                        // exponential squared: 1 - exp(-(density * distance)^2)
    std::shared_ptr<const Material> Skybox;          // a gradient from its HorizonColor to its Color; none: the camera's clear colour
};

}  // namespace engine
