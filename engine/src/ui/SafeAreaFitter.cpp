// Fitting a rectangle's anchors to the safe area when it changes.
#include "engine/ui/SafeAreaFitter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

namespace engine {

namespace {

// Keeps a rectangle's anchors matched to the platform's safe area. Start finds the rectangle and
// fits it once, and LateUpdate then asks for the area and screen size again, changing the anchors
// only when one of them differs from the last fit.
bool Same(const ScreenRect& a, const ScreenRect& b) {
    return a.Min.x == b.Min.x && a.Min.y == b.Min.y && a.Max.x == b.Max.x && a.Max.y == b.Max.y;
}

}  // namespace

void SafeAreaFitter::Start() {
    _rect = GameObject().GetComponent<RectTransform>();
    if (_rect == nullptr) Log::Warning("SafeAreaFitter on '" + GameObject().Name() + "' has no RectTransform to fit");
    Fit();
}

void SafeAreaFitter::LateUpdate() { Fit(); }

void SafeAreaFitter::Fit() {
    engine::Engine* e = GetEngine();
    if (_rect == nullptr || e == nullptr) return;
    const ScreenRect area = e->GetPlatform().SafeArea();
    const Vector2 screen = e->GetPlatform().ScreenSize();
    // The screen size counts as well, because the anchors are worked out from both values.
    if (Same(area, _lastArea) && screen.x == _lastScreen.x && screen.y == _lastScreen.y) return;
    UiLayout::SafeAreaAnchors(area, screen, _rect->AnchorMin, _rect->AnchorMax);
    _lastArea = area;
    _lastScreen = screen;
    ++_applications;
}

}  // namespace engine
