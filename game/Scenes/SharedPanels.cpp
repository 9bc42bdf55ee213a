// The counters, the not-enough window, the settings window and the advert overlay, built the same way
// in every scene that shows them.
#include "Scenes/SharedPanels.h"

#include "Scenes/UiFactory.h"
#include "UI/Kit/EscapeToClose.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "UI/SettingsMenu.h"
#include "UI/UIAdsView.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"

namespace SharedPanels {

using engine::Color;

// Builds interface pieces under a canvas that the caller passes in, and returns the component that
// runs the piece. The builders follow one path: create the objects through UiFactory, add the
// view, store in it pointers to the parts it will change, then bind the buttons to its handlers.
// The two windows and the overlay are switched off as the last step, once they are wired, so the
// scene starts with them closed. The solid-colour sprite is a plain helper that makes a new
// texture and sprite on each call.
std::shared_ptr<const engine::Sprite> Icon(Color color) {
    return std::make_shared<const engine::Sprite>(engine::Texture::Solid(color));
}

ResourcesPanelView& BuildResourcesPanel(engine::GameObject& canvas) {
    // Room for seven digits in each counter.
    constexpr engine::Vector2 counter{260.0f, 76.0f};
    constexpr float gap = 16.0f;
    // Two counters of 260 and the gap of 16 give a panel of 536 by 76. Its offset from the corner
    // is half that size plus the margin, which leaves exactly the margin free at the top and
    // right.
    const engine::Vector2 size{counter.x * 2.0f + gap, counter.y};
    engine::GameObject& panel = UiFactory::CreateRect(canvas, "ResourcesPanel", {1.0f, 1.0f},
                                                      {-size.x * 0.5f - KitMetrics::Margin, -size.y * 0.5f - KitMetrics::Margin},
                                                      size);
    auto& view = panel.AddComponent<ResourcesPanelView>();
    // Half of 260 + 16 is 138, so the counters are centred at -138 and 138. Their inner edges lie
    // at -8 and 8, which makes the gap of 16, and their outer edges meet the panel's at 268.
    const float half = (counter.x + gap) * 0.5f;
    view.GoldCountText =
        &UiFactory::CreateIconLabel(panel, "Gold", UiIcon::Gold, "0", {0.5f, 0.5f}, {-half, 0.0f}, counter).Label;
    view.DiamondsCountText =
        &UiFactory::CreateIconLabel(panel, "Diamonds", UiIcon::Diamond, "0", {0.5f, 0.5f}, {half, 0.0f}, counter).Label;
    return view;
}

NoEnoughResourcesWindowView& BuildNoEnoughWindow(engine::GameObject& canvas) {
    const UiFactory::Window window =
        UiFactory::CreateWindow(canvas, "NoEnoughResourcesWindow", "NOT ENOUGH", {780.0f, 480.0f}, true);
    auto& view = window.Root.AddComponent<NoEnoughResourcesWindowView>();
    // The view holds both sprites, while the picture and the name below start out as gold.
    view.GoldIcon = KitArt::IconSprite(UiIcon::Gold);
    view.DiamondsIcon = KitArt::IconSprite(UiIcon::Diamond);
    engine::GameObject& body = window.Body;
    UiFactory::CreateText(body, "Sentence", "YOU DO NOT HAVE ENOUGH", {0.5f, 1.0f}, {0.0f, -70.0f}, {700.0f, 60.0f},
                          TextSize::Body)
        .SetShrinkToFit(true);
    view.ResourceImage = &UiFactory::CreateIcon(body, "ResourceImage", UiIcon::Gold, {0.5f, 0.5f}, {-150.0f, 20.0f}, 84.0f);
    view.ResourceNameText = &UiFactory::CreateText(body, "ResourceNameText", "GOLD.", {0.5f, 0.5f}, {80.0f, 20.0f},
                                                   {340.0f, 84.0f}, TextSize::Heading, engine::TextAlignment::Left);
    UiFactory::CreateIconButton(body, "BuyMoreButton", UiIcon::Shop, "BUY MORE", {0.5f, 0.0f}, {0.0f, 80.0f},
                                {360.0f, KitMetrics::ButtonHeight}, Palette::Go)
        .OnClick.Add(&view, &NoEnoughResourcesWindowView::BuyMoreDown);
    window.CloseButton->OnClick.Add(&view, &NoEnoughResourcesWindowView::Hide);
    window.Root.SetActive(false);
    return view;
}

SettingsMenu& BuildSettingsWindow(engine::GameObject& canvas) {
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "SettingsWindow", "SETTINGS", {860.0f, 440.0f}, true);
    // The menu sits on the canvas and not on the window, so it stays active while the window is
    // switched off and can be asked to open it.
    auto& menu = canvas.AddComponent<SettingsMenu>();
    menu.SettingsScreen = &window.Root;
    engine::GameObject& body = window.Body;
    UiFactory::CreateIcon(body, "MusicIcon", UiIcon::Music, {0.0f, 1.0f}, {80.0f, -90.0f}, KitMetrics::IconSize);
    UiFactory::CreateText(body, "MusicLabel", "MUSIC", {0.0f, 1.0f}, {220.0f, -90.0f}, {170.0f, 60.0f}, TextSize::Body,
                          engine::TextAlignment::Left);
    engine::Slider& music = UiFactory::CreateSlider(body, "MusicSlider", {0.0f, 1.0f}, {580.0f, -90.0f}, {460.0f, 64.0f});
    // Both fields refer to the same slider: one to its object, the other to its component.
    menu.MusicScroll = &music.GameObject();
    menu.MusicSlider = &music;
    UiFactory::CreateIconButton(body, "SaveButton", UiIcon::Check, "SAVE", {0.5f, 0.0f}, {0.0f, 80.0f},
                                {300.0f, KitMetrics::ButtonHeight}, Palette::Go)
        .OnClick.Add(&menu, &SettingsMenu::SettingsMenuSave);
    // The close button runs the same handler as SAVE, so there is no way here to close the window
    // and drop a change.
    window.CloseButton->OnClick.Add(&menu, &SettingsMenu::SettingsMenuSave);
    window.Root.SetActive(false);
    return menu;
}

UIAdsView& BuildAdsOverlay(engine::GameObject& canvas) {
    // Over the whole screen: the screen below takes no presses while it waits.
    const UiFactory::Modal modal = UiFactory::CreateModal(canvas, "AdsView", {520.0f, 340.0f});
    engine::GameObject& root = modal.Root;
    engine::GameObject& frame = modal.Frame;
    UiFactory::CreateIcon(frame, "AdvertIcon", UiIcon::Advert, {0.5f, 1.0f}, {0.0f, -110.0f}, 120.0f);

    // The waiting dots and, in their place once the wait is long, the way out.
    constexpr engine::Vector2 lower{0.0f, 90.0f};
    // The dots and the continue button share one spot and are both left switched on here; the view
    // receives both objects so that it can show one in place of the other.
    engine::Text& dots = UiFactory::CreateText(frame, "Loading", "...", {0.5f, 0.0f}, lower, {300.0f, 120.0f},
                                               TextSize::Title);
    engine::Button& next = UiFactory::CreateIconButton(frame, "Continue", UiIcon::Forward, "", {0.5f, 0.0f}, lower,
                                                       {280.0f, KitMetrics::ButtonHeight}, Palette::Go);
    // The key handler sits on the very button it presses, the object that the view gets as
    // continueUI.
    next.GameObject().AddComponent<EscapeToClose>().CloseButton = &next;

    UIAdsView& view = root.AddComponent<UIAdsView>();
    view.loadingUI = &dots.GameObject();
    view.continueUI = &next.GameObject();
    next.OnClick.Add(&view, &UIAdsView::OnContinue);
    root.SetActive(false);
    return view;
}

}  // namespace SharedPanels
