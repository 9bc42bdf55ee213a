// A plain screen for scenes whose own screen is still to come.
#include "Scenes/ScreenWithWayBack.h"

#include "Scenes/BackToMainMenu.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/UiFactory.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace GameScenes {

using namespace SharedPanels;

// Puts together a canvas with a backdrop, the counters, a heading, a menu button and the hidden
// not-enough window. The BackToMainMenu component joins the canvas object early, because it stores
// the counters and receives the menu button's press. The caller gets the canvas object back and
// can add its own pieces to it.
engine::GameObject& BuildScreenWithWayBack(engine::Scene& scene, const std::string& name, const std::string& title) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, name);
    engine::GameObject& root = canvas.GameObject();
    UiFactory::CreateBackdrop(scene);
    auto& screen = root.AddComponent<BackToMainMenu>();
    screen.ResourcesPanelView = &BuildResourcesPanel(root);
    UiFactory::CreateText(root, "Title", title, {0.5f, 1.0f}, {0.0f, -70.0f}, {800.0f, 90.0f}, TextSize::Heading);
    UiFactory::CreateIconButton(root, "MenuButton", UiIcon::Back, "MENU", {0.0f, 1.0f},
                                {KitMetrics::Margin + 130.0f, -KitMetrics::Margin - 50.0f}, {260.0f, KitMetrics::ButtonHeight},
                                Palette::Neutral)
        .OnClick.Add(&screen, &BackToMainMenu::BackButtonDown);
    // The returned view is not kept here; the window stays in the scene under the canvas.
    BuildNoEnoughWindow(root);
    return root;
}

}  // namespace GameScenes
