// Shared pieces of the advert tests: a gated sleep, recorders for mute requests, analytics and the
// static rewarded events.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "Ads/AdManager.h"
#include "Analytics/GameAnalytics.h"

namespace ads_test {

// A sleep that returns only when the test releases it, so a worker thread advances step by step.
class GatedSleep {
public:
    AdManager::SleepFor Fn() {
        return [this](std::chrono::milliseconds d) { Sleep(d); };
    }
    // Waits until the worker has entered its n-th sleep (counting from 1).
    void WaitArrived(int n) {
        std::unique_lock lock(_mutex);
        _cv.wait(lock, [&] { return _arrived >= n; });
    }
    void Release() {
        std::lock_guard lock(_mutex);
        ++_released;
        _cv.notify_all();
    }
    std::vector<long long> Durations() const {
        std::lock_guard lock(_mutex);
        return _durations;
    }

private:
    void Sleep(std::chrono::milliseconds d) {
        std::unique_lock lock(_mutex);
        const int mine = ++_arrived;
        _durations.push_back(d.count());
        _cv.notify_all();
        _cv.wait(lock, [&] { return _released >= mine; });
    }

    mutable std::mutex _mutex;
    std::condition_variable _cv;
    int _arrived = 0;
    int _released = 0;
    std::vector<long long> _durations;
};

// The mute requests a manager made, in order ("off" for silence, "on" for sound).
class MuteRecorder {
public:
    ToggleMuteDelegate Fn() {
        return [this](bool isON) {
            std::lock_guard lock(_mutex);
            _requests.push_back(isON ? "on" : "off");
        };
    }
    std::vector<std::string> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

// Hooked into the analytics hub while it lives; records the advert reports.
class AnalyticsRecorder final : public IGameAnalyticsProvider {
public:
    AnalyticsRecorder() { GameAnalytics::HookProvider("ads_test", this); }
    ~AnalyticsRecorder() override { GameAnalytics::UnhookProvider("ads_test"); }
    void OnRewardedStart(const std::string& p) override { Add("rv_start:" + p); }
    void OnRewardedEnd(const std::string& p) override { Add("rv_end:" + p); }
    void OnInterstitialStart(const std::string& p) override { Add("it_start:" + p); }
    void OnInterstitialEnd(const std::string& p) override { Add("it_end:" + p); }
    void OnEvent(const std::string& evt, const AnalyticsDataOption&) override { Add(evt); }
    std::vector<std::string> Reports() const {
        std::lock_guard lock(_mutex);
        return _reports;
    }

private:
    void Add(std::string s) {
        std::lock_guard lock(_mutex);
        _reports.push_back(std::move(s));
    }
    mutable std::mutex _mutex;
    std::vector<std::string> _reports;
};

// Counts the static rewarded and closed events while it lives.
class StaticEventCounter {
public:
    StaticEventCounter() {
        AdManager::onRewardedVideoRewardedEventCallback.Add(this, &StaticEventCounter::OnRewarded);
        AdManager::onRewardedVideoClosedCallback.Add(this, &StaticEventCounter::OnClosed);
    }
    ~StaticEventCounter() {
        AdManager::onRewardedVideoRewardedEventCallback.Remove(this, &StaticEventCounter::OnRewarded);
        AdManager::onRewardedVideoClosedCallback.Remove(this, &StaticEventCounter::OnClosed);
    }
    void OnRewarded() { ++rewarded; }
    void OnClosed() { ++closed; }
    std::atomic<int> rewarded{0};
    std::atomic<int> closed{0};
};

}  // namespace ads_test
