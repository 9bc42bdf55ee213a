// The world's and the garage's screen for now: the counters, and the way back to the main menu.
#pragma once

#include "engine/Behaviour.h"

class ResourcesPanelView;

class BackToMainMenu : public engine::Behaviour {
public:
    ::ResourcesPanelView* ResourcesPanelView = nullptr;

    // The back button (or Escape): loads the main menu.
    void BackButtonDown();

protected:
    void Awake() override;
    void Update() override;
};
