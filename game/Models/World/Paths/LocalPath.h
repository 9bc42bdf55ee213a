// One stretch of track between two boundary stations, with the tubes that carry it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Enums/PathType.h"
#include "Models/World/Stations/BorderStation.h"
#include "Models/World/Stations/BranchStation.h"
#include "Models/World/Stations/RealStation.h"
#include "Models/World/Tube.h"

class LocalPath {
public:
    // Sorts the given stations into the list of their kind, keeping their order; empty entries are skipped.
    LocalPath(std::vector<Tube> tubes, const std::vector<std::shared_ptr<IStation>>& stations, ::PathType pathType,
              std::string mapLocalPathName);

    // Real stations first, then border, then branch stations: entries 0 and 1 are the stretch's two ends.
    std::vector<std::shared_ptr<IStation>> Stations() const;

    std::vector<std::shared_ptr<BorderStation>> BorderStations;   // empty when none was given
    std::vector<std::shared_ptr<BranchStation>> BranchStations;
    std::string MapLocalPathName;                                 // the main-menu map's stretch for this path
    ::PathType PathType;
    std::vector<std::shared_ptr<RealStation>> RealStations;
    std::vector<Tube> Tubes;                                      // in the order of the tubes in the scene
};

// Every real station of the local paths once (stations are the same when their Ids are), in the
// order the paths first name them.
std::vector<std::shared_ptr<RealStation>> DistinctRealStations(const std::vector<LocalPath>& localPaths);
