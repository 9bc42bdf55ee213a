// The main-menu screen: the counters, the start and garage buttons, and the welcome gift window.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

class NoEnoughResourcesWindowView;
class ResourcesPanelView;
class ShopWindowView;

class MainMenuView : public engine::Behaviour {
public:
    ::ResourcesPanelView* ResourcesPanelView = nullptr;
    ::NoEnoughResourcesWindowView* NoEnoughResourcesWindowView = nullptr;
    ::ShopWindowView* ShopWindowView = nullptr;
    engine::GameObject* WelcomeWindow = nullptr;
    engine::Text* WelcomeText = nullptr;

    void Init();
    // A welcome window naming the gold owed for an old save; nothing when it is 0.
    void ShowInStartup(std::int32_t compensation);

    // Start: a drive on the chosen route (none chosen: the network's first two stations).
    void StartButtonDown();
    void TrainsButtonDown();
    // The shop button.
    void ShowButtonDown();
    // The welcome window's OK: the gift is paid and the window closes.
    void WelcomeOkDown();

    bool IsInitialised() const { return _initialised; }
    std::int32_t WelcomeGold() const { return _welcomeGold; }
    bool WelcomeShown() const { return _welcomeGold != 0; }

private:
    bool _initialised = false;
    std::int32_t _welcomeGold = 0;
};
