// Overlap and raycast tests of boxes, spheres and capsules, and rays through screen points.
#include <gtest/gtest.h>

#include "engine/Collider.h"
#include "engine/Physics.h"
#include "engine/core/Probe.h"

using namespace enginetest;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Places colliders by hand and checks overlap and raycast answers against distances that can be
// worked out on paper, then checks how a screen point becomes a world ray. The overlap table
// describes each shape as data, and a helper turns a row into two objects under a fresh root. The
// raycast test uses a scene instead, because its queries go through the engine's physics. The ray
// test needs only matrices.
struct Placed {
    engine::ColliderShape shape;
    Vector3 position;
    Vector3 euler;
    Vector3 scale{1, 1, 1};
};

// Sizes stay at the component's defaults, so a row changes a shape's extent only through its
// scale.
engine::Collider& Make(GameObject& root, const Placed& p) {
    GameObject& o = root.CreateChild();
    o.Transform().SetLocalPosition(p.position);
    o.Transform().SetLocalEulerAngles(p.euler);
    o.Transform().SetLocalScale(p.scale);
    switch (p.shape) {
        case engine::ColliderShape::Box: return o.AddComponent<engine::BoxCollider>();  // 1x1x1
        case engine::ColliderShape::Sphere: return o.AddComponent<engine::SphereCollider>();  // radius 0.5
        case engine::ColliderShape::Capsule: return o.AddComponent<engine::CapsuleCollider>();  // r 0.5, h 2, along y
    }
    // Reached only for a value outside the three cases, so that every path returns a collider.
    return o.AddComponent<engine::BoxCollider>();
}

}  // namespace

TEST(Shapes, OverlapTable) {
    using S = engine::ColliderShape;
    // Distances sit close to the point of touching. Two unit boxes touch at 0.5 + 0.5 = 1, so 0.99
    // overlaps and 1.01 does not. Turned by 45 degrees, one reaches 0.707 along x, which moves the
    // limit to 1.207, between 1.15 and 1.25.
    struct Case {
        const char* what;
        Placed a;
        Placed b;
        bool overlap;
    };
    // A sphere takes its largest scale on every axis: with scale (3, 1, 1) its radius is 1.5, so
    // 1.9 along y is still within 1.5 + 0.5. A sphere at (0.8, 0.8) lies 0.424 from the box corner
    // at (0.5, 0.5) and overlaps; at (0.9, 0.9) it lies 0.566 away, more than its radius. The
    // capsule rows at the corner give the same distances, because the capsule's lower cap is
    // centred 0.5 below its middle.
    const Case cases[] = {
        {"boxes side by side", {S::Box, {0, 0, 0}, {}}, {S::Box, {0.99f, 0, 0}, {}}, true},
        {"boxes apart", {S::Box, {0, 0, 0}, {}}, {S::Box, {1.01f, 0, 0}, {}}, false},
        {"turned box reaches", {S::Box, {0, 0, 0}, {}}, {S::Box, {1.15f, 0, 0}, {0, 45, 0}}, true},
        {"turned box short", {S::Box, {0, 0, 0}, {}}, {S::Box, {1.25f, 0, 0}, {0, 45, 0}}, false},
        {"edge to edge, axes crossed", {S::Box, {0, 0, 0}, {0, 45, 0}}, {S::Box, {0, 1.3f, 1.3f}, {45, 0, 0}}, false},
        {"scaled box", {S::Box, {0, 0, 0}, {}, {4, 1, 1}}, {S::Box, {2.4f, 0, 0}, {}}, true},
        {"spheres touch", {S::Sphere, {0, 0, 0}, {}}, {S::Sphere, {0, 0.99f, 0}, {}}, true},
        {"spheres apart", {S::Sphere, {0, 0, 0}, {}}, {S::Sphere, {0, 1.01f, 0}, {}}, false},
        {"scaled sphere", {S::Sphere, {0, 0, 0}, {}, {3, 1, 1}}, {S::Sphere, {0, 1.9f, 0}, {}}, true},
        {"sphere by box corner", {S::Box, {0, 0, 0}, {}}, {S::Sphere, {0.8f, 0.8f, 0}, {}}, true},
        {"sphere past box corner", {S::Box, {0, 0, 0}, {}}, {S::Sphere, {0.9f, 0.9f, 0}, {}}, false},
        {"capsule tip on sphere", {S::Capsule, {0, 0, 0}, {}}, {S::Sphere, {0, 1.45f, 0}, {}}, true},
        {"capsule side off sphere", {S::Capsule, {0, 0, 0}, {}}, {S::Sphere, {1.05f, 0, 0}, {}}, false},
        {"capsules crossed", {S::Capsule, {0, 0, 0}, {}}, {S::Capsule, {0, 0, 0.9f}, {0, 0, 90}}, true},
        {"capsules parallel apart", {S::Capsule, {0, 0, 0}, {}}, {S::Capsule, {1.1f, 0, 0}, {}}, false},
        {"capsule lying on box", {S::Capsule, {0, 0.95f, 0}, {0, 0, 90}}, {S::Box, {0, 0, 0}, {}}, true},
        {"capsule above box", {S::Capsule, {0, 1.05f, 0}, {0, 0, 90}}, {S::Box, {0, 0, 0}, {}}, false},
        {"capsule end at box corner", {S::Capsule, {0.8f, 1.3f, 0}, {}}, {S::Box, {0, 0, 0}, {}}, true},
        {"capsule end past box corner", {S::Capsule, {0.9f, 1.4f, 0}, {}}, {S::Box, {0, 0, 0}, {}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject root;
        const engine::Collider& a = Make(root, c.a);
        const engine::Collider& b = Make(root, c.b);
        EXPECT_EQ(engine::Physics::Overlaps(a, b), c.overlap);
        // The answer must not depend on which collider comes first, also when the two shapes
        // differ.
        EXPECT_EQ(engine::Physics::Overlaps(b, a), c.overlap);
    }
}

TEST(Shapes, RaycastFindsTheNearestLiveCollider) {
    TestEngine t;
    GameObject& near = t.Scene().CreateGameObject("Near");
    near.Transform().SetPosition({0, 0, 5});
    near.AddComponent<engine::BoxCollider>().Size = {2, 2, 2};
    GameObject& far = t.Scene().CreateGameObject("Far");
    far.Transform().SetPosition({0, 0, 10});
    far.AddComponent<engine::SphereCollider>().Radius = 1.0f;
    GameObject& side = t.Scene().CreateGameObject("Side");
    side.Transform().SetPosition({3, 0, 0});
    side.AddComponent<engine::CapsuleCollider>();

    // No tick runs in this test, so the queries must see positions, sizes and active flags as they
    // were just set.
    const engine::Physics& physics = t.engine.Physics();
    const engine::Ray forward({0, 0, 0}, {0, 0, 1});
    auto hit = physics.Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GameObject(), &near);
    // The box is 2 deep around z = 5, so its front face is at 4, with the normal pointing back at
    // the ray.
    EXPECT_NEAR(hit->Distance, 4.0f, 1e-5f);
    EXPECT_EQ(hit->Normal, (Vector3{0, 0, -1}));
    EXPECT_FALSE(physics.Raycast(forward, 3.5f));  // out of reach

    near.SetActive(false);
    hit = physics.Raycast(forward);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GameObject(), &far);
    // With the box inactive the ray goes on to the sphere, whose surface begins at 10 - 1 = 9.
    EXPECT_NEAR(hit->Distance, 9.0f, 1e-5f);

    // At a height of 0.5 the ray meets the capsule just where its straight side ends, so it is
    // still a full radius wide: 3 - 0.5 = 2.5.
    const engine::Ray across({0, 0.5f, 0}, {1, 0, 0});
    hit = physics.Raycast(across);
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->HitCollider->GameObject(), &side);
    EXPECT_NEAR(hit->Distance, 2.5f, 1e-4f);
    const engine::Ray down({3, 5, 0}, {0, -1, 0});
    hit = physics.Raycast(down);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->Point.y, 1.0f, 1e-4f);  // the capsule's top
    // Near is still inactive and Side is off this line, which leaves Far alone.
    EXPECT_EQ(physics.RaycastAll(engine::Ray({0, 0, -1}, {0, 0, 1})).size(), 1u);

    // From inside a volume nothing of it is hit; triggers can be left out.
    near.SetActive(true);
    EXPECT_EQ(&physics.Raycast(engine::Ray({0, 0, 5}, {0, 0, 1}))->HitCollider->GameObject(), &far);
    far.GetComponent<engine::SphereCollider>()->IsTrigger = true;
    // Far is now a trigger and left out by the last argument, and the ray starts inside Near, so
    // nothing remains.
    EXPECT_FALSE(physics.Raycast(engine::Ray({0, 0, 5}, {0, 0, 1}), 100.0f, false));
}

TEST(Shapes, ScreenPointToRayGoesThroughThePixel) {
    // A camera at (0, 2, -10) looking along +z.
    const engine::Matrix4x4 cameraToWorld =
        engine::Matrix4x4::TRS({0, 2, -10}, Quaternion::Identity(), {1, 1, 1});
    const engine::Matrix4x4 view = engine::Matrix4x4::Inverse(cameraToWorld);
    // With 90 degrees of height and a 2:1 view, the near plane at 0.5 is 0.5 high and 1 wide on
    // each side of the centre. This gives the corner direction (1, 0.5, 0.5), or (2, 1, 1) before
    // normalizing.
    const engine::Matrix4x4 projection = engine::Matrix4x4::Perspective(90.0f, 2.0f, 0.5f, 100.0f);
    const engine::Vector2 screen{800, 400};

    const engine::Ray centre = engine::ScreenPointToRay(view, projection, {400, 200}, screen);
    EXPECT_EQ(centre.Direction, (Vector3{0, 0, 1}));
    // The camera's z of -10 plus the near distance of 0.5.
    EXPECT_NEAR(centre.Origin.z, -9.5f, 1e-4f);  // on the near plane
    // The top-right corner: 45 degrees up, and twice as far across for the 2:1 view.
    const engine::Ray corner = engine::ScreenPointToRay(view, projection, {800, 400}, screen);
    EXPECT_EQ(corner.Direction, (Vector3{2, 1, 1}.Normalized()));
    // The bottom-left origin: y grows upwards.
    EXPECT_LT(engine::ScreenPointToRay(view, projection, {400, 0}, screen).Direction.y, 0.0f);
}
