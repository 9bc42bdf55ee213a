// Object templates by name ("Locations/loc_01", "train_01_locomotive"): each name has a builder that makes
// the free-standing template once, on first use, and keeps it; Instantiate copies it into a scene.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/GameObject.h"

namespace engine {

class SceneManager;

class TemplateLibrary {
public:
    // Makes the template's root, a free-standing object; null when it cannot be made (the builder logs why).
    using Builder = std::function<std::unique_ptr<GameObject>()>;

    // A later builder under the same name replaces the earlier one and the template it made.
    void Register(std::string name, Builder builder);
    bool Has(std::string_view name) const;
    // Every registered name, sorted.
    std::vector<std::string> Names() const;

    // The template under that name, built now if it has not been yet. Null, with one log line, for a name
    // nothing is registered under or a builder that made nothing.
    const GameObject* Get(std::string_view name);
    // A copy of the named template placed under parent (see SceneManager::Instantiate); null as for Get.
    GameObject* Instantiate(SceneManager& scenes, std::string_view name, Transform* parent = nullptr);

private:
    struct Entry {
        Builder Build;
        std::unique_ptr<GameObject> Template;  // empty until first asked for
        bool Tried = false;                    // a builder that failed is not run again
    };
    std::map<std::string, Entry, std::less<>> _entries;
};

}  // namespace engine
