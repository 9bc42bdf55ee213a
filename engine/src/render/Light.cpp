// The directional light's part of the frame.
#include "engine/Light.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "render/LiveList.h"

namespace engine {

// Tracks live lights and copies one of them into the render frame. Only the light of an engine
// that went live first writes; for the others CollectRender returns early. The destructor also
// takes the light off the list, which would otherwise keep a dangling pointer.
Light::~Light() { detail::SetLive(this, false); }

void Light::EngineLive(bool live) { detail::SetLive(this, live); }

Light* Light::Main(const Engine& engine) {
    for (Light* l : detail::LiveList<Light>())
        if (l->GetEngine() == &engine) return l;
    return nullptr;
}

void Light::CollectRender(RenderFrame& frame) {
    const Engine* engine = GetEngine();
    if (!engine || Main(*engine) != this) return;
    const Vector3 direction = Transform().Forward().Normalized();
    frame.Light.Direction = direction.SqrMagnitude() > 0.0f ? direction : Vector3::Forward();
    frame.Light.LightColor = LightColor;
    frame.Light.Intensity = Intensity;
}

}  // namespace engine
