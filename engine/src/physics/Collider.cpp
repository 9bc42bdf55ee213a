// Colliders and rigidbodies join the physics world while live.
#include "engine/Collider.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "physics/Shapes.h"

namespace engine {

// Ties colliders and rigidbodies to the physics world as they go live or stop being live, doing
// nothing without an engine. A collider's body is the one found on its object or its parents, and
// counts only while live.
Rigidbody* Collider::AttachedRigidbody() const {
    Rigidbody* body = GameObject().GetComponentInParent<Rigidbody>();
    return body != nullptr && body->IsLive() ? body : nullptr;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    auto hit = shapes::Raycast(shapes::Place(*this), ray, maxDistance);
    if (hit) hit->HitCollider = const_cast<Collider*>(this);
    return hit;
}

void Collider::EngineLive(bool live) {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) return;
    if (live) {
        engine->Physics().Register(*this);
    } else {
        engine->Physics().Unregister(*this);
    }
}

void Collider::EngineDestroy() {}

void Rigidbody::EngineLive(bool live) {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) return;
    if (live) {
        engine->Physics().BodiesChanged();
    } else {
        // Clears stored pointers to this body at once; BodiesChanged alone handles the arrival of
        // a new one.
        engine->Physics().ForgetBody(*this);
    }
}

}  // namespace engine
