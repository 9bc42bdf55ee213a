// Transforms and the hierarchy: world and local placement, reparenting, paths and component lookups.
#include <gtest/gtest.h>

#include "engine/core/Probe.h"

using namespace enginetest;
using engine::GameObject;
using engine::Quaternion;
using engine::Vector3;

namespace {

// Builds small object trees and checks world and local placement, parent changes, path and
// component lookups, and sibling order against values worked out by hand. Vectors are compared
// component by component within a tolerance, while read-backs that must be exact use plain
// equality. The parenting test goes through a scene, because it also counts root objects; the
// others hang children on a local root. Steps within a test build on each other, so moving one
// changes what the later lines expect.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Empty, so a lookup by this type can only find the objects on which a test put one.
struct Marker : engine::Behaviour {};

}  // namespace

TEST(Transform, ChildPlacementFollowsTheParent) {
    GameObject root("Root");
    root.Transform().SetLocalPosition({10, 0, 0});
    root.Transform().SetLocalEulerAngles({0, 90, 0});
    root.Transform().SetLocalScale({2, 2, 2});
    GameObject& child = root.CreateChild("Child");
    child.Transform().SetLocalPosition({0, 0, 1});

    // Local (0, 0, 1) is scaled to (0, 0, 2), turned to (2, 0, 0), then moved by (10, 0, 0).
    ExpectNear(child.Transform().Position(), {12, 0, 0});  // forward of the parent is +x, scaled by 2
    ExpectNear(child.Transform().Forward(), {1, 0, 0});
    ExpectNear(child.Transform().LossyScale(), {2, 2, 2});
    ExpectNear(root.Transform().InverseTransformPoint({12, 0, 0}), {0, 0, 1});
    // A direction is only turned and keeps length 1; a vector is scaled as well and comes out with
    // length 2. Neither picks up the parent's position.
    ExpectNear(root.Transform().TransformDirection({0, 0, 1}), {1, 0, 0});
    ExpectNear(root.Transform().TransformVector({0, 0, 1}), {2, 0, 0});

    // Setting a world position solves for the local one: (10, 4, 0) less the root's (10, 0, 0) is
    // (0, 4, 0), and halved by the scale (0, 2, 0).
    child.Transform().SetPosition({10, 4, 0});
    ExpectNear(child.Transform().LocalPosition(), {0, 2, 0});
    child.Transform().SetRotation(Quaternion::Identity());
    ExpectNear(child.Transform().EulerAngles(), {0, 0, 0});
    // To face along the world axes under a parent turned by 90, the child needs a local turn of
    // -90, which reads back as 270.
    ExpectNear(child.Transform().LocalEulerAngles(), {0, 270, 0});
    ExpectNear(child.Transform().LocalToWorldMatrix().MultiplyPoint({0, 0, 0}), {10, 4, 0});
}

TEST(Transform, EulerAnglesSetAreReadBackAsSet) {
    GameObject o;
    o.Transform().SetLocalEulerAngles({0, 33.3f, 0});
    EXPECT_EQ(o.Transform().LocalEulerAngles().y, 33.3f);  // exactly, not via the quaternion
    o.Transform().SetLocalEulerAngles({-90, 400, 0});
    // Angles are wrapped on reading: -90 + 360 = 270 and 400 - 360 = 40.
    EXPECT_EQ(o.Transform().LocalEulerAngles().x, 270.0f);
    EXPECT_EQ(o.Transform().LocalEulerAngles().y, 40.0f);
    const Quaternion before = o.Transform().Rotation();
    // A world-space turn about y adds to the yaw, 40 + 10 = 50. At a pitch of -90 yaw and roll
    // turn about the same axis, and the read-back must put the whole turn into yaw.
    o.Transform().Rotate({0, 10, 0}, engine::Space::World);
    ExpectNear(o.Transform().Rotation() * Vector3::Forward(), Quaternion::Euler(-90, 50, 0) * Vector3::Forward());
    ExpectNear(o.Transform().LocalEulerAngles(), {270, 50, 0}, 1e-3f);  // read from the rotation now
    // Puts yaw 40 back, so that the next turn does not add to the world one. A turn in the
    // object's own space multiplies on the right of the old rotation.
    o.Transform().SetLocalRotation(before);
    o.Transform().Rotate({0, 10, 0});  // about its own up
    ExpectNear(o.Transform().Rotation() * Vector3::Right(), before * (Quaternion::Euler(0, 10, 0) * Vector3::Right()));
}

TEST(Transform, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    TestEngine t;
    GameObject& parent = t.Scene().CreateGameObject("Parent");
    parent.Transform().SetPosition({5, 0, 0});
    parent.Transform().SetEulerAngles({0, 90, 0});
    GameObject& a = t.Scene().CreateGameObject("A");
    a.Transform().SetPosition({1, 2, 3});
    a.Transform().SetParent(&parent.Transform());
    ExpectNear(a.Transform().Position(), {1, 2, 3});
    // Only Parent is left as a root, since A moved below it.
    EXPECT_EQ(t.Scene().RootObjects().size(), 1u);

    GameObject& b = t.Scene().CreateGameObject("B");
    b.Transform().SetPosition({0, 0, 1});
    b.Transform().SetParent(&parent.Transform(), false);
    ExpectNear(b.Transform().LocalPosition(), {0, 0, 1});
    // The local (0, 0, 1) is kept, so the parent's turn makes it (1, 0, 0) and its position adds
    // 5.
    ExpectNear(b.Transform().Position(), {6, 0, 0});

    // Back to the root, and no cycles.
    a.Transform().SetParent(nullptr);
    ExpectNear(a.Transform().Position(), {1, 2, 3});
    EXPECT_EQ(t.Scene().RootObjects().size(), 2u);
    // B is already a child of Parent, so this would close a loop; the call is refused and Parent
    // stays a root.
    parent.Transform().SetParent(&b.Transform());
    EXPECT_EQ(parent.Transform().Parent(), nullptr);
}

TEST(Transform, LookAtTurnsForwardToTheTarget) {
    GameObject o;
    o.Transform().SetPosition({1, 1, 1});
    o.Transform().LookAt({1, 1, 11});
    ExpectNear(o.Transform().Forward(), {0, 0, 1});
    o.Transform().LookAt({4, 5, 1});
    ExpectNear(o.Transform().Forward(), Vector3{3, 4, 0}.Normalized());
    // A level right axis means that looking up at the target adds no roll.
    EXPECT_NEAR(o.Transform().Right().y, 0.0f, 1e-5f);
}

TEST(GameObject, PathsFindAndComponentLookups) {
    GameObject root("Root");
    GameObject& child = root.CreateChild("Child");
    GameObject& leaf = child.CreateChild("Leaf");
    GameObject& other = root.CreateChild("Other");
    EXPECT_EQ(leaf.HierarchyPath(), "Root/Child/Leaf");
    // Find starts below the object it is called on, so the path leaves out "Root", which
    // HierarchyPath includes.
    EXPECT_EQ(root.Find("Child/Leaf"), &leaf);
    EXPECT_EQ(root.Find("Child/Nope"), nullptr);
    EXPECT_EQ(root.Find("Other"), &other);
    EXPECT_EQ(leaf.Transform().Root().GameObject().Name(), "Root");

    Marker& onLeaf = leaf.AddComponent<Marker>();
    Marker& onOther = other.AddComponent<Marker>();
    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    // The search goes depth first: the leaf under Child is found before Other, although Other is
    // nearer to the root.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onLeaf);
    // The search upwards begins with the object itself, so the leaf's own transform wins.
    EXPECT_EQ(leaf.GetComponentInParent<engine::Transform>(), &leaf.Transform());
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(), (std::vector<Marker*>{&onLeaf, &onOther}));
    child.SetActive(false);
    EXPECT_FALSE(leaf.ActiveInHierarchy());
    EXPECT_TRUE(leaf.ActiveSelf());
    // Searches skip objects inactive through a parent, so the leaf's marker drops out until
    // inactive ones are asked for with true.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &onOther);
    EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 2u);
}

TEST(GameObject, SiblingOrderCanBeChanged) {
    GameObject root("Root");
    GameObject& a = root.CreateChild("A");
    root.CreateChild("B");
    GameObject& c = root.CreateChild("C");
    c.Transform().SetAsFirstSibling();
    EXPECT_EQ(root.Transform().GetChild(0).GameObject().Name(), "C");
    // The order is now C, A, B; moving A last makes it C, B, A.
    EXPECT_EQ(a.Transform().GetSiblingIndex(), 1);
    a.Transform().SetAsLastSibling();
    EXPECT_EQ(root.Transform().GetChild(2).GameObject().Name(), "A");
}
