// Tolerances and small numeric helpers shared by the train, carriage and panel code.
#pragma once

#include "engine/Vector.h"

class MathHelper {
public:
    static constexpr float AngleTolerance = 0.5f;
    static constexpr float Epsilon = 1e-10f;
    static constexpr float LinearTolerance = 1e-6f;
    // Not 180/pi: the game's angles are tuned on this single-precision factor.
    static constexpr float DegreesPerRadian = 57.2958f;

    static engine::Vector3 AveragePoints(engine::Vector3 point1, engine::Vector3 point2);
    // DegreesPerRadian widened to double.
    static double ConvertRadiansToDegrees(double radians);
};
