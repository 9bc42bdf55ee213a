// A label with the current train's top speed: "SPEED: " and the whole number.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

class TrainSpeedText : public engine::Behaviour {
public:
    static constexpr const char* SpeedTextPrefix = "SPEED: ";

    std::int32_t TrainSpeed = 0;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Text* _text = nullptr;
};
