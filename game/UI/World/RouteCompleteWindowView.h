// The window of a completed route: the station, task and total rows of the reward, and the offer to take it
// twice more for a rewarded advert.
#pragma once

#include <cstdint>
#include <vector>

#include "UI/World/RouteEndWindowView.h"

namespace engine {
class GameObject;
class RectTransform;
}
class RouteEndRewardItem;
class UIAdsView;

class RouteCompleteWindowView : public RouteEndWindowView {
public:
    static constexpr const char* RewardPlacement = "rv_route_end";
    // The advert pays the reward this many times more, three times in all.
    static constexpr std::int32_t ExtraRewardFactor = 2;

    ::UIAdsView* AdsView = nullptr;
    engine::GameObject* AgainButtonObject = nullptr;
    // Beside AGAIN, or alone in the middle on a task's route, where AGAIN is hidden.
    engine::GameObject* MenuButtonObject = nullptr;
    engine::GameObject* ShowAdsButtonObject = nullptr;
    engine::GameObject* rewardPanel = nullptr;
    // The window's frame and its shadow: they lose the height of a hidden task row or advert button, so what
    // is shown stands together.
    engine::GameObject* FrameObject = nullptr;
    engine::GameObject* ShadowObject = nullptr;
    std::vector<RouteEndRewardItem*> items;  // the rows, found on the first show

    // With the reward the route controller has paid once.
    void Show(std::int32_t goldByStationCount, std::int32_t goldByTaskCount, std::int32_t diamondsCount, bool isTask);
    // Station, task and total rows; fewer than three rows in the window are left as they are.
    void UpdateReward(std::int32_t goldByStationCount, std::int32_t goldByTaskCount, std::int32_t diamondsCount);
    void ShowAdsButtonDown();
    // The advert's reward: the rows at three times, and the reward paid twice more.
    void TakeXResourcesForRoute();

    void RemapReferences(const engine::ReferenceMap& map) override;

private:
    static engine::RectTransform* RectOf(engine::GameObject* object);
    // The total row takes the task row's place when that is hidden; the frame closes over what is hidden.
    void FitToShown();

    std::int32_t _goldByStationCount = 0;
    std::int32_t _goldByTaskCount = 0;
    std::int32_t _diamondsCount = 0;
    bool _itemsFound = false;
    // The menu button's place beside AGAIN, as the window was built.
    float _menuButtonBesideAgainX = 0.0f;
    // As built, with every row and button shown.
    float _taskRowY = 0.0f;
    float _totalRowY = 0.0f;
    float _advertButtonY = 0.0f;
    float _menuButtonY = 0.0f;
    float _frameHeight = 0.0f;
    float _shadowHeight = 0.0f;
};
