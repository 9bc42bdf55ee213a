// A headless game at a fixed hour whose ad manager only records the rewarded videos asked for; the
// test plays the advert's callbacks itself, as the SDK would from its thread.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Ads/AdManager.h"
#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Scene.h"
#include "game/shell/BootstrapFixture.h"

namespace shop_test {

class RecordingAdManager final : public AdManager {
public:
    explicit RecordingAdManager(std::vector<std::string>& placements) : _placements(placements) {}
    void Init() override {}
    void ShowRewardedVideo(const std::string& placement) override { _placements.push_back(placement); }

private:
    std::vector<std::string>& _placements;
};

class ScriptedAdsFixture : public shell_test::BootstrapFixture {
public:
    ScriptedAdsFixture() {
        MainController::CreateAdManager = [this] { return std::make_unique<RecordingAdManager>(RewardedPlacements); };
        SetNow(*engine::DateTime::Create(2026, 3, 10, 11, 0, 0, engine::DateTimeKind::Utc));
        engine::Clock::SetOffsetSource([](engine::DateTime) { return engine::TimeSpan(); });
    }
    ~ScriptedAdsFixture() {
        engine::Clock::SetNowSource({});
        engine::Clock::SetOffsetSource({});
    }

    void SetNow(engine::DateTime utc) {
        Now = utc;
        engine::Clock::SetNowSource([this] { return Now; });
    }
    // The advert has earned its reward and closed; the overlay pays on its next tick.
    void FinishRewardedVideo() {
        AdManager::onRewardedVideoRewardedEventCallback.Invoke();
        AdManager::onRewardedVideoClosedCallback.Invoke();
        Frames(7);  // past one overlay tick of 0.1 s
    }
    // The app closed and started again on the same data folder.
    void Restart() {
        Ui.reset();
        Engine.reset();
        MainController::ResetForNewRun();
        StartGame();
        Frames(2);
    }
    engine::Json ReadSave() const {
        const auto text = engine::Files::ReadAllText(Folder.File("PlayerData.json"));
        return text ? engine::ParseJson(*text).value_or(engine::Json()) : engine::Json();
    }
    template <class T>
    T* Find(bool includeInactive = true) const {
        return Engine->Scenes().ActiveScene().FindObjectOfType<T>(includeInactive);
    }
    engine::GameObject& Object(const std::string& path) const {
        engine::GameObject* object = Engine->Scenes().ActiveScene().Find(path);
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }

    std::vector<std::string> RewardedPlacements;
    engine::DateTime Now;
};

}  // namespace shop_test
