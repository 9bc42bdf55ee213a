// Scene loading by name, survivors across loads, and instantiating copies of object trees.
#include "engine/SceneManager.h"

#include "core/Lifecycle.h"
#include "engine/Engine.h"
#include "engine/Log.h"

namespace engine {

// Replaces the active scene with one made by a registered builder, keeps a second scene of
// survivors that loads leave in place, and copies object trees. A load either runs Replace at once
// or waits in _pending for ApplyPendingLoads. Copying goes in steps: CopyTree clones the tree and
// records which copy stands for which original, MakeCopy redirects references through that map,
// Place attaches the result to a scene, and Refresh wakes it.
std::unique_ptr<GameObject> SceneManager::CopyTree(const GameObject& original, ReferenceMap& map, std::vector<Component*>& copies) {
    auto copy = std::make_unique<GameObject>(original.Name());
    copy->SetTag(original.Tag());
    copy->Transform().CopyPlacementFrom(original.Transform());
    copy->SetActive(original.ActiveSelf());
    map.Add(&original, copy.get());
    map.Add(&original.Transform(), &copy->Transform());
    const auto& components = original.Components();
    // Starts at 1 because the new object has its own Transform, whose placement and map entry are
    // dealt with above.
    for (std::size_t i = 1; i < components.size(); ++i) {
        const Component& c = *components[i];
        if (c.IsDestroyed()) continue;
        std::unique_ptr<Component> clone = c.Clone();
        if (clone == nullptr) {
            Log::Warning("Instantiate: a component of '" + original.HierarchyPath() + "' cannot be copied; left out");
            continue;
        }
        // The map and the list take the plain pointer before AttachCopy takes ownership, after
        // which clone is empty.
        map.Add(&c, clone.get());
        copies.push_back(clone.get());
        copy->AttachCopy(std::move(clone), c);
    }
    for (int i = 0; i < original.Transform().ChildCount(); ++i) {
        const GameObject& child = original.Transform().GetChild(i).GameObject();
        if (child.IsDestroyed()) continue;
        copy->AdoptChild(CopyTree(child, map, copies));
    }
    return copy;
}

SceneManager::SceneManager(Engine& engine)
    : _engine(engine),
      _active(std::make_unique<Scene>("Untitled")),
      _survivors(std::make_unique<Scene>("DontDestroyOnLoad")) {
    _active->_engine = &engine;
    _survivors->_engine = &engine;
}

SceneManager::~SceneManager() = default;

void SceneManager::Register(const std::string& name, SceneBuilder builder) { _builders[name] = std::move(builder); }

void SceneManager::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        Log::Warning("LoadScene: no scene is registered as '" + name + "'");
        return;
    }
    // While a scene wakes (its Awake sends the game elsewhere), the scene is not ours to replace yet.
    if (!_engine.InFrame() && !_replacing) {
        Replace(name);
        return;
    }
    // The null operation marks a plain load, which ApplyPendingLoads carries out on its next call
    // without the preparing step.
    _pending.push_back({name, nullptr, false});
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    if (!HasScene(name)) {
        Log::Warning("LoadSceneAsync: no scene is registered as '" + name + "'");
        operation->_failed = true;
        // A failed load also counts as done, so code waiting for the end does not wait forever.
        operation->_done = true;
        return operation;
    }
    _pending.push_back({name, operation, false});
    return operation;
}

void SceneManager::ApplyPendingLoads() {
    if (_pending.empty()) return;
    std::vector<PendingLoad> work;
    // Emptying _pending first lets hooks run by Replace queue new loads without changing the list
    // being walked.
    work.swap(_pending);
    std::vector<PendingLoad> keep;
    for (PendingLoad& load : work) {
        if (load.Operation == nullptr) {
            Replace(load.Name);
            continue;
        }
        // The first end of frame stands for the loading itself; the next shows the scene.
        if (!load.Prepared) {
            load.Prepared = true;
            // An async load takes at least two calls: the first sets 0.9, and a later one replaces
            // the scene and sets 1.0.
            load.Operation->_progress = 0.9f;
            keep.push_back(std::move(load));
            continue;
        }
        // The load stays at 0.9 for as long as activation is withheld; other loads in the list
        // still go ahead.
        if (!load.Operation->AllowSceneActivation) {
            keep.push_back(std::move(load));
            continue;
        }
        Replace(load.Name);
        load.Operation->_progress = 1.0f;
        load.Operation->_done = true;
    }
    // Loads asked for while these ran come after the ones still waiting.
    for (PendingLoad& p : _pending) keep.push_back(std::move(p));
    _pending.swap(keep);
}

void SceneManager::Replace(const std::string& name) {
    const auto it = _builders.find(name);
    if (it == _builders.end()) return;
    // A copy, because the builder or a hook may call Register for the same name and overwrite the
    // stored one while it is in use.
    const SceneBuilder builder = it->second;
    // While this is set, LoadScene queues its request, so a hook cannot start a second Replace
    // inside this one.
    _replacing = true;

    Lifecycle::TeardownScene(*_active);
    // Has to come before the reset, as it needs the old scene to still exist.
    _engine.ForgetDestroysIn(*_active);
    _active.reset();

    _active = std::make_unique<Scene>(name);
    _active->_engine = &_engine;
    _active->_building = true;
    builder(*_active);
    _active->_building = false;

    Scene& scene = *_active;
    // Runs once the builder has returned, so an Awake called from here can find objects that were
    // built last.
    for (GameObject* root : scene.RootObjects()) Lifecycle::Refresh(*root);
    // Survivors handed over while the builder ran wake now too.
    for (GameObject* root : _survivors->RootObjects()) Lifecycle::Refresh(*root);
    _replacing = false;
    SceneLoaded.Invoke(scene);
}

void SceneManager::DontDestroyOnLoad(GameObject& object) {
    // The whole tree moves: passing a nested object makes its root and everything below that root
    // survive.
    GameObject& root = object.Transform().Root().GameObject();
    Scene* from = root.GetScene();
    if (from == _survivors.get()) return;
    if (from == nullptr || from->GetEngine() != &_engine) {
        Log::Warning("DontDestroyOnLoad: '" + root.Name() + "' is not in a scene of this engine");
        return;
    }
    std::unique_ptr<GameObject> owned = from->ReleaseRoot(root);
    if (owned == nullptr) return;
    // The object itself stays at the same address while ownership passes from one scene to the
    // other, so root remains valid for the Refresh below.
    owned->SetSceneRecursive(_survivors.get());
    _survivors->AdoptRoot(std::move(owned));
    // If the scene it left is not running yet, waking is left to the survivors loop in Replace.
    if (from->IsRunning()) Lifecycle::Refresh(root);
}

GameObject* SceneManager::Find(std::string_view path) const {
    // The active scene wins when both hold an object at the same path.
    if (GameObject* found = _active->Find(path)) return found;
    return _survivors->Find(path);
}

std::unique_ptr<GameObject> SceneManager::MakeCopy(const GameObject& original) {
    ReferenceMap map;
    std::vector<Component*> copies;
    std::unique_ptr<GameObject> copy = CopyTree(original, map, copies);
    // Waits until the whole tree is copied, since a component may refer to one that was cloned
    // after it.
    for (Component* c : copies) c->RemapReferences(map);
    // Only the root is renamed: "Crate" becomes "Crate(Clone)", and its children keep their names.
    copy->SetName(original.Name() + "(Clone)");
    return copy;
}

GameObject& SceneManager::Place(std::unique_ptr<GameObject> copy, Transform* parent) {
    GameObject& ref = *copy;
    // Under a parent the copy joins the parent's scene, which may be the survivors' one instead of
    // the active scene.
    Scene* scene = parent != nullptr ? parent->GameObject().GetScene() : _active.get();
    if (parent != nullptr) {
        parent->GameObject().AdoptChild(std::move(copy));
    } else {
        _active->AdoptRoot(std::move(copy));
    }
    ref.SetSceneRecursive(scene);
    return ref;
}

GameObject& SceneManager::Instantiate(const GameObject& original, Transform* parent) {
    GameObject& copy = Place(MakeCopy(original), parent);
    if (parent == nullptr && original.Transform().Parent() != nullptr) {
        // A copy of a nested object appears where the original is in the world.
        copy.Transform().SetPosition(original.Transform().Position());
        copy.Transform().SetRotation(original.Transform().Rotation());
    }
    // Comes last, so Awake sees the copy with its final parent, scene and placement.
    Lifecycle::Refresh(copy);
    return copy;
}

GameObject& SceneManager::Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                      Transform* parent) {
    GameObject& copy = Place(MakeCopy(original), parent);
    // Set after Place, once the parent is attached, and before Refresh, so no Awake sees the
    // original's placement.
    copy.Transform().SetPosition(position);
    copy.Transform().SetRotation(rotation);
    Lifecycle::Refresh(copy);
    return copy;
}

}  // namespace engine
