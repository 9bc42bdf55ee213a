// The way back from the world and the garage: Escape (or its button) loads the main menu.
#pragma once

#include "engine/Behaviour.h"

class BackToMainMenu : public engine::Behaviour {
public:
    void BackButtonDown();

protected:
    void Update() override;
};
