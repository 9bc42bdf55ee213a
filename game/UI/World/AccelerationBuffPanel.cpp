// The speed-buff offer.
#include "UI/World/AccelerationBuffPanel.h"

#include <string>

#include "Controllers/MainController.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/UIAdsView.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Text.h"

// Offers a timed speed buff for diamonds or a rewarded advert. Either way of paying ends in
// ApplyAccelerationBuff with a number of seconds and then Hide, which tells the world view before
// the panel goes inactive. Init reads the percentage through MainController, so the settings
// controller has to exist by then, and WorldView must be set before a button is pressed.
void AccelerationBuffPanel::Init() {
    if (!TitleText) return;
    std::string title = TitleTemplate;
    const std::int32_t percentage = MainController::GeneralSettingsController->GeneralSettings().AccelerationBuffIncreasePercentage();
    // The template has to contain {0}, since replace throws on a position that was not found. A
    // percentage of 30 gives INCREASE SPEED BY 30%?
    title.replace(title.find("{0}"), 3, std::to_string(percentage));
    TitleText->SetText(std::move(title));
}

void AccelerationBuffPanel::Show() { GameObject().SetActive(true); }

void AccelerationBuffPanel::Hide() {
    WorldView->AccelerationBuffPanelClosed();
    GameObject().SetActive(false);
}

void AccelerationBuffPanel::BackButtonDown() { Hide(); }

void AccelerationBuffPanel::IncreaseSpeedBy5DiamondsButtonDown() { IncreaseSpeedByDiamondsButtonDown(5, 300); }

void AccelerationBuffPanel::IncreaseSpeedBy12DiamondsButtonDown() { IncreaseSpeedByDiamondsButtonDown(12, 900); }

void AccelerationBuffPanel::IncreaseSpeedByDiamondsButtonDown(std::int32_t diamondsCount, std::int32_t seconds) {
    // A false result ends the purchase here: no buff is applied and the panel stays open, so the
    // advert can still be chosen.
    if (!MainController::ResourcesController->RemoveResource(ResourceType::Diamond, diamondsCount)) {
        if (WorldView->NoEnoughResourcesWindowView) WorldView->NoEnoughResourcesWindowView->Show(ResourceType::Diamond);
        return;
    }
    WorldView->ApplyAccelerationBuff(seconds);
    Hide();
}

void AccelerationBuffPanel::IncreaseSpeedByRewardButtonDown() {
    if (AdManager* ads = WorldView::Ads()) ads->ShowRewardedVideo(Placement);
    // The buff waits for the overlay's callback, which holds this panel's pointer, so the panel
    // must outlive the wait.
    if (WorldView->AdsView) WorldView->AdsView->Show([this] { OnIncreaseSpeedByReward(); });
}

void AccelerationBuffPanel::OnIncreaseSpeedByReward() {
    WorldView->ApplyAccelerationBuff(SecondsByAdvert);
    Hide();
}

bool AccelerationBuffPanel::IsShown() const { return GameObject().ActiveSelf(); }

void AccelerationBuffPanel::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(TitleText);
    map.Remap(WorldView);
}
