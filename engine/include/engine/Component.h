// The base of everything attached to a GameObject: its owner, an enabled switch, copy and remap hooks.
#pragma once

#include <memory>

namespace engine {

class Component;
class Engine;
class GameObject;
class Input;
class ReferenceMap;
class SceneManager;
class Time;
class Transform;

void Destroy(Component& component);

// Inside a component the names GameObject() and Transform() are the accessors, so a component's own
// code spells the types engine::GameObject and engine::Transform.
class Component {
public:
    virtual ~Component();
    Component& operator=(const Component&) = delete;

    engine::GameObject& GameObject() const { return *_gameObject; }
    engine::Transform& Transform() const;

    // Every component but Transform can be switched off; a switched-off component gets no hooks.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Taking part in the frame: enabled, its object active in the hierarchy, in a running scene.
    bool IsLive() const { return _live; }
    // Destroy was called; the component goes at the end of the frame.
    bool IsDestroyed() const { return _destroyRequested; }

    // The copy Instantiate makes. By default the copy constructor of the type that was added, which
    // copies plain pointers as they are; RemapReferences then points them into the copied tree.
    virtual std::unique_ptr<Component> Clone() const;
    // A component that refers to objects or components declares each such pointer here, e.g.
    //   void RemapReferences(const ReferenceMap& map) override { map.Remap(_target); }
    // Pointers to things outside the copied tree stay as they were.
    virtual void RemapReferences(const ReferenceMap& map) {}

    // The engine running this component's scene; null for templates outside any running scene.
    engine::Engine* GetEngine() const;
    // The running engine's clock and input; a template outside any engine sees a still clock.
    engine::Time& Time() const;
    const engine::Input& Input() const;
    engine::SceneManager& Scenes() const;

    // A Behaviour (and so gets hooks); known without a cast on the engine's hot paths.
    bool IsBehaviour() const { return _isBehaviour; }

protected:
    Component() = default;
    struct BehaviourKind {};
    explicit Component(BehaviourKind) : _isBehaviour(true) {}
    // Copies the settings (enabled), never the attachment or the lifecycle state.
    Component(const Component& other) : _enabled(other._enabled), _isBehaviour(other._isBehaviour) {}

private:
    friend class GameObject;
    friend class Lifecycle;
    friend class SceneManager;
    friend void Destroy(Component& component);

    // Engine notifications: once when the object first becomes active in a running scene, when the
    // component starts or stops taking part in the frame, and when it is destroyed.
    virtual void EngineAwake() {}
    virtual void EngineLive(bool live) {}
    virtual void EngineDestroy() {}

    using Cloner = std::unique_ptr<Component> (*)(const Component&);

    engine::GameObject* _gameObject = nullptr;
    Cloner _cloner = nullptr;
    bool _enabled = true;
    bool _isBehaviour = false;
    bool _live = false;
    bool _awoken = false;
    bool _destroyRequested = false;
    bool _tornDown = false;  // OnDisable and OnDestroy are behind it
};

}  // namespace engine
