// The main-menu screen: the counters, the start button, the garage button and the welcome gift.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

class MainMenuView : public engine::Behaviour {
public:
    void Init();
    // A welcome window naming the gold owed for an old save; nothing when it is 0.
    void ShowInStartup(std::int32_t compensation);

    // Start: a drive on the chosen route (none chosen: the network's first two stations).
    void StartButtonDown();
    void TrainsButtonDown();
    // The welcome window's OK: the gift is paid.
    void WelcomeOkDown();

    bool IsInitialised() const { return _initialised; }
    std::int32_t WelcomeGold() const { return _welcomeGold; }
    bool WelcomeShown() const { return _welcomeShown; }

private:
    bool _initialised = false;
    bool _welcomeShown = false;
    std::int32_t _welcomeGold = 0;
};
