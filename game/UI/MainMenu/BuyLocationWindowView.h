// The window that offers a location for its cost in gold.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Text;
}
class Location;
class MainMenuView;

class BuyLocationWindowView : public engine::Behaviour {
public:
    engine::Text* GoldCountText = nullptr;
    ::MainMenuView* MainMenuView = nullptr;

    void Show(Location* location);
    // The buy button: pays and unlocks, or opens the not-enough window when the gold is short; closes either way.
    void BuyLocation();
    void Close();

    const Location* OfferedLocation() const { return _location; }

private:
    Location* _location = nullptr;
};
