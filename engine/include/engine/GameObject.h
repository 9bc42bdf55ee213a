// A scene object: a name, a tag, an active switch, a Transform and the components attached to it.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Engine;
class Scene;

class GameObject {
public:
    // A free-standing object (a template); objects in scenes come from Scene::CreateGameObject.
    explicit GameObject(std::string name = "GameObject");
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    engine::Transform& Transform() const { return *_transform; }
    // The scene owning this object; null for a free-standing template tree.
    engine::Scene* GetScene() const { return _scene; }
    engine::Engine* GetEngine() const;
    // "Root/Child/Leaf": the names from the root down to this object.
    std::string HierarchyPath() const;
    // A child by name, or a path of names below this object.
    GameObject* Find(std::string_view path) const;
    // Destroy was called; the object goes at the end of the frame.
    bool IsDestroyed() const { return _destroyRequested; }
    // A new child of this object, in its scene (or in its free-standing tree).
    GameObject& CreateChild(std::string name = "GameObject");

    // Adds a component built from args. In a running scene an active object's new behaviour gets
    // Awake and OnEnable before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        if constexpr (std::is_copy_constructible_v<T>) component->_cloner = &CloneAs<T>;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object first, then its children depth first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(found, includeInactive);
        return found;
    }
    // This object first, then up through its parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->_parent)
            if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class Transform;
    friend class Scene;
    friend class SceneManager;
    friend class Lifecycle;
    friend class Engine;
    friend void Destroy(GameObject& object);
    friend void Destroy(Component& component);

    template <class T>
    static std::unique_ptr<Component> CloneAs(const Component& c) {
        return std::make_unique<T>(static_cast<const T&>(c));
    }
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const auto& child : _children) child->CollectInChildren(found, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    // Instantiate's way in: no hooks yet, and the copy keeps the original's way of copying.
    void AttachCopy(std::unique_ptr<Component> copy, const Component& original);
    void AdoptChild(std::unique_ptr<GameObject> child);
    void SetSceneRecursive(engine::Scene* scene);

    std::string _name;
    std::string _tag = "Untagged";
    bool _activeSelf = true;
    bool _destroyRequested = false;
    engine::Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;  // in sibling order
    std::vector<std::unique_ptr<Component>> _components;  // the Transform first
    engine::Transform* _transform = nullptr;
};

// Removes the object (with its children) or the component at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);

}  // namespace engine
