// Tolerances and small numeric helpers shared by the train, carriage and panel code.
#pragma once

#include "engine/Vector.h"

class MathHelper {
public:
    static constexpr float AngleTolerance = 0.5f;
    static constexpr float Epsilon = 1e-10f;
    static constexpr float LinearTolerance = 1e-6f;

    static engine::Vector3 AveragePoints(engine::Vector3 point1, engine::Vector3 point2);
    // Uses the single-precision 57.2958 widened to double, not 180/pi: the game's angles are tuned on it.
    static double ConvertRadiansToDegrees(double radians);
};
