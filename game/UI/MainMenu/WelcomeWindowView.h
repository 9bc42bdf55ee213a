// The window that pays the gold owed for an old save: the amount and an OK that pays it.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

class WelcomeWindowView : public engine::Behaviour {
public:
    engine::Text* _goldCountText = nullptr;  // set in the scene

    void Show(std::int32_t goldCountCompensation);
    // Pays the amount (which saves) and closes; the window's only way out.
    void OkButtonDown();

    std::int32_t GoldCountCompensation() const { return _goldCountCompensation; }

private:
    std::int32_t _goldCountCompensation = 0;
};
