// The speed-buff offer: a raise of the top speed for 5 diamonds, 12 diamonds or a rewarded advert, shown over a
// stopped game.
#pragma once

#include <cstdint>

#include "engine/Behaviour.h"

namespace engine {
class ReferenceMap;
class Text;
}  // namespace engine
class WorldView;

// Sits on the panel's own object, which is hidden until the buff button shows it.
class AccelerationBuffPanel : public engine::Behaviour {
public:
    static constexpr const char* TitleTemplate = "INCREASE SPEED BY {0}%?";
    static constexpr const char* Placement = "rv_speed_buff";
    static constexpr std::int32_t SecondsByAdvert = 300;

    engine::Text* TitleText = nullptr;
    ::WorldView* WorldView = nullptr;

    // The title with the configured percentage.
    void Init();
    void Show();
    // The game runs again and the panel closes.
    void Hide();
    void BackButtonDown();
    void IncreaseSpeedBy5DiamondsButtonDown();
    void IncreaseSpeedBy12DiamondsButtonDown();
    // Pays, then applies the buff and closes; too few diamonds open the not-enough window over the panel.
    void IncreaseSpeedByDiamondsButtonDown(std::int32_t diamondsCount, std::int32_t seconds);
    void IncreaseSpeedByRewardButtonDown();
    // The advert's reward.
    void OnIncreaseSpeedByReward();

    bool IsShown() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
