// The main menu screen: the map, the task board, the counters, the shop and the menu's windows; the start,
// garage and shop buttons, the current train's picture and the hidden way to the developer window.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/DateTime.h"

namespace engine {
class Image;
}
class AdminWindowView;
class BuyLocationWindowView;
class Location;
class MapView;
class NoEnoughResourcesWindowView;
class ResourcesPanelView;
class ShopWindowView;
class TasksBoardView;
class UIAdsView;
class WelcomeWindowView;

class MainMenuView : public engine::Behaviour {
public:
    // A quick run of presses on the hidden button opens the developer window: more than this many,
    // each within AdminButtonClicksSeconds of the one before.
    static constexpr std::int32_t AdminButtonClicksToShow = 4;
    static constexpr double AdminButtonClicksSeconds = 1.0;

    ::AdminWindowView* AdminWindowView = nullptr;
    ::UIAdsView* AdsView = nullptr;
    ::BuyLocationWindowView* BuyLocationWindowView = nullptr;
    engine::Image* CurrentTrainImage = nullptr;
    ::MapView* MapView = nullptr;
    ::NoEnoughResourcesWindowView* NoEnoughResourcesWindowView = nullptr;
    ::ResourcesPanelView* ResourcesPanelView = nullptr;
    ::ShopWindowView* ShopWindowView = nullptr;
    ::TasksBoardView* TasksBoardView = nullptr;
    ::WelcomeWindowView* WelcomeWindowView = nullptr;

    // The main menu controller calls it when the bootstrap hands the menu over.
    void Init();
    void CurrentTrainIconUpdate();
    // The welcome window with the gold owed for an old save; nothing when it is 0.
    void ShowInStartup(std::int32_t goldCountCompensation);

    // The start button: a drive on the map's choice.
    void StartButtonDown();
    // The garage button.
    void TrainsButtonDown();
    // The shop button.
    void ShowButtonDown();
    void ShowBuyLocationWindowView(Location* location);
    // The hidden button.
    void ShowAdminWindowByButton();


protected:
    void Start() override;

private:
    engine::DateTime _adminButtonClickLastTime;
    std::int32_t _adminButtonClicksCount = 0;
};
