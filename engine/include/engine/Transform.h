// Where an object sits: parent and children, local position, rotation and scale, and the world view of them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Component.h"
#include "engine/Matrix4x4.h"
#include "engine/Quaternion.h"
#include "engine/Vector.h"

namespace engine {

enum class Space { Self, World };

class Transform final : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;

    // Hierarchy. SetParent keeps the world placement by default, as moving a node in an editor does.
    engine::Transform* Parent() const;
    void SetParent(engine::Transform* parent, bool worldPositionStays = true);
    engine::Transform& Root();
    int ChildCount() const;
    engine::Transform& GetChild(int index) const;
    // A child by name, or a path of names "Child/Grandchild" below this one.
    engine::Transform* Find(std::string_view path) const;
    bool IsChildOf(const engine::Transform& ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vector3 p) {
        _localPosition = p;
        Touch();
    }
    Quaternion LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vector3 s) {
        _localScale = s;
        Touch();
    }
    // Degrees in [0, 360); angles that were set are read back as set (brought into that range).
    Vector3 LocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 degrees);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const;
    void SetEulerAngles(Vector3 degrees);
    // The world scale, as far as a vector can say it (exact without rotated non-uniform parents).
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    void SetForward(Vector3 forward);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 TransformDirection(Vector3 local) const;  // rotation only
    Vector3 TransformVector(Vector3 local) const;     // rotation and scale
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 InverseTransformDirection(Vector3 world) const;
    Vector3 InverseTransformVector(Vector3 world) const;

    void Translate(Vector3 delta, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float degrees, Space relativeTo = Space::Self);
    // Turns forward towards the point, keeping up as close to worldUp as it can.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const engine::Transform& target, Vector3 worldUp = Vector3::Up());

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;

    // Changes whenever this transform's world placement may have changed (its own or a parent's
    // placement, or its parent); caches of world shapes compare it.
    std::uint64_t PlacementStamp() const;

private:
    friend class SceneManager;
    void CopyPlacementFrom(const engine::Transform& other) {
        _localPosition = other._localPosition;
        _localRotation = other._localRotation;
        _localScale = other._localScale;
        _eulerHint = other._eulerHint;
        Touch();
    }
    // Marks the placement changed with a stamp newer than any given out before.
    void Touch();

    Vector3 _localPosition;
    Quaternion _localRotation;
    Vector3 _localScale = Vector3::One();
    std::optional<Vector3> _eulerHint;  // the angles last set, while the rotation is still theirs
    std::uint64_t _stamp = 0;           // when the local placement or the parent last changed
};

}  // namespace engine
