// A way point marker of a tube or a platform end: where it lies, how it tilts the carriages, its two flags.
#pragma once

#include "Models/World/WayPoint.h"
#include "engine/Component.h"

class WayPointView : public engine::Component {
public:
    // Both start false and are set only by code: the tube sets the accelerator flag, the real station
    // the airspace flag of its platform ends.
    bool IsInAirspace() const { return _isInAirspace; }
    void SetIsInAirspace(bool value) { _isInAirspace = value; }
    bool IsInTubeAccelerator() const { return _isInTubeAccelerator; }
    void SetIsInTubeAccelerator(bool value) { _isInTubeAccelerator = value; }

    // A new way point on every read: the marker's world position, the z component of its local rotation
    // (a quaternion component) and its two flags.
    WayPointPtr WayPoint() const;

private:
    bool _isInAirspace = false;
    bool _isInTubeAccelerator = false;
};
