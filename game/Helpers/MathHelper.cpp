// Mean of two points and the game's radians-to-degrees factor.
#include "Helpers/MathHelper.h"

engine::Vector3 MathHelper::AveragePoints(engine::Vector3 point1, engine::Vector3 point2) {
    return (point1 + point2) * 0.5f;
}

double MathHelper::ConvertRadiansToDegrees(double radians) {
    return radians * static_cast<double>(DegreesPerRadian);
}
