// The game's interface to adverts; this base is the dummy that logs and simulates rewarded videos.
#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Ads/AdEvent.h"

using ToggleMuteDelegate = std::function<void(bool isON)>;
using OnRewardedVideoRewardedEvent = std::function<void()>;

class AdManager {
public:
    using GameTimeSource = std::function<float()>;  // seconds of game time
    using SleepFor = std::function<void(std::chrono::milliseconds)>;

    // Empty sources take the process's time since start and a real sleep.
    explicit AdManager(GameTimeSource gameTime = {}, SleepFor sleepFor = {});
    // Waits for the simulation threads still running.
    virtual ~AdManager();
    AdManager(const AdManager&) = delete;
    AdManager& operator=(const AdManager&) = delete;

    // Asks the game to silence (false) or restore (true) its sound; called from any thread.
    ToggleMuteDelegate toggleMute;

    // Raised when a rewarded video closes and when it has earned its reward, on any thread.
    static AdEvent onRewardedVideoClosedCallback;
    static AdEvent onRewardedVideoRewardedEventCallback;

    virtual void Init();
    virtual void ShowBanner();
    virtual void HideBanner();
    virtual void ShowInterstitial(const std::string& placement);
    virtual void ShowRewardedVideo(const std::string& placement);
    virtual void LoadInter();
    virtual void LoadRewardedVideo();
    virtual bool IsRewardedVideoLoaded();
    virtual void OnApplicationPause(bool isPaused);
    virtual std::string GetVersionString();

    float GetTimeSinceLastAd() const;
    void TraceDummyMessage(const std::string& memberName) const;
    void PauseOnVideo(bool isPause);
    // The simulated rewarded video, run on a worker thread; data is its placement when a string.
    void TestRewardedVideo(const std::any& data);
    void MuteSounds();
    void TurnBackSounds();

    float LastAdTime() const { return _lastAdTime; }
    // The worker of the last simulated rewarded video (not joinable before the first).
    std::thread& TestThread() { return _testThread; }

private:
    GameTimeSource _gameTime;
    SleepFor _sleepFor;
    float _lastAdTime = 0.0f;
    std::thread _testThread;
    std::vector<std::thread> _earlierTestThreads;  // replaced by a later video, joined at the end
};
