// The advert setup of this build: the local network, the ad manager the bootstrap creates over it,
// and the advert panel in a window. The app makes one before its engine and the bootstrap: it must
// outlive both, since the panel and every manager it made refer to its network.
#pragma once

#include <memory>
#include <string>

#include "Ads/LocalAdNetwork.h"

class AdManager;
class LocalAdvertPanel;

namespace engine {
class Engine;
}

class LocalAds {
public:
    // Headless runs play adverts on the frame clock with the scripted timing and close them by
    // themselves; in a window the player watches the countdown and closes the advert.
    explicit LocalAds(bool headless, LocalAdNetworkScript script = {});
    ~LocalAds();
    LocalAds(const LocalAds&) = delete;
    LocalAds& operator=(const LocalAds&) = delete;

    LocalAdNetwork& Network() { return _network; }

    // Puts the advert panel among the engine's survivor objects (it lives through scene changes)
    // and, headless, has it move the network's time with the engine's real time every frame.
    void Install(engine::Engine& engine);

    // A MediationAdManager over the network, reading its key from settingsPath (empty: the shipped
    // settings), with the engine's game time.
    std::unique_ptr<AdManager> CreateAdManager(engine::Engine& engine, const std::string& settingsPath = {});

    // The panel of the last Install, while its engine lives.
    LocalAdvertPanel* Panel() const { return _panel; }

private:
    const bool _headless;
    LocalAdNetwork _network;
    LocalAdvertPanel* _panel = nullptr;
};
