// Keeps the map under the pointer as it drags, on a screen of any height: the mover turns pixels of
// drag into a pan at its speed, and a pixel covers less of the map the more of them the screen has
// (the camera keeps its vertical field of view). The speed was tuned on a screen ReferenceHeight
// pixels high, and is scaled by how many pixels the current one has.
#pragma once

#include "engine/Behaviour.h"

class MapCameraMover;

class MapPanSpeedFitter : public engine::Behaviour {
public:
    MapCameraMover* Mover = nullptr;
    float ReferenceSpeed = 1.0f;
    float ReferenceHeight = 720.0f;

    static float SpeedFor(float screenHeight, float referenceSpeed, float referenceHeight);

protected:
    void Start() override { Update(); }
    void Update() override;
};
