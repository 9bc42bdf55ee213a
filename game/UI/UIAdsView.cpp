// The advert overlay's ticks run in real time, so they go on while the game is paused.
#include "UI/UIAdsView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ReferenceMap.h"

namespace {

// One wait shared by every overlay's routine; awaiting it again allocates nothing.
const engine::WaitForSecondsRealtime RealTimeDelay{UIAdsView::delay};

void SetActive(engine::GameObject* part, bool active) {
    if (part) part->SetActive(active);
}

}  // namespace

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
