// Interstitial callbacks of the advert SDK; they may arrive on any thread.
#pragma once

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void OnInterstitialLoaded(bool isPrecache) = 0;
    virtual void OnInterstitialFailedToLoad() = 0;
    virtual void OnInterstitialShown() = 0;
    virtual void OnInterstitialShowFailed() = 0;
    virtual void OnInterstitialClosed() = 0;
    virtual void OnInterstitialClicked() = 0;
    virtual void OnInterstitialExpired() = 0;
};
