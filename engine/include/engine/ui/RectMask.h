// Clips what the object's children draw (and where they take pointers) to the object's rectangle.
#pragma once

#include "engine/Component.h"

namespace engine {

class RectMask final : public Component {
public:
    RectMask() = default;
    RectMask(const RectMask& other) = default;
};

}  // namespace engine
