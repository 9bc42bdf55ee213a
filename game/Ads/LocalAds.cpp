// Ties the local network to the engine: the panel object, the stepped clock, the manager factory.
#include "Ads/LocalAds.h"

#include "Ads/LocalAdvertPanel.h"
#include "Ads/MediationAdManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace {

LocalAdNetworkScript ForMode(bool headless, LocalAdNetworkScript script) {
    if (!headless) script.CloseAt.reset();  // the player's close button ends the advert
    return script;
}

}  // namespace

LocalAds::LocalAds(bool headless, LocalAdNetworkScript script)
    : _headless(headless),
      _network(ForMode(headless, std::move(script)),
               headless ? LocalAdNetwork::TimeMode::Stepped : LocalAdNetwork::TimeMode::Real) {}

LocalAds::~LocalAds() = default;

void LocalAds::Install(engine::Engine& engine) {
    engine::GameObject& owner = engine.Scenes().SurvivorScene().CreateGameObject("LocalAdverts");
    _panel = &LocalAdvertPanel::Build(owner, _network);
    _panel->FollowFrameClock = _headless;
}

std::unique_ptr<AdManager> LocalAds::CreateAdManager(engine::Engine& engine, const std::string& settingsPath) {
    engine::Engine* e = &engine;
    return std::make_unique<MediationAdManager>(_network, settingsPath, [e] { return e->Time().Elapsed(); });
}
