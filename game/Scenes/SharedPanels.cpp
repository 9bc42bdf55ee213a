// The counters and the not-enough window, built the same way in every scene that shows them.
#include "Scenes/SharedPanels.h"

#include "Scenes/UiFactory.h"
#include "UI/NoEnoughResourcesWindowView.h"
#include "UI/ResourcesPanelView.h"
#include "engine/GameObject.h"
#include "engine/Texture.h"

namespace SharedPanels {

using engine::Color;

std::shared_ptr<const engine::Sprite> Icon(Color color) {
    return std::make_shared<const engine::Sprite>(engine::Texture::Solid(color));
}

ResourcesPanelView& BuildResourcesPanel(engine::GameObject& canvas) {
    engine::GameObject& panel = UiFactory::CreateRect(canvas, "ResourcesPanel", {1.0f, 1.0f}, {-260.0f, -60.0f}, {480.0f, 80.0f});
    auto& view = panel.AddComponent<ResourcesPanelView>();
    UiFactory::CreateImage(panel, "GoldIcon", {0.0f, 0.5f}, {30.0f, 0.0f}, {48.0f, 48.0f}, GoldColor).SetSprite(Icon(GoldColor));
    view.GoldCountText = &UiFactory::CreateText(panel, "GoldCountText", "0", {0.0f, 0.5f}, {130.0f, 0.0f}, {150.0f, 60.0f},
                                                40.0f, engine::TextAlignment::Left);
    UiFactory::CreateImage(panel, "DiamondsIcon", {0.5f, 0.5f}, {30.0f, 0.0f}, {48.0f, 48.0f}, DiamondColor)
        .SetSprite(Icon(DiamondColor));
    view.DiamondsCountText = &UiFactory::CreateText(panel, "DiamondsCountText", "0", {0.5f, 0.5f}, {130.0f, 0.0f},
                                                    {150.0f, 60.0f}, 40.0f, engine::TextAlignment::Left);
    return view;
}

NoEnoughResourcesWindowView& BuildNoEnoughWindow(engine::GameObject& canvas) {
    engine::Image& window = UiFactory::CreateImage(canvas, "NoEnoughResourcesWindow", {0.5f, 0.5f}, {0.0f, 0.0f},
                                                   {720.0f, 420.0f}, PanelColor);
    engine::GameObject& root = window.GameObject();
    auto& view = root.AddComponent<NoEnoughResourcesWindowView>();
    view.GoldIcon = Icon(GoldColor);
    view.DiamondsIcon = Icon(DiamondColor);
    UiFactory::CreateText(root, "Sentence", "YOU DO NOT HAVE ENOUGH", {0.5f, 1.0f}, {0.0f, -70.0f}, {680.0f, 60.0f}, 40.0f);
    view.ResourceImage = &UiFactory::CreateImage(root, "ResourceImage", {0.5f, 0.5f}, {-120.0f, 20.0f}, {64.0f, 64.0f},
                                                 Color::White());
    view.ResourceNameText = &UiFactory::CreateText(root, "ResourceNameText", "GOLD.", {0.5f, 0.5f}, {60.0f, 20.0f},
                                                   {300.0f, 64.0f}, 44.0f, engine::TextAlignment::Left);
    UiFactory::CreateButton(root, "BuyMoreButton", "BUY MORE", {0.5f, 0.0f}, {-150.0f, 70.0f}, {260.0f, 80.0f}, StartColor)
        .OnClick.Add(&view, &NoEnoughResourcesWindowView::BuyMoreDown);
    UiFactory::CreateButton(root, "CloseButton", "CLOSE", {0.5f, 0.0f}, {150.0f, 70.0f}, {260.0f, 80.0f}, ButtonColor)
        .OnClick.Add(&view, &NoEnoughResourcesWindowView::Hide);
    root.SetActive(false);
    return view;
}

}  // namespace SharedPanels
