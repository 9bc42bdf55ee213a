// Bezier coefficients and evaluation, in the operation order the track's numbers are pinned to.
#include "Models/World/Paths/Bezier.h"

using engine::Vector3;

Bezier::Bezier(Vector3 startPoint, Vector3 startHandle, Vector3 endHandle, Vector3 endPoint)
    : _h1(startHandle), _h2(endHandle), _p1(startPoint), _p2(endPoint) {
    const Vector3 c0 = _p1;
    const Vector3 c1 = _p1 + _h1;
    const Vector3 c2 = _p2 + _h2;
    const Vector3 c3 = _p2;
    // The coefficients belong to the last control points seen, which start as zero vectors; control points
    // all within tolerance of zero therefore keep zero coefficients and the curve stays at its start point.
    // Control points never change, so the one check is done here rather than at each evaluation.
    if (_p1 == Vector3::Zero() && _h1 == Vector3::Zero() && _h2 == Vector3::Zero() && _p2 == Vector3::Zero()) return;
    _cx = 3.0f * (c1.x - c0.x);
    _bx = 3.0f * (c2.x - c1.x) - _cx;
    _ax = ((c3.x - c0.x) - _cx) - _bx;
    _cy = 3.0f * (c1.y - c0.y);
    _by = 3.0f * (c2.y - c1.y) - _cy;
    _ay = ((c3.y - c0.y) - _cy) - _by;
    _cz = 3.0f * (c1.z - c0.z);
    _bz = 3.0f * (c2.z - c1.z) - _cz;
    _az = ((c3.z - c0.z) - _cz) - _bz;
}

Vector3 Bezier::GetPointAtTime(float t) const {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return {_p1.x + ((_ax * t3 + _bx * t2) + _cx * t),
            _p1.y + ((_ay * t3 + _by * t2) + _cy * t),
            _p1.z + ((_az * t3 + _bz * t2) + _cz * t)};
}
