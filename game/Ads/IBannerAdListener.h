// Banner callbacks of the advert SDK; they may arrive on any thread.
#pragma once

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void OnBannerLoaded(bool isPrecache) = 0;
    virtual void OnBannerFailedToLoad() = 0;
    virtual void OnBannerShown() = 0;
    virtual void OnBannerShowFailed() = 0;
    virtual void OnBannerClicked() = 0;
    virtual void OnBannerExpired() = 0;
};
