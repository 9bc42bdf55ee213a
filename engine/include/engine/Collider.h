// The base of trigger and raycast volumes: a centre in the object's space and the trigger switch.
#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Ray.h"
#include "engine/Vector.h"

namespace engine {

class Rigidbody;

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    Vector3 Center;          // in the object's local space
    bool IsTrigger = false;  // reports enter/stay/exit instead of blocking

    virtual ColliderShape Shape() const = 0;
    // The rigidbody on this object or the nearest parent that has one.
    Rigidbody* AttachedRigidbody() const;
    // Where the ray first meets this volume within maxDistance.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

protected:
    Collider() = default;
    Collider(const Collider& other) = default;

private:
    friend class Physics;
    void EngineLive(bool live) override;
    void EngineDestroy() override;

    unsigned _physicsSerial = 0;  // identity while registered; 0 when not
};

class BoxCollider final : public Collider {
public:
    Vector3 Size = Vector3::One();
    ColliderShape Shape() const override { return ColliderShape::Box; }
};

class SphereCollider final : public Collider {
public:
    float Radius = 0.5f;
    ColliderShape Shape() const override { return ColliderShape::Sphere; }
};

// A cylinder with half spheres on its ends, along the local axis Direction (0 x, 1 y, 2 z).
class CapsuleCollider final : public Collider {
public:
    float Radius = 0.5f;
    float Height = 2.0f;  // end to end, spheres included
    int Direction = 1;
    ColliderShape Shape() const override { return ColliderShape::Capsule; }
};

// Marks its colliders (and those of its children) as moving bodies, as trigger reports need one.
// No forces are simulated: the game moves its bodies itself.
class Rigidbody final : public Component {
public:
    bool IsKinematic = true;

private:
    void EngineLive(bool live) override;
};

}  // namespace engine
