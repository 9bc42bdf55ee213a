// A stretch of track between two boundary stations: its tubes are the TubeViews among its descendants.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Enums/PathType.h"
#include "Models/World/Paths/LocalPath.h"
#include "engine/Component.h"

class BaseStationView;
class TubeView;

class LocalPathView : public engine::Component {
public:
    std::vector<BaseStationView*> BoundaryBaseStationViews;  // its two ends
    std::string MapLocalPathName;                            // the main-menu map's stretch for it
    ::PathType PathType = ::PathType::General;

    // The TubeViews among its descendants, in hierarchy order.
    std::vector<TubeView*> TubeViews() const;
    // A new LocalPath of its tubes' Tubes and its two stations (in array order).
    ::LocalPath LocalPath() const;
    // Exactly two boundary stations, both set; at least one tube.
    std::optional<std::string> Validate() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
