// A marker's way point, read afresh from its transform.
#include "World/WayPointView.h"

#include "engine/GameObject.h"

WayPointPtr WayPointView::WayPoint() const {
    return std::make_shared<const ::WayPoint>(Transform().Position(), Transform().LocalRotation().z, _isInAirspace,
                                              _isInTubeAccelerator);
}
