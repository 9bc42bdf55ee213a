// The map's pan speed by the screen's height.
#include "Utils/MapPanSpeedFitter.h"

#include "Utils/MapCameraMover.h"
#include "engine/Engine.h"

float MapPanSpeedFitter::SpeedFor(float screenHeight, float referenceSpeed, float referenceHeight) {
    // A screen with no size (a minimised window) keeps the tuned speed.
    return screenHeight > 0.0f ? referenceSpeed * referenceHeight / screenHeight : referenceSpeed;
}

void MapPanSpeedFitter::Update() {
    if (Mover) Mover->speed = SpeedFor(GetEngine()->GetPlatform().ScreenSize().y, ReferenceSpeed, ReferenceHeight);
}
