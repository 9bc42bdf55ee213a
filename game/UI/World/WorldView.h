// The driving screen over the 3D world: the speed slider, the brake, the camera and pause buttons, the two
// temporary raisers of the top speed (the paid buff and the tube), the distances ahead, and the end of the route
// with its window and analytics report. The route controller calls it through IWorldView.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "UI/World/IWorldView.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
class ReferenceMap;
class Slider;
class Text;
}  // namespace engine
class AccelerationBuffPanel;
class AccelerationByTubePanelView;
class AdManager;
class IAudioController;
class NoEnoughResourcesWindowView;
class PauseWindowView;
class ResourcesPanelView;
class RouteCompleteWindowView;
class RouteFailWindowView;
class ScorePanelView;
class Train;
class UIAdsView;
class UIProgressBar;
class UITrainStop;

class WorldView : public engine::Behaviour, public IWorldView {
public:
    // The buff raises the top speed by this share of the train's real top speed, whatever the title says.
    static constexpr float AccelerationBuffRatio = 0.3f;
    // How far the speed keys (and the left stick held full) move the slider per second of real time.
    static constexpr float SliderKeySpeed = 0.6f;
    static constexpr std::int32_t RouteCountReportedAtMost = 7;

    // Set in the scene.
    ::AccelerationBuffPanel* AccelerationBuffPanel = nullptr;
    engine::GameObject* AccelerationBuffTimerObject = nullptr;  // carries a text label with the buff's time left
    ::AccelerationByTubePanelView* AccelerationByTubePanelView = nullptr;
    UIAdsView* AdsView = nullptr;
    engine::Text* DistanceToAccelerationTubeText = nullptr;
    engine::Text* DistanceToNextStationText = nullptr;
    ::NoEnoughResourcesWindowView* NoEnoughResourcesWindowView = nullptr;
    ::PauseWindowView* PauseWindowView = nullptr;
    ::ResourcesPanelView* ResourcesPanelView = nullptr;
    ::RouteCompleteWindowView* RouteCompleteWindowView = nullptr;
    ::RouteFailWindowView* RouteFailWindowView = nullptr;
    ::ScorePanelView* ScorePanelView = nullptr;
    engine::Slider* SpeedSlider = nullptr;  // its value is the share of the top engine speed asked for
    UIProgressBar* ProgressBar = nullptr;
    UITrainStop* TrainStop = nullptr;

    // IWorldView.
    void Init() override;
    void ShowTrainStopGauge() override;
    void HideTrainStopGauge() override;
    void ShowScorePanel(std::int32_t goldByStationCount) override;
    void MarkStationVisit(std::int32_t stationIdx, bool goodStop) override;
    void ShowAccelerationByTubePanel() override;
    void StartAccelerationByTubeSlider() override;
    void ShowRouteCompleteWindow(std::int32_t goldByStationCount, std::int32_t goldByTaskCount,
                                 std::int32_t diamondsCount, bool isTask) override;
    void ShowRouteFailPanel() override;

    // The controls.
    void SpeedChange();
    void Brake();
    void BrakeOff();
    void ChangeCamera();
    void PauseScreenShow();
    void AccelerationBuffButtonDown();

    // From the panels; once the route has ended the game stays stopped whatever they ask.
    void ContinueAfterPause();
    void AccelerationBuffPanelClosed();
    void StopGame(bool isStop);
    void ApplyAccelerationBuff(std::int32_t seconds);
    static void CancelAccelerationBuff();
    void CancelAccelerationBuffAfterRestart();
    // A running tube raise ends (taking off its own amount) before the next one starts.
    void AccelerateTrainByTube(float ratio);
    void OnRouteEnd(bool isComplete);
    void ToMainMenu();
    // The interstitial chance: a draw r in [0, 1] shows the advert at placement when r is at most chance.
    void ShowAdsInterstitial(float chance, const std::string& placement);

    bool IsAccelerationBuffApplied() const { return _isAccelerationBuffApplied; }
    bool IsAccelerationByTubeApplied() const { return _isAccelerationByTubeApplied; }
    bool IsRouteEnded() const { return _idEndRoute; }
    bool IsBrakeHeld() const { return _isBrakeHeld; }

    // The bootstrap's audio and adverts; null when there is none.
    static IAudioController* Audio();
    static AdManager* Ads();
    // A number as the labels show it: truncated toward zero, 0 when not finite, held within 64 bits.
    static std::int64_t TruncateToWhole(double distance);

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnGUI() override;
    // Leaving the world takes off what the screen added to the persistent train and lets go of the brake.
    void OnDisable() override;

private:
    engine::Routine ApplyAccelerationBuffExecute(std::int32_t seconds);
    engine::Routine AccelerateTrainByTubeExecute(float ratio);
    void AddExtraEngineSpeedMax(float amount);
    void EndAccelerationByTube();
    static void ShowDistance(engine::Text* label, const char* prefix, double distance, std::int64_t& shown);
    // The keys and a game controller, as shortcuts of the controls.
    void HandleKeys();
    void OnFocusChanged(bool hasFocus);

    engine::RoutineHandle _accelerateTrainByTubeRoutine;
    engine::Text* _accelerationBuffTimerText = nullptr;
    bool _idEndRoute = false;
    bool _isAccelerationBuffApplied = false;
    bool _isAccelerationByTubeApplied = false;
    float _speedAddedByAccelerationByTube = 0.0f;
    float _speedAddedByAccelerationBuff = 0.0f;
    bool _isBrakeHeld = false;
    float _lastThrottleAxis = 0.0f;
    // The persistent train this drive raises, so that leaving can take its raises off again.
    std::shared_ptr<::Train> _train;
    // What the labels show, so that they are written only when it changes.
    std::int64_t _shownStation = -1;
    std::int64_t _shownTube = -1;
    std::int32_t _shownBuffSeconds = -1;
    bool _shownStationEnd = false;
};
