// Records every advert SDK callback as text with the SDK time it arrived at and its thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Ads/IAdsInitializationListener.h"
#include "Ads/IBannerAdListener.h"
#include "Ads/IInterstitialAdListener.h"
#include "Ads/IRewardedVideoAdListener.h"

namespace ads_test {

// Turns each callback of the four advert listener interfaces into one line of text, all of them
// through Add, which also notes the thread that made the call. The two lists grow together under
// one mutex, so entry i of Threads() is the thread that delivered entry i of Events(). Callbacks
// may therefore come in on other threads while a test reads. Readers get copies, so a list already
// taken doesn't change when more callbacks arrive.
class RecordingAdListener final : public IBannerAdListener,
                                  public IInterstitialAdListener,
                                  public IRewardedVideoAdListener,
                                  public IAdsInitializationListener {
public:
    // stamp gives the text put before each entry (the SDK time, say); empty: none.
    explicit RecordingAdListener(std::function<std::string()> stamp = {}) : _stamp(std::move(stamp)) {}

    std::vector<std::string> Events() const {
        std::lock_guard lock(_mutex);
        return _events;
    }
    // Locks separately from Events(): a callback that lands between the two calls makes this list
    // longer than the one already taken, so match them by index only once deliveries have stopped.
    std::vector<std::thread::id> Threads() const {
        std::lock_guard lock(_mutex);
        return _threads;
    }
    void Clear() {
        std::lock_guard lock(_mutex);
        _events.clear();
        _threads.clear();
    }

    void OnBannerLoaded(bool p) override { Add(std::string("banner loaded") + (p ? " precache" : "")); }
    void OnBannerFailedToLoad() override { Add("banner failed to load"); }
    void OnBannerShown() override { Add("banner shown"); }
    void OnBannerShowFailed() override { Add("banner show failed"); }
    void OnBannerClicked() override { Add("banner clicked"); }
    void OnBannerExpired() override { Add("banner expired"); }

    void OnInterstitialLoaded(bool p) override { Add(std::string("inter loaded") + (p ? " precache" : "")); }
    void OnInterstitialFailedToLoad() override { Add("inter failed to load"); }
    void OnInterstitialShown() override { Add("inter shown"); }
    void OnInterstitialShowFailed() override { Add("inter show failed"); }
    void OnInterstitialClosed() override { Add("inter closed"); }
    void OnInterstitialClicked() override { Add("inter clicked"); }
    void OnInterstitialExpired() override { Add("inter expired"); }

    void OnRewardedVideoLoaded(bool p) override { Add(std::string("rv loaded") + (p ? " precache" : "")); }
    void OnRewardedVideoFailedToLoad() override { Add("rv failed to load"); }
    void OnRewardedVideoShown() override { Add("rv shown"); }
    void OnRewardedVideoShowFailed() override { Add("rv show failed"); }
    void OnRewardedVideoClosed(bool finished) override { Add(std::string("rv closed ") + (finished ? "finished" : "unfinished")); }
    void OnRewardedVideoFinished(double amount, const std::string& currency) override {
        // The cast drops the fraction: 2.9 of "coins" is recorded as "rv finished 2 coins".
        Add("rv finished " + std::to_string(static_cast<int>(amount)) + " " + currency);
    }
    void OnRewardedVideoClicked() override { Add("rv clicked"); }
    void OnRewardedVideoExpired() override { Add("rv expired"); }

    void OnInitializationFinished(const std::optional<std::vector<std::string>>& errors) override {
        std::string text = "init";
        // No value gives plain "init", an empty list still gives "init errors:", and a list of "a"
        // and "b" gives "init errors: a b".
        if (errors) {
            text += " errors:";
            for (const auto& e : *errors) text += " " + e;
        }
        Add(text);
    }

private:
    void Add(std::string text) {
        // Taken before the lock, so a stamp function that reads this listener can't deadlock on
        // the non-recursive mutex. The price is that two threads may be stored in the other order
        // than their stamps. An empty function is tested for first, since calling it would throw.
        const std::string stamp = _stamp ? _stamp() + " " : "";
        std::lock_guard lock(_mutex);
        _events.push_back(stamp + text);
        _threads.push_back(std::this_thread::get_id());
    }

    std::function<std::string()> _stamp;
    mutable std::mutex _mutex;
    std::vector<std::string> _events;
    std::vector<std::thread::id> _threads;
};

}  // namespace ads_test
