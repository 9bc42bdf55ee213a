// While instantiating: which original object or component each copy stands for.
#pragma once

#include <type_traits>
#include <unordered_map>

namespace engine {

class Component;
class GameObject;

class ReferenceMap {
public:
    void Add(const GameObject* original, GameObject* copy) { _objects[original] = copy; }
    void Add(const Component* original, Component* copy) { _components[original] = copy; }

    GameObject* Find(const GameObject* original) const {
        const auto it = _objects.find(original);
        return it == _objects.end() ? nullptr : it->second;
    }
    Component* Find(const Component* original) const {
        const auto it = _components.find(original);
        return it == _components.end() ? nullptr : it->second;
    }

    // Points p at the copy of what it pointed at, when that was part of the copied tree.
    template <class T>
    void Remap(T*& p) const {
        if (p == nullptr) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            if (GameObject* c = Find(static_cast<const GameObject*>(p))) p = static_cast<T*>(c);
        } else {
            static_assert(std::is_base_of_v<Component, T>, "only objects and components are remapped");
            if (Component* c = Find(static_cast<const Component*>(p))) p = static_cast<T*>(c);
        }
    }
    template <class Container>
    void RemapAll(Container& pointers) const {
        for (auto& p : pointers) Remap(p);
    }

private:
    std::unordered_map<const GameObject*, GameObject*> _objects;
    std::unordered_map<const Component*, Component*> _components;
};

}  // namespace engine
