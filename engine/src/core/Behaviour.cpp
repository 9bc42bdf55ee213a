// Behaviour: joining and leaving the frame's lists as it goes live and dead, and its routines.
#include "engine/Behaviour.h"

#include <algorithm>

#include "core/RoutineScheduler.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

void Behaviour::EngineAwake() { Awake(); }

void Behaviour::EngineLive(bool live) {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr) return;
    if (live) {
        _updateSlot = static_cast<int>(engine->_updateList.size());
        engine->_updateList.push_back(this);
        if (!_started && !_startQueued) {
            _startQueued = true;
            engine->_pendingStart.push_back(this);
        }
        OnEnable();
    } else {
        if (_updateSlot >= 0) {
            engine->_updateList[_updateSlot] = nullptr;
            engine->_updateListHoles = true;
            _updateSlot = -1;
        }
        if (_startQueued) {
            std::replace(engine->_pendingStart.begin(), engine->_pendingStart.end(), this, static_cast<Behaviour*>(nullptr));
            _startQueued = false;
        }
        engine->_routines->StopAllOwnedBy(*this);
        OnDisable();
    }
}

void Behaviour::EngineDestroy() { OnDestroy(); }

RoutineHandle Behaviour::StartCoroutine(Routine routine) {
    engine::Engine* engine = GetEngine();
    if (engine == nullptr || !IsLive()) {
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
