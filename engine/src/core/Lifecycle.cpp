// When components wake, go live, go dead and are destroyed; renderers are listed while live.
#include "core/Lifecycle.h"

#include <algorithm>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/RenderCollector.h"
#include "engine/Scene.h"

namespace engine {

namespace {

// Turns the switches of an object tree into hook calls on its components. CollectTree flattens the
// tree, parents before children, and Refresh then hands each component to Apply, which calls
// EngineLive only when the wanted liveness differs from the stored one. Teardown goes the other
// way and bypasses Apply. The flags _awoken, _live and _tornDown on the component carry the state
// between calls, and the engine's renderer list is changed together with _live.
void CollectTree(GameObject& object, std::vector<Component*>& out, std::vector<GameObject*>& owners) {
    for (const auto& c : object.Components()) {
        out.push_back(c.get());
        owners.push_back(&object);
    }
    for (int i = 0; i < object.Transform().ChildCount(); ++i)
        CollectTree(object.Transform().GetChild(i).GameObject(), out, owners);
}

bool ObjectRuns(const GameObject& object) {
    const Scene* scene = object.GetScene();
    return scene != nullptr && scene->IsRunning();
}

}  // namespace

void Lifecycle::Apply(Component& c, bool objectActive) {
    bool justAwoken = false;
    if (!c._awoken && objectActive) {
        // Set before the hook runs, so a Refresh made from inside Awake cannot wake the component
        // a second time.
        c._awoken = true;
        justAwoken = true;
        c.EngineAwake();
    }
    // Awake may have switched things; read them again.
    GameObject& owner = *c._gameObject;
    const bool live = !c._tornDown && ObjectRuns(owner) && owner.ActiveInHierarchy() && c._enabled && c._awoken;
    // Routines started in an Awake that switched its own behaviour off never run.
    if (justAwoken && !live)
        if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) behaviour->StopAllCoroutines();
    // If Awake led to a nested Refresh that already made the component live, both sides are true
    // here and EngineLive is not called twice.
    if (live == c._live) return;
    // Stored before the hook, so a nested call from EngineLive compares against the new state.
    c._live = live;
    if (Engine* engine = owner.GetEngine()) Lifecycle::ListRenderer(*engine, c, live);
    c.EngineLive(live);
}

void Lifecycle::Refresh(GameObject& root) {
    if (!ObjectRuns(root)) return;
    // A hook may reparent or add things; walk a snapshot and re-read each component's state.
    std::vector<Component*> components;
    std::vector<GameObject*> owners;
    CollectTree(root, components, owners);
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component& c = *components[i];
        // An earlier hook in this walk may have moved the component to another object or torn it
        // down; either way the snapshot entry no longer applies.
        if (c._gameObject != owners[i] || c._tornDown) continue;
        Apply(c, ObjectRuns(*owners[i]) && owners[i]->ActiveInHierarchy());
    }
}

void Lifecycle::RefreshComponent(Component& c) {
    if (c._tornDown || !ObjectRuns(*c._gameObject)) return;
    Apply(c, c._gameObject->ActiveInHierarchy());
}

void Lifecycle::TeardownComponent(Component& c) {
    if (c._tornDown) return;
    if (c._live) {
        c._live = false;
        if (Engine* engine = c._gameObject->GetEngine()) Lifecycle::ListRenderer(*engine, c, false);
        c.EngineLive(false);
    }
    // Marked before EngineDestroy, so a nested teardown returns at the top. A component that never
    // woke is marked too but gets no EngineDestroy.
    c._tornDown = true;
    if (c._awoken) c.EngineDestroy();
}

void Lifecycle::Teardown(GameObject& root) {
    std::vector<Component*> components;
    std::vector<GameObject*> owners;
    CollectTree(root, components, owners);
    // Everything goes dead first, so no OnDestroy sees a half-live tree.
    for (Component* c : components) {
        if (!c->_live) continue;
        c->_live = false;
        if (Engine* engine = c->_gameObject->GetEngine()) Lifecycle::ListRenderer(*engine, *c, false);
        c->EngineLive(false);
    }
    // The loop above has cleared _live, so this normally only marks and destroys; a component that
    // a hook made live again is switched off first.
    for (Component* c : components) TeardownComponent(*c);
}

void Lifecycle::TeardownScene(Scene& scene) {
    scene._tearingDown = true;
    for (GameObject* root : scene.RootObjects()) Teardown(*root);
}

void Lifecycle::ListRenderer(Engine& engine, Component& component, bool live) {
    auto* renderer = dynamic_cast<RenderCollector*>(&component);
    if (renderer == nullptr) return;
    auto& list = engine._renderers;
    if (live) {
        list.push_back(renderer);
    } else {
        const auto it = std::find(list.begin(), list.end(), renderer);
        if (it != list.end()) list.erase(it);
    }
}

}  // namespace engine
