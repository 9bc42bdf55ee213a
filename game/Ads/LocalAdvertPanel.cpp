// The advert panel follows the network's showing advert each frame; its button is the player's close.
#include "Ads/LocalAdvertPanel.h"

#include "Ads/LocalAdNetwork.h"
#include "Scenes/UiFactory.h"
#include "UI/Kit/EscapeToClose.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

LocalAdvertPanel& LocalAdvertPanel::Build(engine::GameObject& owner, LocalAdNetwork& network) {
    engine::GameObject& canvasObject = owner.CreateChild("AdvertCanvas");
    canvasObject.AddComponent<engine::RectTransform>().Stretch();
    canvasObject.AddComponent<engine::Canvas>().SortOrder = PanelSortOrder;

    engine::GameObject& panel = canvasObject.CreateChild("Advert");
    panel.AddComponent<engine::RectTransform>().Stretch();
    // A raycast target over the whole screen: while the advert plays the game takes no presses.
    panel.AddComponent<engine::Image>().SetColor(engine::Color{0.03f, 0.04f, 0.08f, 0.97f});

    LocalAdvertPanel& view = canvasObject.AddComponent<LocalAdvertPanel>();
    view._network = &network;
    view._panel = &panel;
    UiFactory::CreateIcon(panel, "Film", UiIcon::Advert, {0.5f, 0.5f}, {0.0f, 190.0f}, 160.0f, Palette::TextMuted);
    view._title = &UiFactory::CreateText(panel, "Title", "", {0.5f, 0.5f}, {0.0f, 40.0f}, {1000.0f, 90.0f}, TextSize::Heading);
    view._countdown = &UiFactory::CreateText(panel, "Countdown", "", {0.5f, 0.5f}, {0.0f, -50.0f}, {1000.0f, 60.0f},
                                             TextSize::Body);
    view._countdown->SetColor(Palette::TextMuted);
    view._close = &UiFactory::CreateIconButton(panel, "Close", UiIcon::Close, "", {1.0f, 1.0f},
                                               {-KitMetrics::Margin - 48.0f, -KitMetrics::Margin - 48.0f}, {96.0f, 96.0f},
                                               Palette::Neutral);
    view._close->OnClick.Add(&view, [net = &network] { net->CloseAdvert(); });
    // A window with a close button as any other: Escape closes it, and the screen below takes no keys while
    // it shows (a drive reloaded under an interstitial would otherwise be driven blind by the arrows).
    panel.AddComponent<EscapeToClose>().CloseButton = view._close;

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
