// The ad manager over the advert mediation SDK: interstitials, rewarded videos, caching, callbacks.
#pragma once

#include <mutex>
#include <string>

#include "Ads/AdKind.h"
#include "Ads/AdManager.h"
#include "Ads/IAdsInitializationListener.h"
#include "Ads/IBannerAdListener.h"
#include "Ads/IInterstitialAdListener.h"
#include "Ads/IRewardedVideoAdListener.h"

class IAdsSdk;

class MediationAdManager final : public AdManager,
                                 private IBannerAdListener,
                                 private IInterstitialAdListener,
                                 private IRewardedVideoAdListener,
                                 private IAdsInitializationListener {
public:
    // The SDK is not owned and must outlive the manager. The application key is read from
    // settingsPath at Init (empty: the shipped settings file).
    explicit MediationAdManager(IAdsSdk& sdk, std::string settingsPath = {}, GameTimeSource gameTime = {},
                                SleepFor sleepFor = {});
    // Takes the manager's handlers out of the SDK's lists, so none runs on a manager that is gone.
    ~MediationAdManager() override;

    // True: rewarded videos use the base simulation instead of the SDK. Init sets it to false.
    bool testMode = false;

    void Init() override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(const std::string& placement) override;
    void ShowRewardedVideo(const std::string& placement) override;
    void LoadInter() override;
    void LoadRewardedVideo() override;
    bool IsRewardedVideoLoaded() override;

    // Caches the interstitial or the rewarded kind when it is not loaded and automatic caching is
    // off; banners, the further kind and no kind are left alone; a code of no kind is logged.
    void CacheAdKind(AdKind kind);

    std::string LastInterPlacement() const;
    std::string LastRVPlacement() const;

private:
    void OnBannerLoaded(bool isPrecache) override;
    void OnBannerFailedToLoad() override;
    void OnBannerShown() override;
    void OnBannerShowFailed() override;
    void OnBannerClicked() override;
    void OnBannerExpired() override;

    void OnInterstitialLoaded(bool isPrecache) override;
    void OnInterstitialFailedToLoad() override;
    void OnInterstitialShown() override;
    void OnInterstitialShowFailed() override;
    void OnInterstitialClosed() override;
    void OnInterstitialClicked() override;
    void OnInterstitialExpired() override;

    void OnRewardedVideoLoaded(bool isPrecache) override;
    void OnRewardedVideoFailedToLoad() override;
    void OnRewardedVideoShown() override;
    void OnRewardedVideoShowFailed() override;
    void OnRewardedVideoClosed(bool finished) override;
    void OnRewardedVideoFinished(double amount, const std::string& currency) override;
    void OnRewardedVideoClicked() override;
    void OnRewardedVideoExpired() override;

    void OnInitializationFinished(const std::optional<std::vector<std::string>>& errors) override;

    IAdsSdk& _sdk;
    std::string _settingsPath;
    std::string _appKey;  // secret: handed to the SDK only
    bool _handlersAdded = false;
    // Written on the main thread when an advert is shown, read by the SDK's closing callbacks.
    mutable std::mutex _placementMutex;
    std::string _lastInterPlacement;
    std::string _lastRVPlacement;
};
