// A trigger volume over a stretch of water: the train ("Player") entering it sees the underwater look
// (fog, sky, light); when the last of it has left, the surface look comes back.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Material.h"
#include "engine/RenderSettings.h"

namespace engine {
class Camera;
class Light;
}

class UnderwaterSwitcher : public engine::Behaviour {
public:
    // The tag an object must carry to switch the look.
    static constexpr const char* PlayerTag = "Player";

    engine::Color fogWaterColor{0.05f, 0.25f, 0.35f};
    float fogWaterDensity = 0.02f;
    bool isUnderwater = true;
    engine::Color underwaterLightColor{0.4f, 0.65f, 0.8f};
    float underwaterLightIntensity = 0.6f;
    std::shared_ptr<const engine::Material> waterBoxMaterial;  // the sky under water

    // Whether this switcher's look is on now.
    bool IsLookUnderwater() const { return _insideCount > 0; }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SwitchToUnderwater();
    void SwitchToSurface();

    engine::Light* _sunLight = nullptr;  // any light of the scene; none: the light is left alone
    engine::Color surfaceLightColor;
    float surfaceLightIntensity = 1.0f;
    // The cameras' looks as they were before the switch, to give back at the surface.
    std::vector<std::pair<engine::Camera*, std::optional<engine::RenderSettings>>> _surfaceLooks;
    int _insideCount = 0;  // "Player" volumes inside: a train of several carriages leaves once all have
};
