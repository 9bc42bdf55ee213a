// The garage's purchase area: buy the shown train or select it, its next carriage for gold, diamonds
// or an advert, and the lock and unlock hint of a train not yet for sale.
#pragma once

#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BuyCarriageButtonView;
class BuyCarriageWithAdsButtonView;
class BuyTrainButtonView;
class Train;
class TrainsChangerView;

class UpdatingTrainView : public engine::Behaviour {
public:
    static constexpr const char* OpenNMoreLocationsToUnlockTextTemplate = "OPEN {0} MORE {1} LOCATIONS TO UNLOCK";

    BuyCarriageButtonView* BuyCarriageByGoldButtonView = nullptr;
    BuyCarriageButtonView* BuyCarriageByDiamondsButtonView = nullptr;
    ::BuyCarriageWithAdsButtonView* BuyCarriageWithAdsButtonView = nullptr;
    engine::Text* BuyCarriageIncomeGoldCount = nullptr;
    engine::GameObject* BuyCarriagePanelObject = nullptr;
    ::BuyTrainButtonView* BuyTrainButtonView = nullptr;
    engine::Image* LockImage = nullptr;
    engine::Text* OpenNMoreLocationsToUnlockText = nullptr;
    engine::GameObject* SelectTrainButtonObject = nullptr;
    engine::Text* TrainSelectedText = nullptr;
    ::TrainsChangerView* TrainsChangerView = nullptr;

    void UpdateView(const Train& train);
    // The carriage panel: hidden once every carriage is owned; the third carriage for gold or an
    // advert, every later one for diamonds.
    void ShowBuyCarriageButton(const Train& train);
    void SelectTrainButtonDown();

    // The hint for a train that needs that many more unlocked locations; the line break follows MORE.
    static std::string GetUnlockHint(std::int64_t moreLocations);
};
