// The one place that decides when components wake, take part in the frame, and are torn down.
#pragma once

namespace engine {

class Component;
class Engine;
class GameObject;
class Scene;

class Lifecycle {
public:
    // Brings every component of the object's tree in line with its switches: Awake once when the
    // object is first active in a running scene, then OnEnable / OnDisable as liveness changes.
    static void Refresh(GameObject& root);
    static void RefreshComponent(Component& component);
    // Switches off and destroys the tree's components (OnDisable, then OnDestroy) without freeing.
    static void Teardown(GameObject& root);
    static void TeardownComponent(Component& component);
    static void TeardownScene(Scene& scene);

private:
    static void Apply(Component& component, bool objectActive);
    static void ListRenderer(Engine& engine, Component& component, bool live);
};

}  // namespace engine
