// One currency balance: a model around its save record, which it receives once and never replaces.
#pragma once

#include <algorithm>
#include <cstdint>

#include "Models/SerializationData/ResourceData.h"

class Resource {
public:
    explicit Resource(const ::ResourceData& data) : _data(data) {}

    std::int32_t Count() const { return _data.Count; }
    ::ResourceType ResourceType() const { return _data.ResourceType; }
    const ::ResourceData& ResourceData() const { return _data; }
    // count may be negative. The balance stays within 32 bits: a sum beyond either end stops there
    // instead of wrapping round to the other sign.
    void AddCount(std::int64_t count) {
        const std::int64_t sum = static_cast<std::int64_t>(_data.Count) + count;
        _data.Count = static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
    }

private:
    ::ResourceData _data;
};
