// Scenes by name: builders, loading (deferred to the end of the frame), survivors, instantiate and destroy.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/Quaternion.h"
#include "engine/ReferenceMap.h"
#include "engine/Scene.h"
#include "engine/Vector.h"

namespace engine {

class Engine;

using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();

    // The builder plays the part of the editor: it creates the scene's objects and sets their
    // references. Hooks run after it returns, so references are in place before Awake.
    void Register(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return _builders.contains(name); }

    // Replaces the current scene at the end of this frame (at once when no frame is running).
    // An unknown name gives one log line and changes nothing.
    void LoadScene(const std::string& name);
    // Loads over the next frames; see AsyncOperation for what Progress() says.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene& ActiveScene() { return *_active; }
    const Scene& ActiveScene() const { return *_active; }
    const std::string& ActiveSceneName() const { return _active->Name(); }
    // The scene that survivors live in.
    Scene& SurvivorScene() { return *_survivors; }

    // Keeps the object's whole tree (moved to its root) alive across scene loads.
    void DontDestroyOnLoad(GameObject& object);

    // Searches the active scene, then the survivors; active objects only unless asked.
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        if (T* t = _active->FindObjectOfType<T>(includeInactive)) return t;
        return _survivors->FindObjectOfType<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> found = _active->FindObjectsOfType<T>(includeInactive);
        for (T* t : _survivors->FindObjectsOfType<T>(includeInactive)) found.push_back(t);
        return found;
    }
    // A root object of the active scene or the survivors by name or path.
    GameObject* Find(std::string_view path) const;

    // A deep copy of original's tree, placed under parent (or at the root of the active scene).
    // Pointers between the copied components are turned to the copies (Component::RemapReferences).
    GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject& Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);

    // Raised after a loaded scene's objects are awake and enabled.
    Event<Scene&> SceneLoaded;

private:
    friend class Engine;
    friend class Lifecycle;

    struct PendingLoad {
        std::string Name;
        std::shared_ptr<AsyncOperation> Operation;  // null for LoadScene
        bool Prepared = false;
    };

    // End of the frame: the queued loads.
    void ApplyPendingLoads();
    void Replace(const std::string& name);
    static std::unique_ptr<GameObject> CopyTree(const GameObject& original, ReferenceMap& map,
                                                std::vector<Component*>& copies);
    std::unique_ptr<GameObject> MakeCopy(const GameObject& original);
    GameObject& Place(std::unique_ptr<GameObject> copy, Transform* parent);

    Engine& _engine;
    std::map<std::string, SceneBuilder> _builders;
    std::unique_ptr<Scene> _active;
    std::unique_ptr<Scene> _survivors;
    std::vector<PendingLoad> _pending;
    bool _replacing = false;  // a scene is being built and woken: a load asked for now waits for the frame's end
};

}  // namespace engine
