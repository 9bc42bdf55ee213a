// The advert panel follows the network's showing advert each frame; its button is the player's close.
#include "Ads/LocalAdvertPanel.h"

#include "Ads/LocalAdNetwork.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

engine::Text& AddLabel(engine::GameObject& parent, const char* name, engine::Vector2 at, engine::Vector2 size, float fontSize) {
    engine::GameObject& object = parent.CreateChild(name);
    object.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, at, size);
    engine::Text& text = object.AddComponent<engine::Text>();
    text.SetFontSize(fontSize);
    text.SetAlignment(engine::TextAlignment::Center);
    text.SetColor(engine::Color::White());
    return text;
}

}  // namespace

LocalAdvertPanel& LocalAdvertPanel::Build(engine::GameObject& owner, LocalAdNetwork& network) {
    engine::GameObject& canvasObject = owner.CreateChild("AdvertCanvas");
    canvasObject.AddComponent<engine::RectTransform>().Stretch();
    canvasObject.AddComponent<engine::Canvas>().SortOrder = PanelSortOrder;

    engine::GameObject& panel = canvasObject.CreateChild("Advert");
    panel.AddComponent<engine::RectTransform>().Stretch();
    // A raycast target over the whole screen: while the advert plays the game takes no presses.
    panel.AddComponent<engine::Image>().SetColor(engine::Color{0.05f, 0.07f, 0.12f, 0.96f});

    LocalAdvertPanel& view = canvasObject.AddComponent<LocalAdvertPanel>();
    view._network = &network;
    view._panel = &panel;
    view._title = &AddLabel(panel, "Title", {0.0f, 80.0f}, {900.0f, 80.0f}, 56.0f);
    view._countdown = &AddLabel(panel, "Countdown", {0.0f, -20.0f}, {900.0f, 60.0f}, 36.0f);

    engine::GameObject& close = panel.CreateChild("Close");
    close.AddComponent<engine::RectTransform>().Place({1.0f, 1.0f}, {-70.0f, -70.0f}, {100.0f, 100.0f});
    close.AddComponent<engine::Image>().SetColor(engine::Color{0.85f, 0.85f, 0.88f, 1.0f});
    view._close = &close.AddComponent<engine::Button>();
    engine::Text& cross = AddLabel(close, "Label", {0.0f, 0.0f}, {100.0f, 100.0f}, 56.0f);
    cross.SetText("X");
    cross.SetColor(engine::Color{0.1f, 0.1f, 0.12f, 1.0f});
    view._close->OnClick.Add(&view, [net = &network] { net->CloseAdvert(); });

    panel.SetActive(false);
    return view;
}

std::string LocalAdvertPanel::CountdownText(bool rewarded, long long remainingMs) {
    if (remainingMs <= 0) return rewarded ? "Reward earned - close the advert" : "Close the advert";
    const long long seconds = (remainingMs + 999) / 1000;
    return (rewarded ? "Reward in " : "Advert ends in ") + std::to_string(seconds) + " s";
}

void LocalAdvertPanel::Update() {
    if (_network && FollowFrameClock) {
        const auto now = std::chrono::milliseconds(static_cast<long long>(Time().RealtimeSinceStartupAsDouble() * 1000.0));
        const auto step = now - _network->Now();
        if (step.count() > 0) _network->AdvanceTime(step);
        _network->WaitIdle();
    }
    const auto showing = _network ? _network->Showing() : std::nullopt;
    if (!showing) {
        if (_panel->ActiveSelf()) _panel->SetActive(false);
        return;
    }
    if (!_panel->ActiveSelf()) _panel->SetActive(true);
    const bool rewarded = showing->Kind == AdKind::RewardedVideo;
    _title->SetText(rewarded ? "Rewarded advert" : "Advert");
    _countdown->SetText(CountdownText(rewarded, showing->Remaining.count()));
}

void LocalAdvertPanel::OnDisable() {
    if (_panel) _panel->SetActive(false);
}
