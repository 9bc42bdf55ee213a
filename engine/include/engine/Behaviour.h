// Game behaviour: the lifecycle and per-frame hooks the engine calls, and the routines it owns.
#pragma once

#include "engine/Component.h"
#include "engine/Routine.h"

namespace engine {

class Collider;

// Hook order (see docs/engine.md): Awake once when the object is first active in a running scene,
// OnEnable each time it starts taking part, Start once before its first FixedUpdate or Update,
// then FixedUpdate / Update / LateUpdate / OnGUI every step and frame, OnDisable when switched off
// or deactivated (its routines stop), OnDestroy at the end of the frame it was destroyed in.
class Behaviour : public Component {
public:
    Behaviour() : Component(BehaviourKind{}) {}
    Behaviour(const Behaviour& other) : Component(other), _missingHooks(other._missingHooks) {}

    bool IsActiveAndEnabled() const { return IsLive(); }

    // Runs the routine now up to its first co_await; it stops when this behaviour is disabled or
    // destroyed. A behaviour not taking part in the frame starts nothing (one log line).
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(const RoutineHandle& handle);
    void StopAllCoroutines();

protected:
    // The per-frame hooks' own bodies tell the engine the behaviour has none, so it stops calling
    // them; an override never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate();
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnGUI();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}

private:
    friend class Lifecycle;
    friend class Engine;
    friend class Physics;
    friend class detail::RoutineScheduler;

    void EngineAwake() final;
    void EngineLive(bool live) final;
    void EngineDestroy() final;

    // Index of each per-frame hook's engine list, in the order FixedUpdate, Update, LateUpdate, OnGUI.
    enum Hook { FixedHook, UpdateHook, LateHook, GuiHook, HookCount };
    void DropHook(Hook hook);

    bool _started = false;
    bool _startQueued = false;
    bool _inAwake = false;  // routines may start during Awake, before the behaviour goes live
    unsigned char _missingHooks = 0;  // bit per Hook this behaviour does not have
    int _hookSlots[HookCount] = {-1, -1, -1, -1};  // its place in each engine list while live
    int _routineCount = 0;   // routines this behaviour owns that have not ended
};

}  // namespace engine
