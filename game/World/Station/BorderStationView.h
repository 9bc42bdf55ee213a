// A station marker at a location's edge, linked to its counterpart in the neighbouring location.
#pragma once

#include <memory>

#include "Models/World/Stations/BorderStation.h"
#include "World/Station/BaseStationView.h"

class BorderStationView : public BaseStationView {
public:
    // Optional; set across locations where they are placed side by side (the bake does it).
    BorderStationView* ConnectedBorderStationView = nullptr;

    // A new way point at the marker, like a branch station's.
    WayPointPtr CreateWayPoint() const;

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    // The first of two linked views to be asked makes both stations, under one id and one location id;
    // the second then only reads its cached station. Null (the message logged) when the view is broken.
    std::shared_ptr<IStation> CreateNewStation() override;

private:
    // Makes and caches this view's station for a counterpart that is being made now.
    void InitNewStationWithConnectedBorderStation(const std::shared_ptr<BorderStation>& connected);
};
