// GameObject: activeness through the hierarchy, names and paths, attaching components, destroy requests.
#include "engine/GameObject.h"

#include "core/Lifecycle.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace engine {

// Builds and changes the object tree. An object owns its components and children, and reaches its
// parent and scene through plain pointers that must be kept in step with that ownership. A
// Transform is made with the object and is always its first component. Changes that can wake or
// silence something go through Lifecycle. Inside an engine, Destroy only marks and queues, and
// Engine::EndOfFrame does the freeing; outside one, it frees at once.
GameObject::GameObject(std::string name) : _name(std::move(name)) {
    auto transform = std::make_unique<engine::Transform>();
    transform->_gameObject = this;
    _transform = transform.get();
    _components.push_back(std::move(transform));
}

// Children go before components so that nothing below outlives what it hangs from.
GameObject::~GameObject() {
    _children.clear();
    _components.clear();
}

// One switched-off ancestor is enough to make this false, while the object's own flag stays as
// set.
bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o != nullptr; o = o->_parent)
        if (!o->_activeSelf) return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (active == _activeSelf) return;
    _activeSelf = active;
    Lifecycle::Refresh(*this);
}

engine::Engine* GameObject::GetEngine() const { return _scene != nullptr ? _scene->GetEngine() : nullptr; }

std::string GameObject::HierarchyPath() const {
    std::string path = _name;
    for (const GameObject* o = _parent; o != nullptr; o = o->_parent) path = o->_name + "/" + path;
    return path;
}

GameObject* GameObject::Find(std::string_view path) const {
    engine::Transform* t = _transform->Find(path);
    return t != nullptr ? &t->GameObject() : nullptr;
}

GameObject& GameObject::CreateChild(std::string name) {
    auto child = std::make_unique<GameObject>(std::move(name));
    // Taken before the pointer is moved away; the object itself does not move, so the reference
    // holds while the child lives.
    GameObject& ref = *child;
    ref._parent = this;
    ref._scene = _scene;
    _children.push_back(std::move(child));
    return ref;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c._gameObject = this;
    _components.push_back(std::move(component));
    // Comes last because the refresh may run hooks, which expect the component to know its object
    // and be in its list.
    Lifecycle::RefreshComponent(c);
}

// Unlike Attach, this does not refresh, so the copy is not brought to life here.
void GameObject::AttachCopy(std::unique_ptr<Component> copy, const Component& original) {
    copy->_gameObject = this;
    // Without a cloner the copy could not be copied in turn, as Component::Clone would return
    // null.
    if (copy->_cloner == nullptr) copy->_cloner = original._cloner;
    _components.push_back(std::move(copy));
}

void GameObject::AdoptChild(std::unique_ptr<GameObject> child) {
    child->_parent = this;
    // Each object finds the engine through its own _scene, so the whole subtree has to be updated,
    // not just its top.
    child->SetSceneRecursive(_scene);
    _children.push_back(std::move(child));
}

void GameObject::SetSceneRecursive(engine::Scene* scene) {
    _scene = scene;
    for (const auto& child : _children) child->SetSceneRecursive(scene);
}

void Destroy(GameObject& object) {
    // Keeps each object in the queue once; a second entry would have EndOfFrame tear down and free
    // it again.
    if (object._destroyRequested) return;
    Scene* scene = object.GetScene();
    if (scene != nullptr && scene->_tearingDown) return;
    Engine* engine = object.GetEngine();
    if (engine == nullptr) {
        // A template tree: nothing is live, so a child can go at once; the root belongs to its maker.
        if (object._parent == nullptr) {
            Log::Warning("Destroy: '" + object.Name() + "' is a free-standing object; its owner frees it");
            return;
        }
        auto& siblings = object._parent->_children;
        // Erasing the owning pointer frees the object, so the caller's reference is dead on
        // return.
        std::erase_if(siblings, [&](const std::unique_ptr<GameObject>& p) { return p.get() == &object; });
        return;
    }
    // The object stays in memory and in the tree until EndOfFrame, so pointers to it hold for the
    // rest of the frame.
    object._destroyRequested = true;
    engine->_destroyObjects.push_back(&object);
}

void Destroy(Component& component) {
    if (component._destroyRequested) return;
    GameObject& owner = component.GameObject();
    // Refused because _transform points at it for the object's whole life, and Transform() hands
    // it out without a check.
    if (&component == &owner.Transform()) {
        Log::Warning("Destroy: the Transform of '" + owner.Name() + "' goes only with its object");
        return;
    }
    if (owner.GetScene() != nullptr && owner.GetScene()->_tearingDown) return;
    Engine* engine = owner.GetEngine();
    if (engine == nullptr) {
        // With no engine there is nothing to queue on, so the component is freed here and the
        // reference ends with it.
        std::erase_if(owner._components, [&](const std::unique_ptr<Component>& p) { return p.get() == &component; });
        return;
    }
    component._destroyRequested = true;
    engine->_destroyComponents.push_back(&component);
}

}  // namespace engine
