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

namespace ads_test {

// A sleep that follows a clock the test moves (the engine's real time, say). After each move the
// test waits until the worker is asleep again or done, so what it did is seen before the next frame.
class SteppedSleep {
public:
    AdManager::SleepFor Fn() {
        return [this](std::chrono::milliseconds d) { Sleep(d); };
    }
    // Waits for the worker's first sleep.
    void WaitFirstSleep() {
        std::unique_lock lock(_mutex);
        _cv.wait(lock, [&] { return _sleeps > 0; });
    }
    // Moves the clock to now (seconds); then waits until the worker sleeps with its wake still
    // ahead, or done() holds.
    void Advance(double now, const std::function<bool()>& done) {
        std::unique_lock lock(_mutex);
        _now = now;
        _cv.notify_all();
        _cv.wait(lock, [&] { return (_sleeping && _wakeAt > _now) || done(); });
    }
    // Lets a sleeping worker go whatever the clock says (for the end of a test).
    void ReleaseAll() {
        std::lock_guard lock(_mutex);
        _now = 1e9;
        _cv.notify_all();
    }
    void Notify() {
        std::lock_guard lock(_mutex);
        _cv.notify_all();
    }

private:
    void Sleep(std::chrono::milliseconds d) {
        std::unique_lock lock(_mutex);
        ++_sleeps;
        _wakeAt = _now + std::chrono::duration<double>(d).count();
        _sleeping = true;
        _cv.notify_all();
        _cv.wait(lock, [&] { return _now >= _wakeAt; });
        _sleeping = false;
    }

    std::mutex _mutex;
    std::condition_variable _cv;
    double _now = 0.0;
    double _wakeAt = 0.0;
    bool _sleeping = false;
    int _sleeps = 0;
};

}  // namespace ads_test
