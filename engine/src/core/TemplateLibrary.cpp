// Templates by name, built lazily so that start-up only pays for the names a scene asks for.
#include "engine/TemplateLibrary.h"

#include "engine/Log.h"
#include "engine/SceneManager.h"

namespace engine {

// Maps names to builders and runs a builder on the first Get of its name, keeping the result as
// the original that Instantiate copies. Registering a name again replaces the whole entry, so the
// next Get builds afresh, and a pointer from an earlier Get should not be kept across that.
void TemplateLibrary::Register(std::string name, Builder builder) {
    _entries.insert_or_assign(std::move(name), Entry{std::move(builder), nullptr, false});
}

// Does not run the builder, so a name whose builder makes nothing still counts.
bool TemplateLibrary::Has(std::string_view name) const { return _entries.find(name) != _entries.end(); }

std::vector<std::string> TemplateLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(_entries.size());
    for (const auto& [name, entry] : _entries) names.push_back(name);
    return names;
}

const GameObject* TemplateLibrary::Get(std::string_view name) {
    const auto it = _entries.find(name);
    if (it == _entries.end()) {
        Log::Warning("Templates: nothing is registered under '" + std::string(name) + "'");
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.Tried) {
        // Set before building, so a failing builder runs and warns once, and one that asks for its
        // own name gets null instead of recursing.
        entry.Tried = true;
        if (entry.Build) entry.Template = entry.Build();
        if (!entry.Template) Log::Warning("Templates: the builder of '" + it->first + "' made nothing");
    }
    return entry.Template.get();
}

GameObject* TemplateLibrary::Instantiate(SceneManager& scenes, std::string_view name, Transform* parent) {
    const GameObject* original = Get(name);
    return original != nullptr ? &scenes.Instantiate(*original, parent) : nullptr;
}

}  // namespace engine
