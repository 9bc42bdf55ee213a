// The route-end windows' way out.
#include "UI/World/RouteEndWindowView.h"

#include "Controllers/MainController.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

namespace {

// Gives the route-end windows their two exits, a restart and the main menu. Both play the click,
// ask for an interstitial while IsShowAds holds, and then hand over to the main controller or the
// world view. A derived window clears the flag to take the advert out of both exits.
float ReloadChance() { return MainController::GeneralSettingsController->GeneralSettings().ChanceOfShowingAdsWhenReloadRoute(); }

}  // namespace

void RouteEndWindowView::AgainButtonDown() {
    PlayClickSound();
    if (IsShowAds) ShowAdsInterstitial(ReloadChance());
    // Called before the load starts, while the current world view can still take the call.
    WorldView->CancelAccelerationBuffAfterRestart();
    if (MainController::Instance) MainController::Instance->LoadWorld();
}

void RouteEndWindowView::MenuButtonDown() {
    PlayClickSound();
    // The reload chance here too, not the pause window's menu chance.
    if (IsShowAds) ShowAdsInterstitial(ReloadChance());
    WorldView->ToMainMenu();
}

void RouteEndWindowView::ShowAdsInterstitial(float chanceOfShowingAds) {
    WorldView->ShowAdsInterstitial(chanceOfShowingAds, Placement);
}

void RouteEndWindowView::Hide() { GameObject().SetActive(false); }

bool RouteEndWindowView::IsShown() const { return GameObject().ActiveSelf(); }

void RouteEndWindowView::PlayClickSound() {
    if (IAudioController* audio = WorldView::Audio()) audio->PlayClickSound();
}

void RouteEndWindowView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(WorldView); }
