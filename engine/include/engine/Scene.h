// A scene: the objects it owns, its root objects, and lookups by name, path and type.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class Engine;
class SceneManager;

class Scene {
public:
    // A scene outside any engine (a store of templates): its objects never get lifecycle hooks.
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return _name; }
    // Objects made in a running scene are awake at once; while a builder runs, only after it returns.
    GameObject& CreateGameObject(std::string name = "GameObject", Transform* parent = nullptr);
    std::vector<GameObject*> RootObjects() const;
    // A root object by name, or a path "Root/Child/Leaf".
    GameObject* Find(std::string_view path) const;
    // The first component of that type on an object of this scene (active objects only unless asked).
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& root : _roots)
            if (!root->IsDestroyed())
                if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found;
        for (const auto& root : _roots) {
            if (root->IsDestroyed()) continue;
            for (T* t : root->GetComponentsInChildren<T>(includeInactive)) found.push_back(t);
        }
        return found;
    }

    // Running: part of an engine and not being built; only then do its objects get hooks.
    bool IsRunning() const { return _engine != nullptr && !_building && !_tearingDown; }
    engine::Engine* GetEngine() const { return _engine; }

private:
    friend class GameObject;
    friend class Transform;
    friend class SceneManager;
    friend class Lifecycle;
    friend class Engine;
    friend void Destroy(GameObject& object);
    friend void Destroy(Component& component);

    void AdoptRoot(std::unique_ptr<GameObject> object, int index = -1);
    std::unique_ptr<GameObject> ReleaseRoot(GameObject& object);

    std::string _name;
    engine::Engine* _engine = nullptr;
    bool _building = false;
    bool _tearingDown = false;  // being unloaded: destroys asked for now are moot
    std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
