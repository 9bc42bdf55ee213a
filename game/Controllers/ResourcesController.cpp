// Gold and diamonds: balances kept in their records, written to the save file after every change.
#include "Controllers/ResourcesController.h"

#include <algorithm>

#include "Controllers/SerializationController.h"
#include "engine/Log.h"

// Keeps a list of currency balances, filled once at construction from the saved records or,
// without a save, from the configuration. Each change goes through GetResource, then a whole-file
// save, then OnResourceUpdated, so a listener already reads the new balance. The save passes no
// data along: SerializationController pulls the records through its own getters.
ResourcesController::ResourcesController(const ResourcesConfig& config, SerializationController& serialization)
    : _config(config), _serialization(serialization) {
    if (_serialization.PlayerData) {
        Init(_serialization.PlayerData->ResourceDatas);
        // Has to follow Init, which empties the list and would drop the added entries.
        AddMissingTypes();
    } else {
        Init(CreateInitialData());
    }
}

std::vector<ResourceData> ResourcesController::CreateInitialData() const {
    return {ResourceData(ResourceType::Gold, _config.InitialGoldCount),
            ResourceData(ResourceType::Diamond, _config.InitialDiamondsCount)};
}

void ResourcesController::Init(const std::vector<ResourceData>& list) {
    _resources.clear();
    _resources.reserve(list.size());
    for (const ResourceData& data : list) _resources.emplace_back(data);
}

void ResourcesController::AddMissingTypes() {
    // Every operation expects one entry per currency; a hand-edited or truncated save may lack one.
    for (const ResourceType type : {ResourceType::Gold, ResourceType::Diamond}) {
        if (FindResource(type)) continue;
        engine::Log::Warning(std::string("save file: ResourceDatas has no ") +
                             (type == ResourceType::Gold ? "gold" : "diamond") + " entry; it starts at 0");
        // Goes behind the saved records, so a save holding only diamonds gives the order diamond,
        // gold.
        _resources.emplace_back(ResourceData(type, 0));
    }
}

std::vector<ResourceData> ResourcesController::ResourceDatas() const {
    std::vector<ResourceData> datas;
    datas.reserve(_resources.size());
    for (const Resource& resource : _resources) datas.push_back(resource.ResourceData());
    return datas;
}

Resource* ResourcesController::FindResource(ResourceType resourceType) {
    const auto it = std::find_if(_resources.begin(), _resources.end(),
                                 [resourceType](const Resource& r) { return r.ResourceType() == resourceType; });
    // Points into the vector, so it holds only until an entry is added or Init runs again.
    return it == _resources.end() ? nullptr : &*it;
}

const Resource* ResourcesController::FindResource(ResourceType resourceType) const {
    // The cast is sound because the other overload only searches and changes nothing.
    return const_cast<ResourcesController*>(this)->FindResource(resourceType);
}

Resource& ResourcesController::GetResource(ResourceType resourceType) {
    Resource* resource = FindResource(resourceType);
    if (!resource) {
        // Only reachable after Init with a list that lacks the type; keep the invariant instead of failing.
        _resources.emplace_back(ResourceData(resourceType, 0));
        // Taken after the insertion, which may have moved the elements.
        resource = &_resources.back();
    }
    return *resource;
}

std::int32_t ResourcesController::GetResourceCount(ResourceType resourceType) const {
    const Resource* resource = FindResource(resourceType);
    // Reads a missing type as 0 without adding an entry, unlike GetResource.
    return resource ? resource->Count() : 0;
}

void ResourcesController::AddResource(ResourceType resourceType, std::int32_t count) {
    GetResource(resourceType).AddCount(count);
    // The result of the write is not passed on: after a failed save the new balance stands and the
    // event is still raised.
    SaveResources();
    OnResourceUpdated.Invoke(resourceType);
}

bool ResourcesController::RemoveResource(ResourceType resourceType, std::int32_t count) {
    Resource& resource = GetResource(resourceType);
    // Paying the exact balance succeeds: 50 from 50 leaves 0, while 51 is refused.
    if (resource.Count() < count) return false;
    // Widened before the negation, because the negative of the smallest 32-bit value does not fit
    // in 32 bits.
    resource.AddCount(-static_cast<std::int64_t>(count));
    SaveResources();
    OnResourceUpdated.Invoke(resourceType);
    return true;
}

void ResourcesController::SaveResources() { _serialization.Save(); }
