// A station's mark on the route progress bar, with the effect shown when the station paid.
#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class ReferenceMap;
}  // namespace engine

class UIProgressBarIcon : public engine::Component {
public:
    engine::GameObject* FX = nullptr;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
