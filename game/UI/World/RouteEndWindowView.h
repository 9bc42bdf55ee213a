// What the two route-end windows share: drive again, back to the menu, and the chance of an interstitial on
// the way unless the player has just watched the reward advert.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class ReferenceMap;
}
class WorldView;

// Sits on the window's own object, hidden until the route ends.
class RouteEndWindowView : public engine::Behaviour {
public:
    static constexpr const char* Placement = "i_route_end";

    ::WorldView* WorldView = nullptr;
    bool IsShowAds = true;  // false once the reward advert was watched

    void AgainButtonDown();
    void MenuButtonDown();
    void ShowAdsInterstitial(float chanceOfShowingAds);
    void Hide();
    static void PlayClickSound();

    bool IsShown() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
