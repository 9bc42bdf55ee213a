// The local network's full-screen advert in the window: a panel over everything with the advert's
// own countdown and a close button.
#pragma once

#include <string>

#include "engine/Behaviour.h"

class LocalAdNetwork;

namespace engine {
class GameObject;
class Text;
class Button;
}  // namespace engine

class LocalAdvertPanel : public engine::Behaviour {
public:
    // Draws over every canvas of the game.
    static constexpr int PanelSortOrder = 1000;

    // Builds the panel's canvas, texts and button under owner (hidden until an advert plays).
    static LocalAdvertPanel& Build(engine::GameObject& owner, LocalAdNetwork& network);

    // Headless: each frame the network's stepped time is moved to the engine's real time and the
    // callbacks due are let through before the frame goes on, so runs repeat exactly.
    bool FollowFrameClock = false;

    // What the countdown label says for an advert with that much of its length left.
    static std::string CountdownText(bool rewarded, long long remainingMs);

    engine::GameObject* Panel() const { return _panel; }
    engine::Text* Countdown() const { return _countdown; }
    engine::Button* CloseButton() const { return _close; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    LocalAdNetwork* _network = nullptr;
    engine::GameObject* _panel = nullptr;
    engine::Text* _title = nullptr;
    engine::Text* _countdown = nullptr;
    engine::Button* _close = nullptr;
};
