// Wires the main-menu screen each time the main-menu scene is loaded.
#pragma once

#include "engine/Behaviour.h"

class MainMenuView;

class MainMenuController : public engine::Behaviour {
public:
    ::MainMenuView* MainMenuView = nullptr;

    // Called by the bootstrap's creation step only.
    void Init();

protected:
    void OnDisable() override;
    void Update() override;

private:
    bool _wired = false;
};
