// The garage screen: one train at a time with its parameter rows and purchase area, the arrows to
// the others, upgrades with their analytics reports, the shop and the way back to the main menu.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Enums/TrainParameterType.h"
#include "engine/Behaviour.h"

class ChangingTrainView;
class NoEnoughResourcesWindowView;
class ResourcesPanelView;
class ShopWindowView;
class Train;
class TrainInfoView;
class TrainLocationView;
class TrainParameterInfoView;
class UIAdsView;
class UpdatingTrainView;

class TrainsChangerView : public engine::Behaviour {
public:
    static constexpr const char* AddCarriagePlacement = "rv_add_carriage";
    // Upgrade progress, in percent, whose crossing is reported.
    static constexpr std::array<int, 5> reportLevels{10, 15, 50, 75, 100};

    ::UIAdsView* AdsView = nullptr;
    ::ChangingTrainView* ChangingTrainView = nullptr;
    ::NoEnoughResourcesWindowView* NoEnoughResourcesWindowView = nullptr;
    ::ResourcesPanelView* ResourcesPanelView = nullptr;
    ::ShopWindowView* ShopWindowView = nullptr;
    ::TrainInfoView* TrainInfoView = nullptr;
    ::TrainLocationView* TrainLocationView = nullptr;
    ::UpdatingTrainView* UpdatingTrainView = nullptr;

    const std::shared_ptr<Train>& GetCurrentTrain() const;
    int GetCurrentTrainIndex() const { return _currentTrainIndex; }
    void ShowTrain(int trainIndex);
    // After the shown train changed: everything about it.
    void UpdateCurrentTrain();
    // After a purchase: the values and the purchase area.
    void UpdateTrainView(const std::shared_ptr<Train>& train);

    void BuyTrain();
    void BuyCarriage();
    void BuyCarriageWithAds();
    // The advert's reward.
    void OnBuyCarriageWithAds();
    void UpgradeTrainParameter(TrainParameterInfoView& trainParameterInfoView);
    // One "train_upgrade" event per progress level the count-th of maxCount upgrades crosses.
    static void ReportTrainUpgrade(const Train& train, TrainParameterType type, std::int32_t count, std::int32_t maxCount);

    void ShopButtonDown();
    void BackToMainMenu();

protected:
    void Start() override;
    void Update() override;

private:
    int _currentTrainIndex = 0;
    std::shared_ptr<Train> _trainForAds;  // the train shown when the advert was asked for
};
