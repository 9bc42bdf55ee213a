// One currency balance: a model around its save record, which it receives once and never replaces.
#pragma once

#include <cstdint>

#include "Models/SerializationData/ResourceData.h"

class Resource {
public:
    explicit Resource(const ::ResourceData& data) : _data(data) {}

    std::int32_t Count() const { return _data.Count; }
    ::ResourceType ResourceType() const { return _data.ResourceType; }
    const ::ResourceData& ResourceData() const { return _data; }
    // count may be negative.
    void AddCount(std::int32_t count) { _data.Count += count; }

private:
    ::ResourceData _data;
};
