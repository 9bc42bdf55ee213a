// What the bootstrap asks of the ad manager: start-up, and the mute callback it raises on its own threads.
#pragma once

#include <functional>

class IAdManager {
public:
    virtual ~IAdManager() = default;
    virtual void Init() = 0;
    // Called with false when an advert starts and true when it ends, possibly on another thread.
    std::function<void(bool isON)> toggleMute;
};
