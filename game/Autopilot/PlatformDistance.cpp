// The locomotive's distance to the next platform's middle.
#include "Autopilot/PlatformDistance.h"

#include "CarriageView.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"

double DistanceToNextPlatformMiddle(const TrainController& train) {
    // The distance runs from the train's own position, with the locomotive its shift ahead of it, to the
    // station's place along the route, which lies half a start platform short of the platform's middle.
    const auto& start = *MainController::PathsController->CurrentRealStations.front();
    const double halfPlatform =
        engine::Vector3::Distance(start.BoundaryWayPoints[0]->Position, start.BoundaryWayPoints[1]->Position) / 2.0;
    return train.DistanceToNextStation + halfPlatform - train.CarriageViews()[0]->CarriageShift() -
           train.Train->CarriageLength() / 2.0;
}
