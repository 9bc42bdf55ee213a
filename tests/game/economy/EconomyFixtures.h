// Shared pieces of the economy tests: small train configurations, and a fixture with a save folder,
// an engine whose frames last a fixed time, a routine host, an injected clock and captured warnings.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Configs/TrainsConfig.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/services/TempFolder.h"

namespace economy_test {

// A train with one carriage entry per income given (entry 0 the locomotive).
inline TrainConfig MakeTrainConfig(std::string id, std::vector<int> incomes, bool isBoughtDefault = false,
                                   int costInGold = 0, int locationsCountForUnlock = 1) {
    TrainConfig config;
    config.TrainId = std::move(id);
    config.IsBoughtDefault = isBoughtDefault;
    config.CostInGold = costInGold;
    config.LocationsCountForUnlock = locationsCountForUnlock;
    for (std::size_t i = 0; i < incomes.size(); ++i)
        config.CarriageConfigs.push_back({"carriage_" + std::to_string(i), incomes[i], 1.0f + static_cast<float>(i)});
    return config;
}

// Stands in for the bootstrap's persistent object.
class RoutineHost : public engine::Behaviour {};

// The local zone is two hours ahead of UTC.
inline const engine::TimeSpan LocalOffset(2, 0, 0);

inline engine::DateTime Local(int year, int month, int day, int hour, int minute = 0, int second = 0) {
    return *engine::DateTime::Create(year, month, day, hour, minute, second, engine::DateTimeKind::Local);
}

class EconomyTest : public testing::Test {
protected:
    EconomyTest()
        : _engine(_platform, engine::EngineSettings{FrameSeconds, 0.02f}),
          Host(_engine.Scenes().ActiveScene().CreateGameObject("Bootstrap").AddComponent<RoutineHost>()) {}

    void SetUp() override {
        ASSERT_TRUE(engine::Files::SetPersistentDataPath(Folder.Path()));
        engine::Clock::SetOffsetSource([](engine::DateTime) { return LocalOffset; });
        SetLocalNow(Local(2026, 3, 10, 12));
        engine::Log::SetSink([this](engine::LogLevel level, std::string_view line) {
            (level == engine::LogLevel::Warning ? Warnings : InfoLines).emplace_back(line);
        });
    }
    void TearDown() override {
        engine::Clock::SetNowSource({});
        engine::Clock::SetOffsetSource({});
        engine::Log::SetSink({});
    }

    // Wall time stands still unless a test moves it.
    void SetLocalNow(engine::DateTime local) {
        const engine::DateTime utc(local.Ticks() - LocalOffset.Ticks(), engine::DateTimeKind::Utc);
        engine::Clock::SetNowSource([utc] { return utc; });
    }
    // Frames of FrameSeconds of game time until that much has passed.
    void RunSeconds(double seconds) {
        _engine.RunFrames(static_cast<int>(seconds / FrameSeconds + 0.5));
    }
    engine::Time& Time() { return _engine.Time(); }

    void WriteSave(const std::string& json) { Folder.Write("PlayerData.json", json); }
    engine::Json ReadSave() const {
        const auto text = engine::Files::ReadAllText(Folder.File("PlayerData.json"));
        if (!text) return engine::Json();
        return engine::ParseJson(*text).value_or(engine::Json());
    }
    bool SaveExists() const { return engine::Files::ReadAllText(Folder.File("PlayerData.json")).has_value(); }

    static constexpr double FrameSeconds = 0.25;  // below the engine's longest frame delta
    TempFolder Folder;
    std::vector<std::string> Warnings;
    std::vector<std::string> InfoLines;  // analytics events among them

private:
    engine::HeadlessPlatform _platform;
    engine::Engine _engine;

protected:
    RoutineHost& Host;
};

}  // namespace economy_test
