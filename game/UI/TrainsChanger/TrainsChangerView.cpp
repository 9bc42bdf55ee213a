// The garage screen.
#include "UI/TrainsChanger/TrainsChangerView.h"

#include <string>

#include "Analytics/GameAnalytics.h"
#include "Controllers/MainController.h"
#include "Scenes/GameScenes.h"
#include "UI/Kit/EscapeToClose.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "UI/Shop/ShopWindowView.h"
#include "UI/TrainsChanger/ChangingTrainView.h"
#include "UI/TrainsChanger/TrainInfoView.h"
#include "UI/TrainsChanger/TrainLocationView.h"
#include "UI/TrainsChanger/TrainParameter.h"
#include "UI/TrainsChanger/TrainParameterInfoView.h"
#include "UI/TrainsChanger/UpdatingTrainView.h"
#include "UI/UIAdsView.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/SceneManager.h"

namespace {

// Dereferenced without a check, so MainController::TrainsController must be set before the garage
// starts.
TrainsController& Trains() { return *MainController::TrainsController; }

}  // namespace

// The rows get their maximums first, because UpdateCurrentTrain() makes them divide by these. The
// index comes from the controller once; after that only ShowTrain() changes it, so browsing with
// the arrows does not select a train.
void TrainsChangerView::Start() {
    TrainInfoView->Init();
    ShopWindowView->Init();
    ResourcesPanelView->Init();
    _currentTrainIndex = Trains().GetCurrentTrainIndex();
    UpdateCurrentTrain();
    ResourcesPanelView->UpdateView();
}

void TrainsChangerView::Update() {
    // Leaving mid-advert would throw its reward away; an open window takes Escape first (it closes).
    if (Input().GetKeyDown(engine::KeyCode::Escape) && !AdsView->GameObject().ActiveSelf() &&
        !EscapeToClose::AnyOpen(Scenes()))
        BackToMainMenu();
}

// The index is not checked here. ShowTrain() relies on its caller for that, and ChangingTrainView
// keeps it between 0 and the number of trains minus 1.
const std::shared_ptr<Train>& TrainsChangerView::GetCurrentTrain() const { return Trains().GetTrain(_currentTrainIndex); }

void TrainsChangerView::ShowTrain(int trainIndex) {
    _currentTrainIndex = trainIndex;
    UpdateCurrentTrain();
}

void TrainsChangerView::UpdateCurrentTrain() {
    TrainLocationView->UpdateTrain(GetCurrentTrain());
    const Train& train = *GetCurrentTrain();
    UpdatingTrainView->UpdateView(train);
    ChangingTrainView->UpdateView(_currentTrainIndex);
    TrainInfoView->ShowView(train);
}

// Unlike UpdateCurrentTrain(), leaves the arrows and the rows' gain and price texts alone, since
// the index has not moved. The carriages are built again because the purchase may have added one.
void TrainsChangerView::UpdateTrainView(const std::shared_ptr<Train>& train) {
    TrainLocationView->UpdateTrain(train);
    TrainInfoView->UpdateView(*train);
    UpdatingTrainView->UpdateView(*train);
}

void TrainsChangerView::BuyTrain() {
    const std::shared_ptr<Train> train = GetCurrentTrain();
    if (!Trains().BuyTrain(*train)) {
        NoEnoughResourcesWindowView->Show(ResourceType::Gold);
        return;
    }
    ResourcesPanelView->UpdateView();
    // Selecting comes before UpdateTrainView(), so the purchase area is drawn from the state after
    // both the purchase and the selection.
    Trains().SelectCurrentTrain(train);
    UpdateTrainView(train);
}

void TrainsChangerView::BuyCarriage() {
    const std::shared_ptr<Train> shown = GetCurrentTrain();
    Train& train = *shown;
    // With exactly two carriages the next one is sold for gold, with any other count for diamonds.
    // UpdatingTrainView::ShowBuyCarriageButton() makes the same test to choose the button and its
    // price, so the two must change together, or the player would see one price and be asked for
    // another.
    const bool forGold = train.CarriagesCount() == 2;
    const ResourceType resource = forGold ? ResourceType::Gold : ResourceType::Diamond;
    if (!Trains().BuyCarriage(train, resource, forGold ? train.CarriageCostInGold() : train.CarriageCostInDiamonds())) {
        NoEnoughResourcesWindowView->Show(resource);
        return;
    }
    ResourcesPanelView->UpdateView();
    UpdateTrainView(shown);
}

void TrainsChangerView::BuyCarriageWithAds() {
    // Set before the callback is handed over, so the reward finds its train however soon the
    // callback runs.
    _trainForAds = GetCurrentTrain();
    if (MainController::Instance && MainController::Instance->Ads)
        MainController::Instance->Ads->ShowRewardedVideo(AddCarriagePlacement);
    // The callback holds a bare this, so the view has to be alive when it is called.
    AdsView->Show([this] { OnBuyCarriageWithAds(); });
}

void TrainsChangerView::OnBuyCarriageWithAds() {
    // Only the train the advert was watched for, and only while it can take one more carriage.
    const std::shared_ptr<Train> train = std::move(_trainForAds);
    // The move above emptied _trainForAds, so a second callback for the same advert finds no train
    // and adds nothing. A train with 4 of 4 carriages stops here as well.
    if (!train || !train->IsBought() || train->CarriagesCount() >= train->MaxCarriagesCount()) return;
    Trains().BuyCarriage(*train);
    // Draws the train on display now, which need not be the one that got the carriage.
    UpdateTrainView(GetCurrentTrain());
}

// Reads the parameter twice: the price comes from before the upgrade, the new value and the count
// for the report from after it. The income has nothing to buy and goes straight to the save.
void TrainsChangerView::UpgradeTrainParameter(TrainParameterInfoView& row) {
    Train& train = *GetCurrentTrain();
    const TrainParameterType type = row.TrainParameterType;
    if (type != TrainParameterType::Income) {
        const TrainParameter before = TrainParameter::Of(train, type);
        // The button of a fully upgraded or unowned train is gone; a press that still arrives buys nothing.
        if (!train.IsBought() || before.IsMaxValue) return;
        // Gold is taken before the train is touched; when there is too little, the train stays as
        // it was and the window opens.
        if (MainController::ResourcesController->RemoveResource(ResourceType::Gold, before.CostInGold)) {
            train.Upgrade(type);
            const TrainParameter after = TrainParameter::Of(train, type);
            // Only the braking force row has its gain text written again here; the other rows keep
            // the one they had.
            if (type == TrainParameterType::BrakingForce)
                row.UpdateView(after.Value, after.IsMaxValue, after.IsShowUpgradeButton, after.UpgradeValue);
            else
                row.UpdateView(after.Value, after.IsMaxValue, after.IsShowUpgradeButton);
            ReportTrainUpgrade(train, type, after.Count, after.MaxCount);
        } else {
            NoEnoughResourcesWindowView->Show(ResourceType::Gold);
        }
    }
    // Also reached when the gold was short; only the early return above skips the save.
    Trains().SaveTrains();
}

void TrainsChangerView::ReportTrainUpgrade(const Train& train, TrainParameterType type, std::int32_t count,
                                           std::int32_t maxCount) {
    // Without upgrades on offer there is no progress to report (and nothing to divide by).
    if (maxCount <= 0) return;
    // Wide enough that 100 times any count fits.
    const std::int64_t previous = (100 * static_cast<std::int64_t>(count) - 100) / maxCount;
    // Whole-number division drops the fraction. The 3rd of 5 upgrades goes from 40 to 60 and
    // reports 50; the 1st of 5 goes from 0 to 20 and reports both 10 and 15.
    const std::int64_t current = (100 * static_cast<std::int64_t>(count)) / maxCount;
    for (const int level : reportLevels) {
        // The range leaves out its lower end and includes its upper one. This upgrade's current is
        // the next one's previous, so a level hit exactly, such as 50 by the 2nd of 4, is reported
        // now and not again by the 3rd.
        if (previous >= level || level > current) continue;
        GameAnalytics::OnEvent("train_upgrade", AnalyticsData{{"train", train.TrainId()},
                                                              {"upgrade", type},
                                                              {"level", current == 100 ? std::string("MAX")
                                                                                       : std::to_string(level) + "%"}});
    }
}

void TrainsChangerView::ShopButtonDown() { ShopWindowView->Show(); }

void TrainsChangerView::BackToMainMenu() { Scenes().LoadScene(GameScenes::MainMenu); }
