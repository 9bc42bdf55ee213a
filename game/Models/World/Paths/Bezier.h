// One cubic Bezier curve given by its two end points and their handles, evaluated in single precision.
#pragma once

#include "engine/Vector.h"

class Bezier {
public:
    Bezier() = default;
    Bezier(engine::Vector3 startPoint, engine::Vector3 startHandle, engine::Vector3 endHandle, engine::Vector3 endPoint);

    engine::Vector3 GetPointAtTime(float t) const;

private:
    engine::Vector3 _h1;   // start handle, as an offset from the start point
    engine::Vector3 _h2;   // end handle, as an offset from the end point
    engine::Vector3 _p1;
    engine::Vector3 _p2;
    float _ax = 0.0f, _ay = 0.0f, _az = 0.0f;   // cubic coefficients
    float _bx = 0.0f, _by = 0.0f, _bz = 0.0f;   // quadratic coefficients
    float _cx = 0.0f, _cy = 0.0f, _cz = 0.0f;   // linear coefficients
};
