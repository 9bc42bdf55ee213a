// Rewarded video callbacks of the advert SDK; they may arrive on any thread.
#pragma once

#include <string>

class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    // finished: the reward was earned before the advert closed.
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    // The reward is earned.
    virtual void OnRewardedVideoFinished(double amount, const std::string& currency) = 0;
    virtual void OnRewardedVideoClicked() = 0;
    virtual void OnRewardedVideoExpired() = 0;
};
