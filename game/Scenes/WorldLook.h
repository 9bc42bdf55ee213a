// The world scene's surface look (sky, fog, ambient light), given to every camera of the scene once the train
// that carries them is in place; the underwater look takes over from it under water.
#pragma once

#include "engine/Behaviour.h"
#include "engine/RenderSettings.h"

class WorldLook : public engine::Behaviour {
public:
    engine::RenderSettings Look;

protected:
    void Start() override;
};
