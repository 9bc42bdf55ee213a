// The underwater look, switched on by the train's way in and back off when all of it is out.
#include "World/UnderwaterSwitcher.h"

#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/GameObject.h"
#include "engine/Light.h"
#include "engine/SceneManager.h"

// Counts the PlayerTag colliders inside the volume and changes the look only when that count
// leaves zero or returns to it. Start records the surface light once; entering saves each camera's
// look before overwriting it, and leaving puts cameras and light back.
void UnderwaterSwitcher::Start() {
    _sunLight = Scenes().FindObjectOfType<engine::Light>();
    if (_sunLight) {
        surfaceLightColor = _sunLight->LightColor;
        surfaceLightIntensity = _sunLight->Intensity;
    }
}

void UnderwaterSwitcher::OnTriggerEnter(engine::Collider& other) {
    if (!other.GameObject().CompareTag(PlayerTag) || !isUnderwater) return;
    // A second carriage takes the count from 1 to 2 and must not switch again: that would save
    // underwater looks as surface ones.
    if (_insideCount++ == 0) SwitchToUnderwater();
}

void UnderwaterSwitcher::OnTriggerExit(engine::Collider& other) {
    if (!other.GameObject().CompareTag(PlayerTag) || _insideCount == 0) return;
    if (--_insideCount == 0) SwitchToSurface();
}

void UnderwaterSwitcher::SwitchToUnderwater() {
    // The scene's look is every camera's: cab views and the chase camera alike.
    _surfaceLooks.clear();
    for (engine::Camera* camera : Scenes().FindObjectsOfType<engine::Camera>(true)) {
        _surfaceLooks.emplace_back(camera, camera->Look);
        // A camera without a look starts from default settings here; the empty optional saved
        // above returns it to none.
        engine::RenderSettings look = camera->Look.value_or(engine::RenderSettings{});
        look.Fog = true;
        look.FogColor = fogWaterColor;
        look.FogDensity = fogWaterDensity;
        look.Skybox = waterBoxMaterial;
        camera->Look = look;
    }
    if (_sunLight) {
        _sunLight->LightColor = underwaterLightColor;
        _sunLight->Intensity = underwaterLightIntensity;
    }
}

void UnderwaterSwitcher::SwitchToSurface() {
    for (auto& [camera, look] : _surfaceLooks) camera->Look = look;
    _surfaceLooks.clear();
    if (_sunLight) {
        _sunLight->LightColor = surfaceLightColor;
        _sunLight->Intensity = surfaceLightIntensity;
    }
}
