// Sorting a local path's stations by kind, and listing them back with the real ones first.
#include "Models/World/Paths/LocalPath.h"

#include <set>

// Turns a mixed list of stations into three typed lists and back, so callers can reach the fields
// of a kind without casting. The constructor files each station by its dynamic class; an empty
// pointer fails all three casts and lands nowhere. Stations() joins the lists again by kind, so a
// path given as border, real comes back as real, border. DistinctRealStations reads the real lists
// of many paths and relies on them holding no empty pointers.
LocalPath::LocalPath(std::vector<Tube> tubes, const std::vector<std::shared_ptr<IStation>>& stations,
                     ::PathType pathType, std::string mapLocalPathName)
    : MapLocalPathName(std::move(mapLocalPathName)), PathType(pathType), Tubes(std::move(tubes)) {
    for (const std::shared_ptr<IStation>& station : stations) {
        if (auto border = std::dynamic_pointer_cast<BorderStation>(station)) {
            BorderStations.push_back(std::move(border));
        } else if (auto branch = std::dynamic_pointer_cast<BranchStation>(station)) {
            BranchStations.push_back(std::move(branch));
        } else if (auto real = std::dynamic_pointer_cast<RealStation>(station)) {
            RealStations.push_back(std::move(real));
        }
    }
}

std::vector<std::shared_ptr<IStation>> LocalPath::Stations() const {
    std::vector<std::shared_ptr<IStation>> stations;
    stations.reserve(RealStations.size() + BorderStations.size() + BranchStations.size());
    stations.insert(stations.end(), RealStations.begin(), RealStations.end());
    stations.insert(stations.end(), BorderStations.begin(), BorderStations.end());
    stations.insert(stations.end(), BranchStations.begin(), BranchStations.end());
    return stations;
}

std::vector<std::shared_ptr<RealStation>> DistinctRealStations(const std::vector<LocalPath>& localPaths) {
    std::vector<std::shared_ptr<RealStation>> stations;
    std::set<std::string> seen;
    // The set's insert reports true only for an Id not met before, so a station shared by two
    // paths is listed at its first mention.
    for (const LocalPath& path : localPaths)
        for (const auto& station : path.RealStations)
            if (seen.insert(station->Id()).second) stations.push_back(station);
    return stations;
}
