// The route-complete window.
#include "UI/World/RouteCompleteWindowView.h"

#include <algorithm>
#include <limits>

#include "Controllers/WorldController.h"
#include "UI/UIAdsView.h"
#include "UI/World/RouteEndRewardItem.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/RectTransform.h"

namespace {

// Sums and multiples of the reward are worked out wider and held at the ends of 32 bits.
std::int32_t Held(std::int64_t amount) {
    // The clamp makes the narrowing exact: 3,000,000,000 becomes 2,147,483,647 instead of wrapping
    // to a negative amount.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(amount, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// Takes the built layout on the first call, then fills the rows, chooses the buttons, fits the
// frame and only then turns the window on. FitToShown reads whether the task row and the advert
// button are active, so it has to come after the calls that set them. The amounts are kept as
// passed in, for TakeXResourcesForRoute to multiply later.
void RouteCompleteWindowView::Show(std::int32_t goldByStationCount, std::int32_t goldByTaskCount,
                                   std::int32_t diamondsCount, bool isTask) {
    // Measured once, before anything is moved: a later reading could take a shortened frame for
    // the built one and cut it again.
    if (!_itemsFound) {
        _itemsFound = true;
        // The order found gives the rows their meaning: 0 is the station, 1 the task and 2 the
        // total.
        items = GameObject().GetComponentsInChildren<RouteEndRewardItem>(true);
        if (engine::RectTransform* menu = RectOf(MenuButtonObject)) {
            _menuButtonBesideAgainX = menu->AnchoredPosition.x;
            _menuButtonY = menu->AnchoredPosition.y;
        }
        if (items.size() >= 3) {
            _taskRowY = RectOf(&items[1]->GameObject())->AnchoredPosition.y;
            _totalRowY = RectOf(&items[2]->GameObject())->AnchoredPosition.y;
        }
        if (engine::RectTransform* advert = RectOf(ShowAdsButtonObject)) _advertButtonY = advert->AnchoredPosition.y;
        if (engine::RectTransform* frame = RectOf(FrameObject)) _frameHeight = frame->SizeDelta.y;
        if (engine::RectTransform* shadow = RectOf(ShadowObject)) _shadowHeight = shadow->SizeDelta.y;
    }
    _goldByStationCount = goldByStationCount;
    _goldByTaskCount = goldByTaskCount;
    _diamondsCount = diamondsCount;
    UpdateReward(goldByStationCount, goldByTaskCount, diamondsCount);
    if (AgainButtonObject) AgainButtonObject->SetActive(!isTask);
    if (engine::RectTransform* menu = RectOf(MenuButtonObject)) menu->AnchoredPosition.x = isTask ? 0.0f : _menuButtonBesideAgainX;
    // With nothing earned there is nothing to multiply, so no advert is offered. The first term is
    // widened to keep the sum from overflowing.
    if (ShowAdsButtonObject)
        ShowAdsButtonObject->SetActive(std::int64_t{goldByStationCount} + goldByTaskCount + diamondsCount > 0);
    FitToShown();
    GameObject().SetActive(true);
}

void RouteCompleteWindowView::UpdateReward(std::int32_t goldByStationCount, std::int32_t goldByTaskCount,
                                           std::int32_t diamondsCount) {
    if (items.size() < 3) return;
    items[0]->UpdateUI(goldByStationCount, 0, goldByStationCount > 0);
    items[1]->UpdateUI(goldByTaskCount, diamondsCount, true);
    // A task that paid neither gold nor diamonds loses its row, and FitToShown later closes the
    // gap.
    items[1]->GameObject().SetActive(std::int64_t{goldByTaskCount} + diamondsCount > 0);
    // Only the gold is summed, 40 and 100 giving 140; the diamonds have a single source and are
    // repeated as they are.
    items[2]->UpdateUI(Held(std::int64_t{goldByStationCount} + goldByTaskCount), diamondsCount, false);
}

void RouteCompleteWindowView::ShowAdsButtonDown() {
    PlayClickSound();
    if (AdManager* ads = WorldView::Ads()) ads->ShowRewardedVideo(RewardPlacement);
    if (AdsView) AdsView->Show([this] { TakeXResourcesForRoute(); });
}

void RouteCompleteWindowView::TakeXResourcesForRoute() {
    // From now on AgainButtonDown and MenuButtonDown leave without an interstitial.
    IsShowAds = false;
    UpdateReward(Held(std::int64_t{_goldByStationCount} * 3), Held(std::int64_t{_goldByTaskCount} * 3),
                 Held(std::int64_t{_diamondsCount} * 3));
    // Hidden before FitToShown, which then takes the button's height out of the frame.
    if (ShowAdsButtonObject) ShowAdsButtonObject->SetActive(false);
    FitToShown();
    // Pays only the part still owed: for 50 gold already paid the row now reads 150, and the
    // factor of 2 stands for the other 100.
    if (WorldController::Instance) WorldController::Instance->TakeResourcesForRoute(ExtraRewardFactor);
}

engine::RectTransform* RouteCompleteWindowView::RectOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::RectTransform>() : nullptr;
}

// Works from the built measures each time, so repeated calls do not add up. With the task row at
// 20, the total row at -40, the advert button at -80 and the menu button at -150, hiding both the
// task row and the advert button cuts 60 + 70 = 130, and a frame of 500 becomes 370.
void RouteCompleteWindowView::FitToShown() {
    float cut = 0.0f;
    if (items.size() >= 3) {
        const bool taskRowShown = items[1]->GameObject().ActiveSelf();
        if (engine::RectTransform* total = RectOf(&items[2]->GameObject()))
            total->AnchoredPosition.y = taskRowShown ? _totalRowY : _taskRowY;
        if (!taskRowShown) cut += _taskRowY - _totalRowY;
    }
    if (ShowAdsButtonObject && !ShowAdsButtonObject->ActiveSelf()) cut += _advertButtonY - _menuButtonY;
    // The frame keeps its middle: the rows hang from its top, the buttons stand on its bottom.
    if (engine::RectTransform* frame = RectOf(FrameObject)) frame->SizeDelta.y = _frameHeight - cut;
    if (engine::RectTransform* shadow = RectOf(ShadowObject)) shadow->SizeDelta.y = _shadowHeight - cut;
}

void RouteCompleteWindowView::RemapReferences(const engine::ReferenceMap& map) {
    // The base class remaps WorldView, which this override would otherwise leave out.
    RouteEndWindowView::RemapReferences(map);
    map.Remap(AdsView);
    map.Remap(AgainButtonObject);
    map.Remap(MenuButtonObject);
    map.Remap(ShowAdsButtonObject);
    map.Remap(rewardPanel);
    map.Remap(FrameObject);
    map.Remap(ShadowObject);
    map.RemapAll(items);
}
