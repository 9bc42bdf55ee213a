// Wires the main-menu screen each time the main-menu scene is loaded, and opens the developer window
// on its key.
#pragma once

#include "engine/Behaviour.h"
#include "engine/InputEvent.h"

class MainMenuView;

class MainMenuController : public engine::Behaviour {
public:
    static constexpr engine::KeyCode AdminWindowKey = engine::KeyCode::F9;

    ::MainMenuView* MainMenuView = nullptr;

    // Called by the bootstrap's creation step only.
    void Init();


protected:
    void OnDisable() override;
    void Update() override;

private:
    bool _wired = false;
};
