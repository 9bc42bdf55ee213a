// One row of the route-complete window: a gold amount, a diamond amount when there is one, and a check mark.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class ReferenceMap;
class Text;
}  // namespace engine

class RouteEndRewardItem : public engine::Behaviour {
public:
    engine::GameObject* check = nullptr;
    engine::Text* taskText = nullptr;  // the row's caption, set in the scene only
    engine::GameObject* diamondsPanel = nullptr;
    engine::Text* goldText = nullptr;
    engine::Text* diamondsText = nullptr;

    void UpdateUI(std::int32_t gold, std::int32_t diamonds, bool success);

    void RemapReferences(const engine::ReferenceMap& map) override;
};
