// Component basics: the enabled switch, the default copy, and the way to the running engine.
#include "engine/Component.h"

#include "core/Lifecycle.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace engine {

Component::~Component() = default;

engine::Transform& Component::Transform() const { return _gameObject->Transform(); }

void Component::SetEnabled(bool enabled) {
    if (dynamic_cast<const engine::Transform*>(this) != nullptr || enabled == _enabled) return;
    _enabled = enabled;
    if (_gameObject != nullptr) Lifecycle::RefreshComponent(*this);
}

std::unique_ptr<Component> Component::Clone() const { return _cloner != nullptr ? _cloner(*this) : nullptr; }

engine::Engine* Component::GetEngine() const { return _gameObject != nullptr ? _gameObject->GetEngine() : nullptr; }

engine::Time& Component::Time() const {
    if (engine::Engine* e = GetEngine()) return e->Time();
    // Templates outside any engine see a clock that never moves.
    static engine::Time still;
    return still;
}

const engine::Input& Component::Input() const {
    if (engine::Engine* e = GetEngine()) return e->Input();
    static const engine::Input none;
    return none;
}

engine::SceneManager& Component::Scenes() const { return GetEngine()->Scenes(); }

}  // namespace engine
