// Scene: owning root objects and finding objects by name and path.
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

// Owns the root objects of a scene in an ordered list, while objects created under a parent go to
// that parent. CreateGameObject and AdoptRoot add roots, and ReleaseRoot hands ownership back to
// the caller. RootObjects returns a separate list of plain pointers, so adding or releasing roots
// does not disturb a caller's loop.
Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() = default;

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
    if (parent != nullptr) return parent->GameObject().CreateChild(std::move(name));
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject& ref = *object;
    ref._scene = this;
    _roots.push_back(std::move(object));
    return ref;
}

std::vector<GameObject*> Scene::RootObjects() const {
    std::vector<GameObject*> roots;
    roots.reserve(_roots.size());
    for (const auto& r : _roots) roots.push_back(r.get());
    return roots;
}

GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    // "A/B/C" gives "A" here and passes "B/C" to the root's own Find; without a slash the whole
    // path is the name.
    const std::string_view first = path.substr(0, slash);
    for (const auto& root : _roots) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name, so a miss below one moves on to the next.
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::AdoptRoot(std::unique_ptr<GameObject> object, int index) {
    // Only the parent link is reset; SceneManager sets the scene itself with SetSceneRecursive.
    object->_parent = nullptr;
    // An index out of range, such as -1, appends.
    if (index < 0 || index >= static_cast<int>(_roots.size())) {
        _roots.push_back(std::move(object));
    } else {
        _roots.insert(_roots.begin() + index, std::move(object));
    }
}

std::unique_ptr<GameObject> Scene::ReleaseRoot(GameObject& object) {
    const auto it = std::find_if(_roots.begin(), _roots.end(), [&](const auto& p) { return p.get() == &object; });
    if (it == _roots.end()) return nullptr;
    // Moved out first, since erasing a filled entry would destroy the object.
    auto owned = std::move(*it);
    _roots.erase(it);
    return owned;
}

}  // namespace engine
