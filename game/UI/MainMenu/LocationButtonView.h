// The button over a locked location of the map: a lock while it cannot be bought yet, else its cost.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Location;

class LocationButtonView : public engine::Behaviour {
public:
    std::string LocationId;
    engine::Image* LockImage = nullptr;
    // The player asks to unlock the location.
    engine::Event<Location*> OnRequestLocationUnlocked;
    engine::GameObject* UnlockCostObject = nullptr;
    engine::Text* UnlockCostInGoldText = nullptr;

    // Looks the location up again and shows its state; an unlocked location's button goes for good.
    void Init();
    // Nothing is required, or at least one of the required locations is unlocked.
    bool IsAvailableForUnlocking() const;
    // The button's press.
    void OnClick();


private:
    Location* _location = nullptr;
};
