// The advert overlay's ticks run in real time, so they go on while the game is paused.
#include "UI/UIAdsView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

// One wait shared by every overlay's routine; awaiting it again allocates nothing.
const engine::WaitForSecondsRealtime RealTimeDelay{UIAdsView::delay};

void SetActive(engine::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

UIAdsView& UIAdsView::Build(engine::GameObject& canvasObject) {
    engine::GameObject& root = canvasObject.CreateChild("AdsView");
    root.AddComponent<engine::RectTransform>().Stretch();
    // A raycast target over the screen: the screen below takes no presses while it waits.
    root.AddComponent<engine::Image>().SetColor(engine::Color{0.0f, 0.0f, 0.0f, 0.6f});

    engine::GameObject& loading = root.CreateChild("Loading");
    loading.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, 0.0f}, {600.0f, 80.0f});
    engine::Text& dots = loading.AddComponent<engine::Text>();
    dots.SetText("...");
    dots.SetFontSize(64.0f);
    dots.SetAlignment(engine::TextAlignment::Center);

    engine::GameObject& continuePart = root.CreateChild("Continue");
    continuePart.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, {0.0f, -120.0f}, {360.0f, 96.0f});
    continuePart.AddComponent<engine::Image>().SetColor(engine::Color{0.25f, 0.62f, 0.32f, 1.0f});
    engine::Button& button = continuePart.AddComponent<engine::Button>();
    engine::GameObject& label = continuePart.CreateChild("Label");
    label.AddComponent<engine::RectTransform>().Stretch();
    engine::Text& text = label.AddComponent<engine::Text>();
    text.SetText(">>");
    text.SetFontSize(48.0f);
    text.SetAlignment(engine::TextAlignment::Center);

    UIAdsView& view = root.AddComponent<UIAdsView>();
    view.loadingUI = &loading;
    view.continueUI = &continuePart;
    button.OnClick.Add(&view, &UIAdsView::OnContinue);
    root.SetActive(false);
    return view;
}

void UIAdsView::Show(OnRewardedVideoRewardedEvent action) {
    GameObject().SetActive(true);
    callback = std::move(action);
}

void UIAdsView::Hide() { GameObject().SetActive(false); }

void UIAdsView::OnContinue() { Hide(); }

void UIAdsView::ResetUI() {
    SetActive(loadingUI, true);
    SetActive(continueUI, false);
    isRewarded = false;
    shouldHide = false;
    continueDelay = continueDelaySec;
}

void UIAdsView::OnEnable() {
    ResetUI();
    _ticks = 0;
    AdManager::onRewardedVideoClosedCallback.Add(this, &UIAdsView::OnRewardedClosed);
    AdManager::onRewardedVideoRewardedEventCallback.Add(this, &UIAdsView::OnRewardedRewardEvent);
    StartCoroutine(RealTimeUpdate());
}

void UIAdsView::OnDisable() {
    // Removal waits for a handler running on another thread, so none touches this view afterwards.
    AdManager::onRewardedVideoClosedCallback.Remove(this, &UIAdsView::OnRewardedClosed);
    AdManager::onRewardedVideoRewardedEventCallback.Remove(this, &UIAdsView::OnRewardedRewardEvent);
}

void UIAdsView::OnRewardedClosed() { shouldHide = true; }

void UIAdsView::OnRewardedRewardEvent() { isRewarded = true; }

engine::Routine UIAdsView::RealTimeUpdate() {
    while (true) {
        Tick();
        co_await RealTimeDelay;
    }
}

void UIAdsView::Tick() {
    ++_ticks;
    if (continueDelay > 0.0f) {
        continueDelay -= delay;
        if (continueDelay < 0.0f) {
            continueDelay = 0.0f;
            SetActive(loadingUI, false);
            SetActive(continueUI, true);
            engine::Log::Info("Activating continue UI");
        }
    }
    // Taking the flag in one step: two rewarded events before a tick give one reward.
    if (isRewarded.exchange(false)) {
        engine::Log::Info("Rewarding player");
        if (callback) callback();
    }
    if (shouldHide.load()) {
        engine::Log::Info("Hiding continue UI for rewarded video");
        Hide();
    }
}

void UIAdsView::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(loadingUI);
    map.Remap(continueUI);
}
