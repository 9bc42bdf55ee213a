// The advert mediation SDK as the game uses it: settings, callback lists, loading and showing.
#pragma once

#include <string>
#include <vector>

#include "Ads/AdKind.h"

class IBannerAdListener;
class IInterstitialAdListener;
class IRewardedVideoAdListener;
class IAdsInitializationListener;

enum class AdsLogLevel { None, Debug, Verbose };

// Every operation may be called from any thread. Callbacks come on threads of the SDK's own.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    virtual void SetLogLevel(AdsLogLevel level) = 0;
    virtual void SetLocationTracking(bool enabled) = 0;
    virtual void SetMuteVideosIfCallsMuted(bool enabled) = 0;
    virtual void SetChildDirectedTreatment(bool enabled) = 0;

    // Listeners are not owned. RemoveCallbacks waits for a callback in flight to that listener, so
    // the listener may be destroyed once it returns.
    virtual void AddBannerCallbacks(IBannerAdListener* listener) = 0;
    virtual void AddInterstitialCallbacks(IInterstitialAdListener* listener) = 0;
    virtual void AddRewardedVideoCallbacks(IRewardedVideoAdListener* listener) = 0;
    virtual void AddInitializationCallbacks(IAdsInitializationListener* listener) = 0;
    virtual void RemoveCallbacks(const void* listener) = 0;

    virtual void Initialize(const std::string& appKey, AdKinds kinds) = 0;

    virtual bool IsLoaded(AdKind kind) = 0;
    virtual bool CanShow(AdKind kind, const std::string& placement) = 0;
    virtual bool IsPrecache(AdKind kind) = 0;
    virtual bool IsAutoCacheEnabled(AdKind kind) = 0;
    virtual void Cache(AdKind kind) = 0;

    // False (and a show-failed callback) when nothing of that kind can be shown.
    virtual bool Show(AdKind kind) = 0;
    virtual bool Show(AdKind kind, const std::string& placement) = 0;
    virtual void HideBanner() = 0;

    virtual double GetPredictedEcpm(AdKind kind) = 0;
    virtual std::vector<std::string> GetNetworks(AdKind kind) = 0;
    virtual std::string GetNativeSdkVersion() = 0;
    virtual std::string GetPluginVersion() = 0;
};
