// The save record of one currency balance.
#pragma once

#include <cstdint>

#include "Enums/ResourceType.h"
#include "engine/Json.h"

struct ResourceData {
    std::int32_t Count = 0;
    ::ResourceType ResourceType = ::ResourceType::Gold;

    ResourceData() = default;
    // The type comes first here although Count is declared first; the initializers follow the
    // declaration, the order in which members are built.
    ResourceData(::ResourceType resourceType, std::int32_t count) : Count(count), ResourceType(resourceType) {}

    ENGINE_RECORD(ResourceData, Count, ResourceType)
};
