// The locked locations on the map: lock or cost by the unlock rule, and buying one for gold.
#include "Controllers/MainController.h"
#include "UI/MainMenu/BuyLocationWindowView.h"
#include "UI/MainMenu/MapGroundView.h"
#include "UI/MainMenu/LocationButtonView.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapView.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Transform.h"
#include "UI/MapStationView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include <gtest/gtest.h>

#include "game/menu/MenuFixture.h"

namespace {

using menu_test::MenuFixture;

// The three states a location's button can be in. Nothing means the location is unlocked and its
// button is off, Lock that a needed location is still missing, and Cost that it can be bought now.
// The tests unlock or buy locations and then read these states back from the scene.
enum class Shows { Nothing, Lock, Cost };

struct LocationButtons : ::testing::Test, MenuFixture {
    void SetUp() override { OpenMenu(); }

    // The buttons are found by location id among the children of the map's locations object, so
    // the id must be one that the map has.
    LocationButtonView& Button(const std::string& id) const {
        return *Map().LocationsObject->Find(id)->GetComponent<LocationButtonView>();
    }
    Shows State(const std::string& id) const {
        const LocationButtonView& button = Button(id);
        if (!button.GameObject().ActiveSelf()) return Shows::Nothing;
        const bool lock = button.LockImage->Enabled();
        // Lock and cost must be each other's opposite. If both or neither show, the test fails
        // here but goes on, naming the location.
        EXPECT_NE(lock, button.UnlockCostObject->ActiveSelf()) << id << " shows one of the two";
        return lock ? Shows::Lock : Shows::Cost;
    }
    void SetGold(std::int32_t gold) {
        auto& resources = *MainController::ResourcesController;
        // Removing the whole balance first makes the result independent of the starting gold:
        // whatever was there, the balance ends at exactly the given amount.
        resources.RemoveResource(ResourceType::Gold, resources.GetResourceCount(ResourceType::Gold));
        resources.AddResource(ResourceType::Gold, gold);
    }
    BuyLocationWindowView& BuyWindow() const { return *Menu().BuyLocationWindowView; }
    std::int32_t Gold() const { return MainController::ResourcesController->GetResourceCount(ResourceType::Gold); }
};

// loc_02 needs loc_01; loc_03 and loc_04 need loc_02; loc_05 needs either loc_03 or loc_04.
TEST_F(LocationButtons, EachShowsALockOrItsCostByTheUnlockRuleAndIsRedoneOnEveryUnlock) {
    // A null unlock stands for the state at the start, before anything is unlocked.
    struct Step {
        const char* unlock;
        Shows loc02, loc03, loc04, loc05;
    };
    // The steps build on each other. Unlocking loc_04 first opens loc_05 but leaves loc_03 locked,
    // because loc_02 is still missing; unlocking loc_02 then turns loc_03 from lock to cost.
    const Step steps[] = {
        {nullptr, Shows::Cost, Shows::Lock, Shows::Lock, Shows::Lock},
        {"loc_04", Shows::Cost, Shows::Lock, Shows::Nothing, Shows::Cost},  // one of two is enough
        {"loc_02", Shows::Nothing, Shows::Cost, Shows::Nothing, Shows::Cost},
    };
    EXPECT_EQ(State("loc_01"), Shows::Nothing);
    for (const Step& step : steps) {
        if (step.unlock) Unlock({step.unlock});
        SCOPED_TRACE(step.unlock ? step.unlock : "start");
        EXPECT_EQ(State("loc_02"), step.loc02);
        EXPECT_EQ(State("loc_03"), step.loc03);
        EXPECT_EQ(State("loc_04"), step.loc04);
        EXPECT_EQ(State("loc_05"), step.loc05);
    }
    EXPECT_EQ(Button("loc_03").UnlockCostInGoldText->GetText(), "2500");
}

TEST_F(LocationButtons, ExactlyTheCostBuysTheLocationAndTheOthersFollowAtOnce) {
    // The price of loc_02 is 1000, so this balance is just enough and must end at zero.
    SetGold(1000);
    Click("MainMenu/MapOverlay/Locations/loc_02/Button");
    ASSERT_TRUE(BuyWindow().GameObject().ActiveSelf());
    EXPECT_EQ(BuyWindow().GoldCountText->GetText(), "1000");
    BuyWindow().BuyLocation();
    EXPECT_FALSE(BuyWindow().GameObject().ActiveSelf());
    EXPECT_TRUE(MainController::LocationsController->IsLocationUnlocked("loc_02"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_EQ(State("loc_02"), Shows::Nothing);
    // Both need only loc_02, so they turn from lock to cost on the purchase, without the menu
    // being opened again.
    EXPECT_EQ(State("loc_03"), Shows::Cost);
    EXPECT_EQ(State("loc_04"), Shows::Cost);
}

TEST_F(LocationButtons, ABoughtLocationsGroundTakesItsOwnColourAtOnce) {
    const MapGroundView& ground = *Engine->Scenes().ActiveScene().FindObjectOfType<MapGroundView>();
    const engine::Vector3 station = Station("st_06").Transform().Position();  // in loc_02
    // The ground is flat, so a place on it is given by the world's x and z, and the height is
    // dropped.
    const engine::Vector2 at{station.x, station.z};
    EXPECT_EQ(ground.ColourAt(at), ground.LockedColor);
    // Kept to show that the purchase leads to a new picture and not just to a changed colour
    // lookup.
    const auto before = ground.Picture();
    SetGold(1000);
    Button("loc_02").OnClick();
    BuyWindow().BuyLocation();
    EXPECT_EQ(ground.ColourAt(at), ground.Grounds[1].UnlockedColor);
    EXPECT_NE(ground.Picture(), before) << "painted again";
    // The material must point to the new picture as well, or the map would go on showing the old
    // colours.
    EXPECT_EQ(ground.GameObject().GetComponent<engine::MeshRenderer>()->SharedMaterial->MainTexture, ground.Picture());
}

TEST_F(LocationButtons, OneGoldShortOpensTheNotEnoughWindowAndTakesNothing) {
    // One below the price of 1000, the largest balance that must still be refused.
    SetGold(999);
    Button("loc_02").OnClick();
    BuyWindow().BuyLocation();
    // The buy window closes on a refusal too; the not-enough window takes its place.
    EXPECT_FALSE(BuyWindow().GameObject().ActiveSelf());
    EXPECT_TRUE(Menu().NoEnoughResourcesWindowView->GameObject().ActiveSelf());
    EXPECT_FALSE(MainController::LocationsController->IsLocationUnlocked("loc_02"));
    EXPECT_EQ(Gold(), 999);
    EXPECT_EQ(State("loc_02"), Shows::Cost);
}

TEST_F(LocationButtons, ALockedLocationThatCannotBeBoughtYetOpensNoWindow) {
    // loc_03 needs loc_02, which is not unlocked at the start, so a click on its lock leads
    // nowhere.
    Button("loc_03").OnClick();
    EXPECT_FALSE(BuyWindow().GameObject().ActiveSelf());
}

TEST_F(LocationButtons, TheBuyWindowsCloseLeavesEverythingAsItWas) {
    Button("loc_02").OnClick();
    ASSERT_TRUE(BuyWindow().GameObject().ActiveSelf());
    BuyWindow().Close();
    EXPECT_FALSE(BuyWindow().GameObject().ActiveSelf());
    // Closing must not count as a purchase: the location stays locked.
    EXPECT_FALSE(MainController::LocationsController->IsLocationUnlocked("loc_02"));
}

}  // namespace
