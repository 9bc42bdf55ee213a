// The main menu's layout by the shape of its safe area: on a wide screen the game's name beside the
// settings button and the shop button before the counters; on a narrow (upright) one the shop button
// beside the settings button, as the garage has it, and the name under them, above the board. The
// task board is as tall as its entries, within the room it has down to the bottom of the screen (on a
// narrow one, down to the start and garage buttons).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class RectTransform;
}

class MainMenuLayout : public engine::Behaviour {
public:
    // Canvas units. A full board (four usual tasks and two VIP ones) fits a phone on its side.
    static constexpr float BoardWidth = 540.0f;
    static constexpr float TopBarHeight = 140.0f;       // the settings and shop buttons and the counters
    static constexpr float BottomBarHeight = 190.0f;    // the start and garage buttons, with their margin
    static constexpr float BoardHeaderHeight = 90.0f;   // the board's title, above its entries
    static constexpr float BoardPadding = 14.0f;        // under its last entry, and under it to the screen's edge
    // Narrower than this (canvas units) the top bar cannot hold the name, the shop button and the counters.
    static constexpr float NarrowerThan = 1500.0f;

    // All under the object's own rectangle, the safe area.
    engine::RectTransform* Title = nullptr;
    engine::RectTransform* ShopButton = nullptr;
    engine::RectTransform* Board = nullptr;
    engine::RectTransform* BoardEntries = nullptr;  // the entries' parent, at the top of the board

    bool IsNarrow() const;

protected:
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

private:
    float EntriesHeight() const;
};
