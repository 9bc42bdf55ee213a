// A label with the current train's speed during a drive: "SPEED: " and the whole number.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Text;
}

class Speed_text : public engine::Behaviour {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Text* _text = nullptr;
};
