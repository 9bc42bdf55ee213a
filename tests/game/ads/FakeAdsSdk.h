// A scriptable advert SDK for tests: answers as told, records calls, fires callbacks on demand.
#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Ads/IAdsInitializationListener.h"
#include "Ads/IAdsSdk.h"
#include "Ads/IBannerAdListener.h"
#include "Ads/IInterstitialAdListener.h"
#include "Ads/IRewardedVideoAdListener.h"

namespace ads_test {

class FakeAdsSdk final : public IAdsSdk {
public:
    // Answers; a test sets them before the call it wants answered.
    std::set<AdKind> Loaded;              // IsLoaded
    std::set<std::string> Refused;        // CanShow is false for these placements
    bool Precache = false;                // IsPrecache
    std::set<AdKind> AutoCacheOff;        // IsAutoCacheEnabled is false for these
    double Ecpm = 2.5;

    // Every call, in order, as text ("Initialize:3", "Show:2:rv_diamonds", "Cache:1" ...). The
    // key is recorded only as whether it was the one expected, never as text.
    std::vector<std::string> Calls() const;
    std::string LastAppKey() const;

    void SetLogLevel(AdsLogLevel level) override;
    void SetLocationTracking(bool enabled) override;
    void SetMuteVideosIfCallsMuted(bool enabled) override;
    void SetChildDirectedTreatment(bool enabled) override;
    void AddBannerCallbacks(IBannerAdListener* listener) override;
    void AddInterstitialCallbacks(IInterstitialAdListener* listener) override;
    void AddRewardedVideoCallbacks(IRewardedVideoAdListener* listener) override;
    void AddInitializationCallbacks(IAdsInitializationListener* listener) override;
    void RemoveCallbacks(const void* listener) override;
    void Initialize(const std::string& appKey, AdKinds kinds) override;
    bool IsLoaded(AdKind kind) override;
    bool CanShow(AdKind kind, const std::string& placement) override;
    bool IsPrecache(AdKind kind) override;
    bool IsAutoCacheEnabled(AdKind kind) override;
    void Cache(AdKind kind) override;
    bool Show(AdKind kind) override;
    bool Show(AdKind kind, const std::string& placement) override;
    void HideBanner() override;
    double GetPredictedEcpm(AdKind kind) override;
    std::vector<std::string> GetNetworks(AdKind kind) override;
    std::string GetNativeSdkVersion() override;
    std::string GetPluginVersion() override;

    // Callbacks, on the calling thread, to every listener of the list.
    void RewardedShown();
    void RewardedFinished(double amount = 1, const std::string& currency = "coins");
    void RewardedClosed(bool finished);
    void RewardedLoaded(bool isPrecache = false);
    void InterstitialShown();
    void InterstitialClosed();
    void InterstitialLoaded(bool isPrecache = false);
    void BannerLoaded(bool isPrecache = false);
    void InitializationFinished(const std::optional<std::vector<std::string>>& errors);

    // Runs fn on a thread of its own and waits for it: a callback from another thread.
    static void OnOtherThread(const std::function<void()>& fn);

private:
    void Record(std::string call);
    template <class L>
    std::vector<L*> Copy(const std::vector<L*>& list) const;

    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    std::string _appKey;
    std::vector<IBannerAdListener*> _banner;
    std::vector<IInterstitialAdListener*> _interstitial;
    std::vector<IRewardedVideoAdListener*> _rewarded;
    std::vector<IAdsInitializationListener*> _init;
};

}  // namespace ads_test
