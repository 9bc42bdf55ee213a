// The shipped game in its world scene with the real driving screen: adverts that only record what was asked
// for, scripted random draws, the analytics events recorded, and the autopilot at hand to drive.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Autopilot/Autopilot.h"
#include "Controllers/MainController.h"
#include "Controllers/TrainController.h"
#include "Controllers/WorldController.h"
#include "Scenes/GameScenes.h"
#include "UI/UIAdsView.h"
#include "UI/World/AccelerationBuffPanel.h"
#include "UI/World/AccelerationByTubePanelView.h"
#include "UI/World/PauseWindowView.h"
#include "UI/World/RouteCompleteWindowView.h"
#include "UI/World/WorldView.h"
#include "engine/InputEvent.h"
#include "engine/Random.h"
#include "engine/ScriptedRandom.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/analytics/EventLog.h"
#include "game/shop/ScriptedAdsFixture.h"

namespace world_screen_test {

// Every advert asked for, "rv placement" or "i placement", in order.
class AskedAdManager final : public AdManager {
public:
    explicit AskedAdManager(std::vector<std::string>& asked) : _asked(asked) {}
    void Init() override {}
    void ShowRewardedVideo(const std::string& placement) override { _asked.push_back("rv " + placement); }
    void ShowInterstitial(const std::string& placement) override { _asked.push_back("i " + placement); }

private:
    std::vector<std::string>& _asked;
};

class WorldScreenGame : public shop_test::ScriptedAdsFixture {
public:
    static constexpr const char* Screen = "WorldScreen/";
    static constexpr const char* Hud = "WorldScreen/SafeArea/";

    WorldScreenGame() {
        MainController::CreateAdManager = [this] { return std::make_unique<AskedAdManager>(Asked); };
        engine::Random::SeedDefault(7);
    }
    ~WorldScreenGame() { engine::Random::SetDefault(nullptr); }

    // From here on the game's draws are the scripted ones (the task board draws too: script it after the start).
    void ScriptDraws(std::initializer_list<float> values) {
        Draws.PushFloats(values);
        engine::Random::SetDefault(&Draws);
    }

    // The world on that route, as the loading scene would open it.
    void OpenWorld(WorldLoadingSettings route) {
        if (!Engine) {
            StartGame();
            Frames(2);
        }
        MainController::Instance->WorldLoadingSettings = std::move(route);
        Engine->Scenes().LoadScene(GameScenes::World);
        if (ActiveScene() != GameScenes::World) throw std::runtime_error("the world did not open");
        Frames(1);
    }
    void OpenWorld(const std::string& start = "st_04", const std::string& finish = "st_03") {
        OpenWorld(WorldLoadingSettings(start, finish));
    }

    WorldView& View() const { return *Find<WorldView>(); }
    TrainController& Train() const { return *TrainController::Instance; }
    ::Train& TheTrain() const { return *TrainController::Instance->Train; }
    GeneralSettingsController& Settings() const { return *MainController::GeneralSettingsController; }
    std::int32_t Balance(ResourceType type) const { return MainController::ResourcesController->GetResourceCount(type); }
    void SetBalance(ResourceType type, std::int32_t count) {
        MainController::ResourcesController->AddResource(type, count - Balance(type));
    }
    float TimeScale() const { return Engine->Time().TimeScale(); }
    bool Shows(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    const engine::Text& Label(const std::string& path) const { return *Object(path).GetComponent<engine::Text>(); }
    // The label's text while it shows, else "".
    std::string Shown(const std::string& path) const {
        const engine::Text& label = Label(path);
        return Shows(path) && label.Enabled() ? label.GetText() : std::string();
    }

    void Key(engine::InputEventType type, engine::KeyCode key) {
        engine::InputEvent event;
        event.Type = type;
        event.Key = key;
        Platform.Queue(event);
    }
    void Tap(engine::KeyCode key) {
        Key(engine::InputEventType::KeyDown, key);
        Frames(1);
        Key(engine::InputEventType::KeyUp, key);
        Frames(1);
    }

    // The autopilot, from the menu, on that route (none: the board's first task); its report goes to Report.
    Autopilot& Autoplay(std::optional<std::pair<std::string, std::string>> route, bool takeRewardAdvert = false) {
        if (!Engine) {
            StartGame();
            Frames(1);
        }
        AutopilotOptions options;
        if (route) {
            options.StartRealStationId = route->first;
            options.FinishRealStationId = route->second;
        }
        options.TakeRewardAdvert = takeRewardAdvert;
        return Autopilot::Install(*Engine, options, [this](const std::string& line) { Report.push_back(line); },
                                  [](bool) {});
    }
    // Frames until the condition holds (true) or maxFrames have run (false).
    template <class Condition>
    bool RunUntil(Condition condition, int maxFrames = 60 * 120) {
        for (int frame = 0; frame < maxFrames; ++frame) {
            if (condition()) return true;
            Frames(1);
        }
        return condition();
    }

    std::vector<std::string> Asked;
    engine::ScriptedRandom Draws;
    analytics_test::EventLog Analytics{"world_screen_test"};
    std::vector<std::string> Report;
};

class WorldScreen : public ::testing::Test, public WorldScreenGame {};

}  // namespace world_screen_test
