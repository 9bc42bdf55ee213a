// Instantiate: deep copies of templates whose internal references point into the copy.
#include <gtest/gtest.h>

#include "engine/ReferenceMap.h"
#include "engine/SceneManager.h"
#include "engine/core/Probe.h"

using namespace enginetest;
using engine::GameObject;

namespace {

// Refers to a part of its own tree and to something outside it.
class Wagon : public engine::Behaviour {
public:
    engine::Transform* Coupler = nullptr;
    Wagon* Next = nullptr;
    engine::GameObject* Depot = nullptr;  // outside the template
    std::vector<engine::GameObject*> Lamps;
    int Number = 0;
    std::string SeenInAwake;

    void RemapReferences(const engine::ReferenceMap& map) override {
        map.Remap(Coupler);
        map.Remap(Next);
        map.Remap(Depot);
        map.RemapAll(Lamps);
    }

protected:
    void Awake() override { SeenInAwake = Coupler != nullptr ? Coupler->GameObject().HierarchyPath() : "none"; }
};

// No copy constructor: it cannot be copied, and is left out of copies.
class Unique : public engine::Component {
public:
    Unique() = default;
    Unique(const Unique&) = delete;
};

}  // namespace

TEST(Instantiate, CopiesTheTreeAndPointsReferencesIntoTheCopy) {
    TestEngine t;
    GameObject& depot = t.Scene().CreateGameObject("Depot");

    GameObject prefab("Train");  // a free-standing template: never awake
    prefab.SetTag("Player");
    GameObject& front = prefab.CreateChild("Front");
    GameObject& coupler = front.CreateChild("Coupler");
    GameObject& back = prefab.CreateChild("Back");
    back.SetActive(false);
    Wagon& w1 = front.AddComponent<Wagon>();
    Wagon& w2 = back.AddComponent<Wagon>();
    w1.Coupler = &coupler.Transform();
    w1.Next = &w2;
    w1.Depot = &depot;
    w1.Number = 7;
    w1.Lamps = {&coupler, &depot};
    w2.SetEnabled(false);
    EXPECT_EQ(w1.SeenInAwake, "");

    GameObject& copy = t.engine.Scenes().Instantiate(prefab);
    EXPECT_EQ(copy.Name(), "Train(Clone)");
    EXPECT_EQ(copy.Tag(), "Player");
    EXPECT_EQ(copy.GetScene(), &t.Scene());
    GameObject* copyFront = copy.Find("Front");
    GameObject* copyCoupler = copy.Find("Front/Coupler");
    GameObject* copyBack = copy.Find("Back");
    ASSERT_NE(copyFront, nullptr);
    ASSERT_NE(copyCoupler, nullptr);
    ASSERT_NE(copyBack, nullptr);
    EXPECT_FALSE(copyBack->ActiveSelf());

    auto* c1 = copyFront->GetComponent<Wagon>();
    auto* c2 = copyBack->GetComponent<Wagon>();
    ASSERT_NE(c1, nullptr);
    ASSERT_NE(c2, nullptr);
    EXPECT_NE(c1, &w1);
    EXPECT_EQ(c1->Number, 7);
    EXPECT_EQ(c1->Coupler, &copyCoupler->Transform());
    EXPECT_EQ(c1->Next, c2);
    EXPECT_EQ(c1->Depot, &depot);  // outside the template: unchanged
    EXPECT_EQ(c1->Lamps, (std::vector<GameObject*>{copyCoupler, &depot}));
    EXPECT_FALSE(c2->Enabled());
    // Awake on the copy already sees its remapped references.
    EXPECT_EQ(c1->SeenInAwake, "Train(Clone)/Front/Coupler");
    EXPECT_TRUE(c1->IsLive());
    EXPECT_FALSE(c2->IsLive());

    // The template itself is untouched.
    EXPECT_EQ(w1.Coupler, &coupler.Transform());
    EXPECT_FALSE(w1.IsLive());
}

TEST(Instantiate, PlacesUnderAParentOrAtAPose) {
    TestEngine t;
    GameObject prefab("Box");
    prefab.Transform().SetLocalPosition({1, 0, 0});
    prefab.AddComponent<Unique>();

    GameObject& holder = t.Scene().CreateGameObject("Holder");
    holder.Transform().SetPosition({0, 10, 0});
    GameObject& under = t.engine.Scenes().Instantiate(prefab, &holder.Transform());
    EXPECT_EQ(under.Transform().Parent(), &holder.Transform());
    EXPECT_EQ(under.Transform().Position(), (engine::Vector3{1, 10, 0}));
    EXPECT_EQ(under.GetComponent<Unique>(), nullptr);  // could not be copied

    GameObject& posed = t.engine.Scenes().Instantiate(prefab, {3, 4, 5}, engine::Quaternion::Euler(0, 90, 0));
    EXPECT_EQ(posed.Transform().Position(), (engine::Vector3{3, 4, 5}));
    EXPECT_EQ(posed.Transform().Forward(), engine::Vector3::Right());

    // A copy of a copy.
    GameObject& again = t.engine.Scenes().Instantiate(posed);
    EXPECT_EQ(again.Name(), "Box(Clone)(Clone)");
}
