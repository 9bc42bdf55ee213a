// The overlay a screen opens while it waits for a rewarded video: a loading part, a way out after
// five seconds, and the reward paid on the main thread when the advert reports it.
#pragma once

#include <atomic>

#include "Ads/AdManager.h"
#include "engine/Behaviour.h"

namespace engine {
class GameObject;
}

class UIAdsView : public engine::Behaviour {
public:
    static constexpr float continueDelaySec = 5.0f;
    static constexpr float delay = 0.1f;  // the tick length in seconds of real time

    UIAdsView() = default;
    // A copy (Instantiate) keeps the parts it refers to; its flags start clear.
    UIAdsView(const UIAdsView& other)
        : engine::Behaviour(other), loadingUI(other.loadingUI), continueUI(other.continueUI) {}

    // Set when the scene is built (SharedPanels::BuildAdsOverlay).
    engine::GameObject* loadingUI = nullptr;   // shown while waiting for the advert
    engine::GameObject* continueUI = nullptr;  // the way out; its button calls OnContinue

    // Opens the overlay (its countdown starts when it was closed), then keeps callback as the action.
    void Show(OnRewardedVideoRewardedEvent callback);
    void Hide();
    void OnContinue();
    void ResetUI();

    // The static events' handlers; any thread may run them, and they only set a flag.
    void OnRewardedClosed();
    void OnRewardedRewardEvent();

    // One tick of RealTimeUpdate: the countdown, then the reward, then hiding.
    void Tick();

    float ContinueDelay() const { return continueDelay; }
    int TicksSinceOpened() const { return _ticks; }
    bool IsRewardedPending() const { return isRewarded.load(); }
    bool IsHidePending() const { return shouldHide.load(); }

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine RealTimeUpdate();

    // Set on the advert SDK's threads, read on the main thread.
    std::atomic<bool> shouldHide{false};
    std::atomic<bool> isRewarded{false};
    float continueDelay = continueDelaySec;
    OnRewardedVideoRewardedEvent callback;
    int _ticks = 0;
};
