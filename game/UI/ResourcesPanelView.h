// The gold and diamond counters shown on the main menu, the world screen and the garage.
#pragma once

#include "Enums/ResourceType.h"
#include "engine/Behaviour.h"
#include "engine/ui/Text.h"

class ResourcesPanelView : public engine::Behaviour {
public:
    engine::Text* GoldCountText = nullptr;
    engine::Text* DiamondsCountText = nullptr;

    // Starts listening to balance changes; the screen that holds the counters calls it.
    void Init();
    // Both labels from the balances.
    void UpdateView();
    // Only the label of that currency.
    void UpdateResourceView(ResourceType resourceType);

protected:
    void Start() override;
    void OnDisable() override;
};
