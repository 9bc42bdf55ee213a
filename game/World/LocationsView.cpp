// Streaming the route's locations in and out as the train goes.
#include "World/LocationsView.h"

#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "World/LocationView.h"
#include "World/LocalPathView.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/TemplateLibrary.h"

namespace {

// Above this speed the train leaves a location fast, and the one behind goes sooner.
constexpr float FastSpeed = 1000.0f;
// Which of the two waits applies is decided once per change, by comparing the train's speed with
// FastSpeed.
const engine::WaitForSeconds ShortWait{1.0f};
const engine::WaitForSeconds LongWait{3.0f};

// Without a trains controller or a current train the speed counts as zero, which selects the long
// wait.
float CurrentTrainSpeed() {
    const auto& trains = MainController::TrainsController;
    return trains && trains->CurrentTrain ? trains->CurrentTrain->CurrentSpeed : 0.0f;
}

}  // namespace

// The result is false in every case, so Init can report, request the menu and leave in a single
// return statement.
bool LocationsView::Fail(const std::string& why) {
    engine::Log::Warning("LocationsView: " + why + "; back to the main menu");
    Scenes().LoadScene(GameScenes::MainMenu);
    return false;
}

// Resolves the two stations, has the paths controller fill the location ids between them, turns
// those into _locations and then loads from its front. Each step needs the one before it, so the
// first failure ends the whole setup.
bool LocationsView::Init(const WorldSettings& worldSettings) {
    // Each station once: a station that ends two stretches would otherwise also be the "second" station,
    // and the fallback drive would go nowhere.
    const std::vector<std::shared_ptr<RealStation>> stations = DistinctRealStations(worldSettings.LocalPaths);

    // Both stay empty without a MainController or loading settings, and the drive then runs
    // between the first two distinct stations.
    std::optional<std::string> startId, finishId;
    if (MainController::Instance && MainController::Instance->WorldLoadingSettings) {
        startId = MainController::Instance->WorldLoadingSettings->StartRealStationId;
        finishId = MainController::Instance->WorldLoadingSettings->FinishRealStationId;
    }
    // An absent id takes the first (start) or second (finish) station; an id no station has is an error.
    const auto find = [&stations](const std::optional<std::string>& id, std::size_t fallback) -> std::shared_ptr<RealStation> {
        // With a single station and no ids, the start gets index 0 but the finish asks for index 1
        // and becomes null, so Init fails.
        if (!id) return fallback < stations.size() ? stations[fallback] : nullptr;
        for (const auto& station : stations)
            if (station->Id() == *id) return station;
        return nullptr;
    };
    const std::shared_ptr<RealStation> start = find(startId, 0);
    if (!start) return Fail("no real station has the start id \"" + startId.value_or("") + "\"");
    const std::shared_ptr<RealStation> finish = find(finishId, 1);
    if (!finish) return Fail("no real station has the finish id \"" + finishId.value_or("") + "\"");

    // CreatePath fills this list; the null checks come first in the condition because both
    // controllers are used from here on.
    std::vector<std::string> locationIds;
    if (!MainController::PathsController || !MainController::LocationsController ||
        !MainController::PathsController->CreatePath(start, *finish, locationIds))
        return Fail("no route from " + start->Id() + " to " + finish->Id());
    // Drops the route of an earlier Init, which the new locations would otherwise be appended to.
    _locations.clear();
    for (const Location* location : MainController::LocationsController->GetLocations(start.get(), finish.get(), locationIds)) {
        // LoadNextLocation dereferences these pointers unchecked, so a null must not get into the
        // route.
        if (!location) return Fail("the route from " + start->Id() + " to " + finish->Id() + " passes a location that is not configured");
        _locations.push_back(location);
    }

    // Must come before the first load, which reads and advances it. With three locations it stands
    // at 2 after both loads, leaving the third for the first change.
    _nextLoadingLocationIndex = 0;
    _currentLocationView = LoadNextLocation();
    if (!_currentLocationView) return Fail("the first location of the route cannot be made");
    // A failure here does not fail Init: the next view stays null and portal reports then change
    // nothing.
    if (_locations.size() > 1) _nextLocationView = LoadNextLocation();
    _currentLocationViewName = _currentLocationView->GameObject().Name();
    return true;
}

LocationView* LocationsView::LoadNextLocation() {
    const Location& location = *_locations.at(static_cast<std::size_t>(_nextLoadingLocationIndex));
    // Advances even when the location then cannot be made, so a later call moves on to the one
    // after it.
    ++_nextLoadingLocationIndex;
    engine::TemplateLibrary* templates = GetEngine()->GetService<engine::TemplateLibrary>();
    engine::GameObject* made = templates ? templates->Instantiate(Scenes(), location.LocationView(), &Transform()) : nullptr;
    LocationView* view = made ? made->GetComponent<LocationView>() : nullptr;
    // Covers three cases at once: no template library, no instance, and an instance without a
    // LocationView.
    if (!view) {
        engine::Log::Warning("LocationsView: the template \"" + location.LocationView() + "\" of " + location.Id() +
                             " makes no location");
        // The instance was already made under this object, so it has to be removed or it would
        // stay in the scene unused.
        if (made) engine::Destroy(*made);
        return nullptr;
    }
    engine::Log::Info("Load " + made->Name() + " location.");
    return view;
}

void LocationsView::LoadLocationsByPortal(const std::string& locationViewName) {
    // Names are compared with that of the current location's game object, so the caller must pass
    // that name and not the location's Id.
    if (locationViewName == _currentLocationViewName) return;
    // One change at a time: a second report for the location being entered would destroy the train's own.
    if (_isChangePending || !_nextLocationView) return;
    // Set before the coroutine starts and cleared as its last step, so it covers the wait and the
    // swap alike.
    _isChangePending = true;
    StartCoroutine(DestroyPreviousAndLoadNextLocation());
}

engine::Routine LocationsView::DestroyPreviousAndLoadNextLocation() {
    // The speed is read once, before waiting; braking or accelerating afterwards does not alter
    // the delay.
    co_await (CurrentTrainSpeed() > FastSpeed ? ShortWait : LongWait);
    engine::Log::Info("Destroy " + _currentLocationView->GameObject().Name() + " location.");
    // The name has to be logged before this, and the pointer replaced right after it, so that
    // nothing reaches the destroyed object through it.
    engine::Destroy(_currentLocationView->GameObject());
    _currentLocationView = _nextLocationView;
    _currentLocationViewName = _currentLocationView->GameObject().Name();
    _nextLocationView = nullptr;
    // With three locations, the first change finds 2 < 3 and loads the last one; the second finds
    // 3 < 3 false, so the next view stays null and the last location remains.
    if (_nextLoadingLocationIndex < static_cast<std::int32_t>(_locations.size())) _nextLocationView = LoadNextLocation();
    _isChangePending = false;
}

// Covers just the locations instantiated at the time of the call, not the whole route.
std::vector<LocalPath> LocationsView::CreateLocalPaths() const {
    std::vector<LocalPath> paths;
    for (const LocationView* location : GameObject().GetComponentsInChildren<LocationView>(true)) {
        for (const LocalPathView* path : location->LocalPathViews()) paths.push_back(path->LocalPath());
    }
    return paths;
}

std::optional<std::string> LocationsView::Validate() const {
    for (const LocationView* location : GameObject().GetComponentsInChildren<LocationView>(true)) {
        if (auto broken = location->Validate()) return broken;
    }
    return std::nullopt;
}
