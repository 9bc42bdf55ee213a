// Behaviour: joining and leaving the frame's lists as it goes live and dead, and its routines.
#include "engine/Behaviour.h"

#include <algorithm>

#include "core/RoutineScheduler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

// Ties a behaviour to the engine's frame. Going live puts it on one list per hook and queues it
// for Start; going dead takes it off both, stops its routines and calls OnDisable. _hookSlots
// remembers its place in each list, with a negative value for not listed, so leaving just nulls an
// entry that the engine squeezes out later. Hooks that a class does not override remove themselves
// on their first call.
void Behaviour::EngineAwake() {
    _inAwake = true;
    Awake();
    _inAwake = false;
}

void Behaviour::EngineLive(bool live) {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) return;
    if (live) {
        for (int h = 0; h < HookCount; ++h) {
            if (_missingHooks & (1u << h)) continue;
            _hookSlots[h] = static_cast<int>(engine->_hookLists[h].size());
            engine->_hookLists[h].push_back(this);
        }
        // _started stays set when the behaviour goes dead, so going live again does not queue a
        // second Start.
        if (!_started && !_startQueued) {
            _startQueued = true;
            engine->_pendingStart.push_back(this);
        }
        OnEnable();
    } else {
        for (int h = 0; h < HookCount; ++h) {
            if (_hookSlots[h] < 0) continue;
            // Erasing here would shift the entries behind and make their stored slots wrong, and
            // could upset a pass over this list.
            engine->_hookLists[h][_hookSlots[h]] = nullptr;
            engine->_hookListHoles = true;
            _hookSlots[h] = -1;
        }
        if (_startQueued) {
            // Nulling the entry cancels the Start; if it has not run, the next time live queues it
            // again.
            std::replace(engine->_pendingStart.begin(), engine->_pendingStart.end(), this, static_cast<Behaviour*>(nullptr));
            _startQueued = false;
        }
        engine->_routines->StopAllOwnedBy(*this);
        OnDisable();
    }
}

void Behaviour::EngineDestroy() { OnDestroy(); }

void Behaviour::DropHook(Hook hook) {
    // One bit per hook: index 2 sets 1 << 2 = 4. EngineLive checks the bit, so the behaviour stays
    // off this list when it goes live again.
    _missingHooks |= static_cast<unsigned char>(1u << hook);
    if (_hookSlots[hook] < 0) return;
    if (engine::Engine* engine = GetEngine()) {
        engine->_hookLists[hook][_hookSlots[hook]] = nullptr;
        engine->_hookListHoles = true;
    }
    _hookSlots[hook] = -1;
}

// The base bodies run when nothing overrides them. An override must not call its base version, or
// it would drop itself from the list.
void Behaviour::FixedUpdate() { DropHook(FixedHook); }
void Behaviour::Update() { DropHook(UpdateHook); }
void Behaviour::LateUpdate() { DropHook(LateHook); }
void Behaviour::OnGUI() { DropHook(GuiHook); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    engine::Engine* engine = GetEngine();
    // Awake runs just before the behaviour goes live, so routines started there are allowed; they
    // are stopped again if Awake leaves the behaviour switched off.
    const bool awakeningLive = _inAwake && Enabled() && GameObject().ActiveInHierarchy();
    if (engine == nullptr || !(IsLive() || awakeningLive)) {
        Log::Warning("StartCoroutine: '" + GameObject().HierarchyPath() + "' is not active, so nothing was started");
        return {};
    }
    return engine->_routines->Start(std::move(routine), this);
}

void Behaviour::StopCoroutine(const RoutineHandle& handle) {
    if (engine::Engine* engine = GetEngine()) engine->_routines->Stop(handle, this);
}

void Behaviour::StopAllCoroutines() {
    if (engine::Engine* engine = GetEngine()) engine->_routines->StopAllOwnedBy(*this);
}

}  // namespace engine
