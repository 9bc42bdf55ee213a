// What the drive asks of the world screen: the gauge at stop zones, the gold flash and the progress marks at
// stations, the tube panel, and the windows that end a route. The screen implements it; until a scene has one,
// the route controller goes without.
#pragma once

#include <cstdint>

class IWorldView {
public:
    virtual ~IWorldView() = default;
    // Once, when the world scene starts, after the train has been created.
    virtual void Init() = 0;
    // The stopping gauge (TrainStop.Show()), when the locomotive enters a station's stop zone.
    virtual void ShowTrainStopGauge() = 0;
    virtual void HideTrainStopGauge() = 0;
    // The score panel's flash of the gold earned at an intermediate station (ScorePanelView.Show).
    virtual void ShowScorePanel(std::int32_t goldByStationCount) = 0;
    // The progress bar's mark of the station just reached (ProgressBar.MarkStationVisit).
    virtual void MarkStationVisit(std::int32_t stationIdx, bool goodStop) = 0;
    // The tube panel (AccelerationByTubePanelView): shown near an accelerator tube, its slider started inside.
    virtual void ShowAccelerationByTubePanel() = 0;
    virtual void StartAccelerationByTubeSlider() = 0;
    // The route ends: complete (after the reward has been paid once) or failed.
    virtual void ShowRouteCompleteWindow(std::int32_t goldByStationCount, std::int32_t goldByTaskCount,
                                         std::int32_t diamondsCount, bool isTask) = 0;
    virtual void ShowRouteFailPanel() = 0;
};
