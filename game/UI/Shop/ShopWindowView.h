// The shop window: diamonds for an advert, gold for diamonds, a notice after each purchase, and the
// marker on the shop button while the advert offer is new.
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

class IPanelView;
class NoticePanelView;

// Sits on an object that stays active with the scene; Window is the part that opens and closes, so
// the view hears its scene go even when the shop was never opened.
class ShopWindowView : public engine::Behaviour {
public:
    engine::GameObject* Window = nullptr;
    engine::GameObject* ExclamationPointObject = nullptr;  // on the shop button; absent where nothing calls Init
    ::NoticePanelView* NoticePanelView = nullptr;

    // Takes over the diamonds timer's event from every earlier handler; the marker from the stored flag.
    void Init();
    // Opens the window, refreshes its panels and stores that the shop has been seen.
    void Show();
    // The window's close button.
    void Hide();
    bool IsShown() const { return Window && Window->ActiveSelf(); }
    // The advert offer is available again: the marker shows until the shop is next opened.
    void OnGetDiamondsByAdsTimerFinished();

protected:
    void OnDestroy() override;

private:
    std::vector<IPanelView*> _buyPanelViews;  // collected on the first Show
    bool _buyPanelViewsCollected = false;
};
