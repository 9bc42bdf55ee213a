// How far the locomotive still has to go to the middle of the next station's platform, where a stop is surest
// to fall inside the station's zone.
#pragma once

class TrainController;

// From the train's distance to its next station (valid once the start's zone is left), the start platform's
// half length and the locomotive's place in the train.
double DistanceToNextPlatformMiddle(const TrainController& train);
