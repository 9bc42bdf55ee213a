// The running game opened on the garage, with scripted adverts and the analytics events recorded.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Scenes/GameScenes.h"
#include "UI/TrainsChanger/TrainsChangerView.h"
#include "engine/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/analytics/EventLog.h"
#include "game/shop/ScriptedAdsFixture.h"

namespace garage_test {

// The prefixes end in a slash so that a child's name can be appended directly.
constexpr const char* Purchase = "TrainsChanger/UpdatingTrain/";
constexpr const char* CarriagePanel = "TrainsChanger/UpdatingTrain/BuyCarriagePanel/";
constexpr const char* Rows = "TrainsChanger/TrainInfo/";

class GarageFixture : public shop_test::ScriptedAdsFixture {
public:
    // From the main menu's garage button, as a player gets there.
    void OpenGarage() {
        StartGame();
        Frames(2);
        Click("MainMenu/SafeArea/TrainsButton");
        Frames(2);
        // An exception ends the test from inside this helper, whereas a fatal GoogleTest assertion
        // would only return from it and let the caller go on without the garage.
        if (ActiveScene() != GameScenes::TrainsChanger) throw std::runtime_error("the garage did not open");
    }
    // Looked up on each call, so no reference outlives a scene change. The garage must be open, as
    // the result is dereferenced unchecked.
    TrainsChangerView& Screen() const { return *Find<TrainsChangerView>(); }
    TrainsController& Trains() const { return *MainController::TrainsController; }
    ResourcesController& Resources() const { return *MainController::ResourcesController; }
    // The train on display, which differs from CurrentTrain while the player browses.
    Train& Shown() const { return *Screen().GetCurrentTrain(); }
    bool Shows(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    // A text can be hidden by an inactive object or by its own disabled component, so both are
    // checked.
    bool TextShown(const std::string& path) const {
        return Shows(path) && Object(path).GetComponent<engine::Text>()->Enabled();
    }
    std::string TextOf(const std::string& path) const { return Object(path).GetComponent<engine::Text>()->GetText(); }
    // Sets a balance to exactly count.
    void SetBalance(ResourceType type, std::int32_t count) {
        // Adds the difference, which may be negative: going from 300 to 120 adds -180.
        Resources().AddResource(type, count - Resources().GetResourceCount(type));
    }

    analytics_test::EventLog Analytics{"garage_test"};
};

}  // namespace garage_test
