// The window that says which currency is short and points to the shop.
#pragma once

#include <functional>
#include <memory>

#include "Enums/ResourceType.h"
#include "engine/Behaviour.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class NoEnoughResourcesWindowView : public engine::Behaviour {
public:
    std::shared_ptr<const engine::Sprite> DiamondsIcon;
    std::shared_ptr<const engine::Sprite> GoldIcon;
    engine::Image* ResourceImage = nullptr;
    engine::Text* ResourceNameText = nullptr;
    // Opens the shop window of the same scene.
    std::function<void()> ShowShopWindow;

    void Show(ResourceType resourceType);
    // The buy-more button: the shop opens and this window closes.
    void BuyMoreDown();
    void Hide();
};
