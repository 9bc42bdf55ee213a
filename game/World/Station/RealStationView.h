// A real station's marker: its two platform-end markers, its id and where a train starting here is placed.
#pragma once

#include <string>
#include <vector>

#include "Models/World/Stations/RealStation.h"
#include "World/Station/BaseStationView.h"
#include "World/WayPointView.h"

class RealStationView : public BaseStationView {
public:
    std::vector<WayPointView*> BoundaryWayPointViews;  // the platform's two ends, in placing order
    std::string Id;                                   // as in StationsConfig
    float TrainShiftForStart = 100.0f;

    // Exactly two boundary markers, both set; then the base check.
    std::optional<std::string> Validate() const override;
    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    // Marks both platform ends as airspace, then a RealStation of their way points. Null (the message
    // logged) when the markers are not exactly two.
    std::shared_ptr<IStation> CreateNewStation() override;
};
