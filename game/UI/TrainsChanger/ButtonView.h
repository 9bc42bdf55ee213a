// A button of the garage's purchase area that shows and hides its own object.
#pragma once

#include "engine/Behaviour.h"

class ButtonView : public engine::Behaviour {
public:
    void Show();
    void Hide();
    bool IsShown() const;
};
