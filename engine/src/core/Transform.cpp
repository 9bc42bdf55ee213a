// Transform: the hierarchy (who owns whom), local and world placement, and conversions between them.
#include "engine/Transform.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "core/Lifecycle.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Keeps each object's placement relative to its parent and works out world values on demand by
// climbing the parent chain, so moving a parent needs no update of its children. World setters
// convert back through the parent and end in the local setters. The tree itself lives in the game
// objects: a parent's child list or a scene's root list owns each attached object, and reparenting
// moves that ownership. Touch and PlacementStamp let other code, such as the physics world, notice
// that something on a chain has moved.
Vector3 WrapEuler(Vector3 e) {
    // fmod keeps the sign of its input, so -90 stays -90 and becomes 270 after the addition. A
    // tiny negative such as -1e-9 rounds to exactly 360 when 360 is added, and the last step turns
    // that into 0 to keep the range [0, 360).
    const auto wrap = [](float d) {
        float r = std::fmod(d, 360.0f);
        if (r < 0.0f) r += 360.0f;
        return r >= 360.0f ? 0.0f : r;
    };
    return {wrap(e.x), wrap(e.y), wrap(e.z)};
}

// A zero divisor gives 0 instead of infinity or NaN. SetParent needs this when the new parent is
// flattened along an axis.
float SafeDivide(float a, float b) { return b != 0.0f ? a / b : 0.0f; }

}  // namespace

engine::Transform* Transform::Parent() const {
    engine::GameObject* p = GameObject()._parent;
    return p != nullptr ? &p->Transform() : nullptr;
}

engine::Transform& Transform::Root() {
    engine::Transform* t = this;
    while (engine::Transform* p = t->Parent()) t = p;
    return *t;
}

int Transform::ChildCount() const { return static_cast<int>(GameObject()._children.size()); }

// The checked at() throws on a bad index. A negative one becomes a huge unsigned number and fails
// the same check.
engine::Transform& Transform::GetChild(int index) const { return GameObject()._children.at(index)->Transform(); }

// Walks down one name per path segment, looking at direct children at each level. The first child
// with a matching name is taken for good: if two children are called "Arm" and just the second has
// a "Hand", "Arm/Hand" gives null. An empty path also gives null.
engine::Transform* Transform::Find(std::string_view path) const {
    if (path.empty()) return nullptr;
    const engine::Transform* at = this;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const engine::Transform* next = nullptr;
        for (const auto& child : at->GameObject()._children) {
            if (child->Name() == name) {
                next = &child->Transform();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        at = next;
    }
    return const_cast<engine::Transform*>(at);
}

// The walk starts at this transform, so a transform counts as a child of itself. SetParent relies
// on that to refuse an object as its own parent.
bool Transform::IsChildOf(const engine::Transform& ancestor) const {
    for (const engine::Transform* t = this; t != nullptr; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const engine::GameObject& self = GameObject();
    // Siblings are the parent's children, or the scene's roots for a top-level object. A
    // free-standing object has no list and reports 0, the same as a first sibling.
    const auto* list = self._parent != nullptr ? &self._parent->_children : self._scene != nullptr ? &self._scene->_roots : nullptr;
    if (list == nullptr) return 0;
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == &self) return static_cast<int>(i);
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    engine::GameObject& self = GameObject();
    auto* list = self._parent != nullptr ? &self._parent->_children : self._scene != nullptr ? &self._scene->_roots : nullptr;
    if (list == nullptr) return;
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& p) { return p.get() == &self; });
    if (it == list->end()) return;
    // The pointer is moved out before the erase, as erasing an owning entry would destroy the
    // object.
    auto owned = std::move(*it);
    list->erase(it);
    // The index counts positions in the list without this object. With A, B, C, moving A to 2
    // leaves B, C, allows 0 to 2, and ends as B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(owned));
}

// The huge index is clamped to the list size, which is the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

// Refusals come first, so a rejected call leaves the hierarchy as it was. After them the order is:
// read world placement, move ownership, update the scene, restore placement, then tell physics and
// the lifecycle.
void Transform::SetParent(engine::Transform* parent, bool worldPositionStays) {
    engine::GameObject& self = GameObject();
    engine::Transform* const old = Parent();
    if (parent == old) return;
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Warning("SetParent: '" + self.HierarchyPath() + "' cannot go below itself");
        return;
    }
    engine::Scene* const targetScene = parent != nullptr ? parent->GameObject()._scene : self._scene;
    if (parent == nullptr && targetScene == nullptr) {
        Log::Warning("SetParent: '" + self.HierarchyPath() + "' belongs to no scene and cannot become a root");
        return;
    }
    // With neither parent nor scene, no list here holds the owning pointer, so there is nothing to
    // hand to the new parent.
    if (old == nullptr && self._scene == nullptr) {
        Log::Warning("SetParent: '" + self.Name() + "' is a free-standing object owned by its maker");
        return;
    }

    // Stamps the move even when the local values stay unchanged. Otherwise, if this transform
    // already had the newest stamp on both chains, PlacementStamp would not show the new parent.
    Touch();
    // World values are read through the parent link, so they must be taken before it changes.
    const Vector3 worldPosition = Position();
    const Quaternion worldRotation = Rotation();
    const Vector3 worldScale = LossyScale();

    std::unique_ptr<engine::GameObject> owned;
    if (old != nullptr) {
        auto& siblings = old->GameObject()._children;
        const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == &self; });
        owned = std::move(*it);
        siblings.erase(it);
    } else {
        owned = self._scene->ReleaseRoot(self);
    }
    if (parent != nullptr) {
        self._parent = &parent->GameObject();
        parent->GameObject()._children.push_back(std::move(owned));
    } else {
        self._parent = nullptr;
        targetScene->AdoptRoot(std::move(owned));
    }
    if (self._scene != targetScene) self.SetSceneRecursive(targetScene);

    // The new parent is linked by now, so these setters convert into its space. A world scale of 6
    // under a parent scale of 3 gives a local scale of 2.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vector3 parentScale = parent != nullptr ? parent->LossyScale() : Vector3::One();
        SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                       SafeDivide(worldScale.z, parentScale.z)});
    }
    // A collider finds its rigidbody through its parents, so a new parent can mean a different
    // body.
    if (engine::Engine* engine = self.GetEngine()) engine->Physics().BodiesChanged();
    Lifecycle::Refresh(self);
}

void Transform::SetLocalRotation(Quaternion q) {
    _localRotation = q;
    // The hint holds angles given by a caller and would no longer match a rotation set directly.
    _eulerHint.reset();
    Touch();
}

Vector3 Transform::LocalEulerAngles() const { return _eulerHint ? *_eulerHint : _localRotation.EulerAngles(); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
    _localRotation = Quaternion::Euler(degrees);
    // Keeps the caller's angles, because a quaternion does not remember them: (100, 0, 0) read
    // back from the rotation would come out as (80, 180, 180).
    _eulerHint = WrapEuler(degrees);
    Touch();
}

Vector3 Transform::Position() const {
    const engine::Transform* p = Parent();
    return p != nullptr ? p->TransformPoint(_localPosition) : _localPosition;
}

void Transform::SetPosition(Vector3 position) {
    const engine::Transform* p = Parent();
    // Under a parent with zero scale the inverse matrix is all zeros, so the local position
    // becomes zero.
    SetLocalPosition(p != nullptr ? p->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    const engine::Transform* p = Parent();
    return p != nullptr ? p->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quaternion q) {
    const engine::Transform* p = Parent();
    // Undoes the parent's rotation on the left, so that Rotation(), which multiplies the parent on
    // that side, yields q again.
    SetLocalRotation(p != nullptr ? Quaternion::Inverse(p->Rotation()) * q : q);
}

// Without a parent, world and local rotation are the same, so the remembered angles can be
// returned.
Vector3 Transform::EulerAngles() const { return Parent() != nullptr ? Rotation().EulerAngles() : LocalEulerAngles(); }

void Transform::SetEulerAngles(Vector3 degrees) {
    if (Parent() == nullptr) {
        SetLocalEulerAngles(degrees);
    } else {
        SetRotation(Quaternion::Euler(degrees));
    }
}

// Multiplies scales axis by axis and ignores rotation, so the skew from a rotated child under an
// unevenly scaled parent is not represented. The matrices do carry it.
Vector3 Transform::LossyScale() const {
    const engine::Transform* p = Parent();
    return p != nullptr ? Vector3::Scale(p->LossyScale(), _localScale) : _localScale;
}

void Transform::SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward, Vector3::Up())); }

Vector3 Transform::TransformPoint(Vector3 local) const { return LocalToWorldMatrix().MultiplyPoint(local); }
// Applies rotation alone, whereas TransformPoint also applies scale and position, and
// TransformVector applies scale but no position.
Vector3 Transform::TransformDirection(Vector3 local) const { return Rotation() * local; }
Vector3 Transform::TransformVector(Vector3 local) const { return LocalToWorldMatrix().MultiplyVector(local); }
Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldToLocalMatrix().MultiplyPoint(world); }
Vector3 Transform::InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(Rotation()) * world; }
Vector3 Transform::InverseTransformVector(Vector3 world) const { return WorldToLocalMatrix().MultiplyVector(world); }

void Transform::Translate(Vector3 delta, Space relativeTo) {
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    const Quaternion r = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left to turn about the world's axes.
        SetLocalRotation(_localRotation * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::Rotate(Vector3 axis, float degrees, Space relativeTo) {
    const Quaternion r = Quaternion::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        SetLocalRotation(_localRotation * r);
    } else {
        SetRotation(r * Rotation());
    }
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp) {
    const Vector3 forward = worldPosition - Position();
    // A target within about 1e-6 units gives no usable direction, so the current rotation is kept.
    if (forward.SqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const engine::Transform& target, Vector3 worldUp) { LookAt(target.Position(), worldUp); }

Matrix4x4 Transform::LocalToWorldMatrix() const {
    const Matrix4x4 local = Matrix4x4::TRS(_localPosition, _localRotation, _localScale);
    const engine::Transform* p = Parent();
    return p != nullptr ? p->LocalToWorldMatrix() * local : local;
}

void Transform::Touch() {
    // One clock for all transforms: the newest stamp along a chain tells whether anything on it moved.
    static std::atomic<std::uint64_t> clock{0};
    // fetch_add returns the old value, so the first stamp is 1. Relaxed order is enough because
    // the counter guards no other data.
    _stamp = clock.fetch_add(1, std::memory_order_relaxed) + 1;
}

// Taking the maximum makes a parent's move visible below it without visiting the children: stamps
// 3 and 7 give 7, and touching the parent at 9 gives 9.
std::uint64_t Transform::PlacementStamp() const {
    std::uint64_t stamp = _stamp;
    for (const engine::Transform* t = Parent(); t != nullptr; t = t->Parent()) stamp = std::max(stamp, t->_stamp);
    return stamp;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return Matrix4x4::Inverse(LocalToWorldMatrix()); }

}  // namespace engine
