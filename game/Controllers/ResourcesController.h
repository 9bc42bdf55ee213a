// The two currency balances: changes on request, a save after each change, and a change event.
#pragma once

#include <cstdint>
#include <vector>

#include "Configs/ResourcesConfig.h"
#include "Enums/ResourceType.h"
#include "Models/Resource.h"
#include "engine/Event.h"

class SerializationController;

class ResourcesController {
public:
    // Takes the saved list when the save file was read, else the configuration's starting balances.
    // serialization writes the file after each change; it outlives this controller.
    ResourcesController(const ResourcesConfig& config, SerializationController& serialization);

    engine::Event<ResourceType> OnResourceUpdated;

    std::vector<ResourceData> CreateInitialData() const;
    // One resource per record, in list order; no merging with the configuration, no event.
    void Init(const std::vector<ResourceData>& list);
    // Copies of the live records, in list order, for the save file.
    std::vector<ResourceData> ResourceDatas() const;

    // The first resource of that type. The list always holds each type: a save that lacks one gets
    // it back with the count 0 when it is read.
    Resource& GetResource(ResourceType resourceType);
    std::int32_t GetResourceCount(ResourceType resourceType) const;

    // No test of sign or result: callers that pay this way check the balance first.
    void AddResource(ResourceType resourceType, std::int32_t count);
    // False, and nothing changed, saved or raised, when the balance is less than count.
    bool RemoveResource(ResourceType resourceType, std::int32_t count);
    void SaveResources();

private:
    Resource* FindResource(ResourceType resourceType);
    const Resource* FindResource(ResourceType resourceType) const;
    void AddMissingTypes();

    ResourcesConfig _config;
    SerializationController& _serialization;
    std::vector<Resource> _resources;
};
