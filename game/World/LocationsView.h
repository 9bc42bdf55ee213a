// The world scene's streamer: builds the drive's route and keeps only the locations it passes, two at a
// time, instantiating the next one and destroying the one left behind as the train crosses portals.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Models/World/Location.h"
#include "Models/World/WorldSettings.h"
#include "engine/Behaviour.h"
#include "engine/Routine.h"

class LocationView;

class LocationsView : public engine::Behaviour {
public:
    // Builds the route from the drive's WorldLoadingSettings (an absent start or finish id falls back to
    // the network's first or second real station) and instantiates its first one or two locations. A
    // start or finish id that no station has, or a route that cannot be built, logs one line, goes back
    // to the main menu and returns false.
    bool Init(const WorldSettings& worldSettings);
    // Instantiates the next location of the route under this object; null (one log line) when its
    // template cannot be made.
    LocationView* LoadNextLocation();
    // A carriage entered a portal of that location. Another location than the current one is the next,
    // which the train has entered: the one left behind goes after a wait. Reports that come while a
    // change is waiting, or when no next location is left, change nothing.
    void LoadLocationsByPortal(const std::string& locationViewName);

    // The LocalPath of every LocalPathView of every location below this object, in hierarchy order.
    std::vector<LocalPath> CreateLocalPaths() const;
    // Every location's check below this object; the first failure.
    std::optional<std::string> Validate() const;

    LocationView* CurrentLocationView() const { return _currentLocationView; }
    // Null when the route has no location after the current one.
    LocationView* NextLocationView() const { return _nextLocationView; }
    bool IsChangePending() const { return _isChangePending; }

private:
    engine::Routine DestroyPreviousAndLoadNextLocation();
    bool Fail(const std::string& why);

    LocationView* _currentLocationView = nullptr;
    std::string _currentLocationViewName;
    std::vector<const Location*> _locations;  // the route's, in travel order; owned by the locations controller
    std::int32_t _nextLoadingLocationIndex = 0;
    LocationView* _nextLocationView = nullptr;
    bool _isChangePending = false;
};
