// The scene's directional light: it shines along its object's forward direction.
#pragma once

#include "engine/Component.h"
#include "engine/RenderCollector.h"
#include "engine/Vector.h"

namespace engine {

class Light : public Component, public RenderCollector {
public:
    Light() = default;
    Light(const Light& other) = default;
    ~Light() override;

    Color LightColor = Color::White();
    float Intensity = 1.0f;

    // The frame has one light: the earliest enabled live light of the engine lights it.
    void CollectRender(RenderFrame& frame) override;

    // The earliest enabled live light of that engine; null when there is none.
    static Light* Main(const Engine& engine);

private:
    void EngineLive(bool live) override;
};

}  // namespace engine
