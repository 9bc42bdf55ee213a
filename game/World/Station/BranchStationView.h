// A junction's marker inside a location.
#pragma once

#include "World/Station/BaseStationView.h"

class BranchStationView : public BaseStationView {
protected:
    // A BranchStation at the marker, with a new id; null (the message logged) when the view is broken.
    std::shared_ptr<IStation> CreateNewStation() override;
};
