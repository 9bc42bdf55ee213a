// The short notice that confirms a purchase in the shop: which currency and how much.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NoticePanelView : public engine::Behaviour {
public:
    static constexpr float ShowSeconds = 2.0f;

    engine::Image* GoldImage = nullptr;
    engine::Image* DiamondImage = nullptr;
    engine::Text* ResourceCountText = nullptr;
    engine::GameObject* ResourcePanelObject = nullptr;  // the amount area

    void ShowWithGold(std::int32_t count);
    void ShowWithDiamonds(std::int32_t count);
    // The amount area with count in it.
    void ShowWithResources(std::int32_t count);
    // Shows the notice and hides it ShowSeconds of game time later.
    void ShowWithHide();
    void Hide();

private:
    engine::Routine HideAfterSeconds(float seconds);
};
