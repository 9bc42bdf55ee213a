// The main menu scene: the map, the task board, the menu's buttons and windows, and, last, the bootstrap
// that wires them.
#include "App/GameContent.h"
#include "Controllers/MainController.h"
#include "Controllers/MainMenuController.h"
#include "Helpers/UIHelper.h"
#include "Scenes/GameScenes.h"
#include "Scenes/MainMenuMap.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/ShopPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/MainMenu/AdminWindowView.h"
#include "UI/MainMenu/BuyLocationWindowView.h"
#include "UI/MainMenu/MainMenuLayout.h"
#include "UI/MainMenu/MainMenuView.h"
#include "UI/MainMenu/MapOverlayLayout.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MainMenu/TaskInBoardView.h"
#include "UI/MainMenu/TaskVipInBoardView.h"
#include "UI/MainMenu/TasksBoardView.h"
#include "UI/MainMenu/TasksVipAreOverInBoardView.h"
#include "UI/MainMenu/WelcomeWindowView.h"
#include "UI/SettingsMenu.h"
#include "UI/TrainSpeedText.h"
#include "UI/UIAdsView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Texture.h"
#include "engine/Transform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace GameScenes {

using engine::Color;
using engine::Vector2;

namespace {

// Builds the whole main menu in code: each helper creates one board, button or window, connects
// its click handlers and returns or fills its view. BuildMainMenu calls the helpers, then links
// the views to each other with plain pointers. Order carries meaning throughout: what is created
// later on the canvas draws over what came before, lookups by name need their target to exist
// already, and the bootstrap comes after everything it starts. Entry templates and windows are
// switched off once built, so the screen opens without them.
constexpr Vector2 EntrySize{500.0f, 100.0f};
// As wide as a usual entry but 36 taller, which makes room for a third row centred 110 below the
// top edge. The 40-high star there ends at 130, inside the 136.
constexpr Vector2 VipEntrySize{500.0f, 136.0f};
constexpr Vector2 VipOverEntrySize{500.0f, 70.0f};
constexpr Color VipColor{0.86f, 0.62f, 1.0f};

// A copy of a white sliced sprite painted in a colour, so that two copies can tell two states apart by
// sprite alone.
std::shared_ptr<const engine::Sprite> Painted(const std::shared_ptr<const engine::Sprite>& white, Color color) {
    const engine::Texture& atlas = *white->SourceTexture();
    // UvMin is a fraction of the atlas, so multiplying by the atlas size gives the sprite's first
    // pixel. The added half rounds to the nearest pixel: a product of 36.9999 becomes 37, where a
    // bare cast would give 36 and shift the copy by one column.
    const int x0 = static_cast<int>(white->UvMin().x * static_cast<float>(atlas.Width()) + 0.5f);
    const int y0 = static_cast<int>(white->UvMin().y * static_cast<float>(atlas.Height()) + 0.5f);
    const int w = static_cast<int>(white->PixelSize().x);
    const int h = static_cast<int>(white->PixelSize().y);
    std::vector<std::uint8_t> rgba;
    rgba.reserve(static_cast<std::size_t>(w * h * 4));
    // Multiplies two fractions and rounds to a byte: white 1.0 times 0.86 is 219.3, stored as 219.
    // Both inputs have to stay within 0 to 1, because a product above 1 does not fit the byte.
    const auto channel = [](float a, float b) { return static_cast<std::uint8_t>(a * b * 255.0f + 0.5f); };
    // Rows are the outer loop, so the bytes are laid down row after row, four per pixel, matching
    // the w by h size given to the texture below.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color p = atlas.PixelAt(x0 + x, y0 + y);
            // Alpha is multiplied like the other channels, so transparent corners of the source
            // stay transparent and an opaque colour leaves the outline as it was.
            rgba.insert(rgba.end(), {channel(p.r, color.r), channel(p.g, color.g), channel(p.b, color.b), channel(p.a, color.a)});
        }
    // The copy gets a texture of its own instead of a place in the atlas. Clamping stops samples
    // at its edge from wrapping round to the opposite side.
    auto texture = std::make_shared<const engine::Texture>(w, h, std::move(rgba), engine::TextureWrap::Clamp);
    // The sprite covers the new texture from its origin. The border can be passed on unchanged
    // because the copy has the same pixel size, so slicing cuts at the same places.
    return std::make_shared<const engine::Sprite>(texture, 0, 0, w, h, white->Border());
}

// The texts every entry has: where from, where to, and the gold.
void FillEntryTemplate(engine::GameObject& entry, TaskInBoardView& view) {
    // The entry must already carry an Image, which CreateEntryTemplate adds; the sprite is set
    // through this pointer a few lines down.
    view.BackgroundImage = entry.GetComponent<engine::Image>();
    view.DeselectedSprite = Painted(KitArt::Panel(), Palette::PanelInset);
    view.SelectedSprite = Painted(KitArt::Panel(), Palette::Action);
    // Starts the template in its deselected look, so a new entry is drawn correctly before
    // anything selects it.
    view.BackgroundImage->SetSprite(view.DeselectedSprite);
    // Offsets are to the centre of each piece. This box runs from 15 to 345 across the 500-wide
    // entry, the gold icon from 356 to 396 and the gold count from 400 to 496, so widening one
    // means moving the others. The two 42-high name rows are centred at 30 and 70 below the top.
    view.FromStationText = &UiFactory::CreateText(entry, "FromStationText", "", {0.0f, 1.0f}, {180.0f, -30.0f}, {330.0f, 42.0f},
                                                  TextSize::Small, engine::TextAlignment::Left);
    view.ToStationText = &UiFactory::CreateText(entry, "ToStationText", "", {0.0f, 1.0f}, {180.0f, -70.0f}, {330.0f, 42.0f},
                                                TextSize::Small, engine::TextAlignment::Left);
    // Station names vary in length while the box is fixed at 330, so a long name gets smaller
    // instead of running into the gold icon.
    view.FromStationText->SetShrinkToFit(true);
    view.ToStationText->SetShrinkToFit(true);
    // The icon lies over the entry's button, so it is taken out of hit testing and a tap there is
    // meant for the entry.
    UiFactory::CreateIcon(entry, "GoldIcon", UiIcon::Gold, {1.0f, 1.0f}, {-124.0f, -30.0f}, 40.0f).SetRaycastTarget(false);
    view.RewardGoldCountText = &UiFactory::CreateText(entry, "RewardGoldCountText", "", {1.0f, 1.0f}, {-52.0f, -30.0f},
                                                      {96.0f, 42.0f}, TextSize::Small, engine::TextAlignment::Left);
    view.RewardGoldCountText->SetColor(Palette::Gold);
    view.RewardGoldCountText->SetShrinkToFit(true);
}

// Makes the part both tappable entries share: a background with a button on it. The background is
// white so that the painted sprites show in their own colours, and FillEntryTemplate has to run
// afterwards to supply those sprites. No click handler is attached here.
engine::GameObject& CreateEntryTemplate(engine::GameObject& holder, const std::string& name, Vector2 size) {
    engine::Image& background = UiFactory::CreateImage(holder, name, {0.5f, 1.0f}, {0.0f, 0.0f}, size, Color::White());
    // Slicing keeps the corners at their own size while the middle stretches to the entry's 500
    // width.
    background.SetType(engine::ImageType::Sliced);
    background.GameObject().AddComponent<engine::Button>();
    return background.GameObject();
}

// Placed and sized by the menu's layout.
TasksBoardView& BuildTasksBoard(engine::GameObject& safeArea, engine::GameObject& templates) {
    engine::GameObject& panel =
        UiFactory::CreatePanel(safeArea, "TasksBoard", {0.0f, 1.0f}, {0.0f, 0.0f}, {MainMenuLayout::BoardWidth, 0.0f}).GameObject();
    auto& board = panel.AddComponent<TasksBoardView>();
    UiFactory::CreateText(panel, "Title", "TASKS", {0.5f, 1.0f}, {0.0f, -50.0f}, {480.0f, 64.0f}, TextSize::Heading);
    // The entries hang from its top edge.
    engine::RectTransform& entries =
        *UiFactory::CreateRect(panel, "TaskInBoards", {0.5f, 1.0f}, {0.0f, -MainMenuLayout::BoardHeaderHeight}, {EntrySize.x, 0.0f})
             .GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, the rectangle stays fixed just under the header and grows
    // downwards when its height changes from the initial zero.
    entries.Pivot = {0.5f, 1.0f};
    board.TaskInBoardsTransform = &entries.Transform();

    // The templates are created under their own holder, not on the board, so the board's list
    // starts empty and BuildMainMenu can hide them all by switching off that one holder.
    engine::GameObject& usual = CreateEntryTemplate(templates, "TaskInBoard", EntrySize);
    FillEntryTemplate(usual, usual.AddComponent<TaskInBoardView>());
    board.TaskInBoardTemplate = &usual;

    engine::GameObject& vip = CreateEntryTemplate(templates, "TaskVipInBoard", VipEntrySize);
    auto& vipView = vip.AddComponent<TaskVipInBoardView>();
    // The VIP view is accepted as a TaskInBoardView, so the common fields are filled by the same
    // code as on a usual entry and only the VIP extras are added below.
    FillEntryTemplate(vip, vipView);
    // The VIP row under the station names, which keep the whole width as on a usual entry.
    UiFactory::CreateIcon(vip, "VipStar", UiIcon::Star, {0.0f, 1.0f}, {36.0f, -110.0f}, 40.0f, VipColor).SetRaycastTarget(false);
    // Uses the same columns as the gold icon and count, 40 lower, so the two rewards line up on
    // the rows of the two station names.
    UiFactory::CreateIcon(vip, "DiamondIcon", UiIcon::Diamond, {1.0f, 1.0f}, {-124.0f, -70.0f}, 40.0f).SetRaycastTarget(false);
    vipView.RewardDiamondsCountText = &UiFactory::CreateText(vip, "RewardDiamondsCountText", "", {1.0f, 1.0f}, {-52.0f, -70.0f},
                                                             {96.0f, 42.0f}, TextSize::Small, engine::TextAlignment::Left);
    vipView.RewardDiamondsCountText->SetColor(Palette::Diamond);
    // Third row, left to right: the star spans 16 to 56, the clock 65 to 95 and the time text 104
    // to 344.
    UiFactory::CreateIcon(vip, "ClockIcon", UiIcon::Clock, {0.0f, 1.0f}, {80.0f, -110.0f}, 30.0f, VipColor).SetRaycastTarget(false);
    vipView.TimeToUpdateText = &UiFactory::CreateText(vip, "TimeToUpdateText", "", {0.0f, 1.0f}, {224.0f, -110.0f},
                                                      {240.0f, 36.0f}, TextSize::Small, engine::TextAlignment::Left);
    vipView.TimeToUpdateText->SetColor(VipColor);
    board.TaskVipInBoardTemplate = &vip;

    // Built from a plain panel, with no button and no selected sprite added here, since this entry
    // only shows a time.
    engine::GameObject& over =
        UiFactory::CreatePanel(templates, "TasksVipAreOverInBoard", {0.5f, 1.0f}, {0.0f, 0.0f}, VipOverEntrySize, Palette::PanelInset)
            .GameObject();
    auto& overView = over.AddComponent<TasksVipAreOverInBoardView>();
    overView.UpdateInTimeText = &UiFactory::CreateText(over, "UpdateInTimeText", "", {0.5f, 0.5f}, {0.0f, 0.0f}, {470.0f, 50.0f},
                                                       TextSize::Small);
    overView.UpdateInTimeText->SetColor(VipColor);
    board.TasksVipAreOverInBoardTemplate = &over;
    return board;
}

// The train's picture, its top speed and the way to the garage, on one button.
void BuildTrainsButton(engine::GameObject& safeArea, MainMenuView& view) {
    engine::Button& trains = UiFactory::CreateButton(safeArea, "TrainsButton", "TRAINS", {1.0f, 0.0f}, {-700.0f, 102.0f},
                                                     {440.0f, 140.0f}, Palette::Action);
    trains.OnClick.Add(&view, &MainMenuView::TrainsButtonDown);
    engine::GameObject& object = trains.GameObject();
    // Finds the caption by the name CreateButton gives it, so the two must agree. The caption
    // moves right to clear the picture: measured from the button's centre, the picture ends at -64
    // and the caption starts at -60. It also moves up, leaving the lower half to the speed text.
    object.Find("Label")->GetComponent<engine::RectTransform>()->Place({0.5f, 0.5f}, {75.0f, 24.0f}, {270.0f, 56.0f});
    view.CurrentTrainImage = &UiFactory::CreateImage(object, "CurrentTrainImage", {0.0f, 0.5f}, {88.0f, 4.0f}, {136.0f, 112.0f},
                                                     Color::White());
    view.CurrentTrainImage->SetRaycastTarget(false);
    engine::Text& speed = UiFactory::CreateText(object, "TrainSpeedText", "", {0.5f, 0.5f}, {75.0f, -30.0f}, {270.0f, 40.0f},
                                                TextSize::Small);
    speed.GameObject().AddComponent<TrainSpeedText>();
}

// Builds the window hidden and returns its view. It is created without a close button, so OK is
// the only way out connected here.
WelcomeWindowView& BuildWelcomeWindow(engine::GameObject& canvas) {
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "WelcomeWindow", "WELCOME BACK!", {860.0f, 480.0f}, false);
    auto& view = window.Root.AddComponent<WelcomeWindowView>();
    UiFactory::CreateText(window.Body, "Sentence", "YOUR OLD PROGRESS IS WORTH", {0.5f, 1.0f}, {0.0f, -70.0f}, {780.0f, 60.0f},
                          TextSize::Body);
    UiFactory::CreateIcon(window.Body, "GoldIcon", UiIcon::Gold, {0.5f, 0.5f}, {-120.0f, 10.0f}, KitMetrics::IconSize);
    view._goldCountText = &UiFactory::CreateText(window.Body, "GoldCountText", "", {0.5f, 0.5f}, {40.0f, 10.0f}, {240.0f, 70.0f},
                                                 TextSize::Heading, engine::TextAlignment::Left);
    view._goldCountText->SetColor(Palette::Gold);
    UiFactory::CreateIconButton(window.Body, "OkButton", UiIcon::Check, "OK", {0.5f, 0.0f}, {0.0f, 80.0f},
                                {300.0f, KitMetrics::ButtonHeight}, Palette::Go)
        .OnClick.Add(&view, &WelcomeWindowView::OkButtonDown);
    window.Root.SetActive(false);
    return view;
}

// Builds the window hidden and returns its view. The window holds a pointer to the menu view, and
// BuildMainMenu stores the window in that same view, so each can reach the other.
BuyLocationWindowView& BuildBuyLocationWindow(engine::GameObject& canvas, MainMenuView& menuView) {
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "BuyLocationWindow", "NEW LOCATION", {760.0f, 460.0f}, true);
    auto& view = window.Root.AddComponent<BuyLocationWindowView>();
    view.MainMenuView = &menuView;
    // Relies on the final true passed to CreateWindow, which asks for the close button used here.
    window.CloseButton->OnClick.Add(&view, &BuyLocationWindowView::Close);
    UiFactory::CreateText(window.Body, "Sentence", "UNLOCK IT FOR", {0.5f, 1.0f}, {0.0f, -60.0f}, {700.0f, 60.0f}, TextSize::Body);
    UiFactory::CreateIcon(window.Body, "GoldIcon", UiIcon::Gold, {0.5f, 0.5f}, {-110.0f, 20.0f}, KitMetrics::IconSize);
    view.GoldCountText = &UiFactory::CreateText(window.Body, "GoldCountText", "", {0.5f, 0.5f}, {40.0f, 20.0f}, {240.0f, 70.0f},
                                                TextSize::Heading, engine::TextAlignment::Left);
    view.GoldCountText->SetColor(Palette::Gold);
    UiFactory::CreateIconButton(window.Body, "BuyButton", UiIcon::Lock, "BUY", {0.5f, 0.0f}, {0.0f, 80.0f},
                                {300.0f, KitMetrics::ButtonHeight}, Palette::Go)
        .OnClick.Add(&view, &BuyLocationWindowView::BuyLocation);
    window.Root.SetActive(false);
    return view;
}

// Builds the window hidden, with its two actions stacked 130 apart. In this scene it is reached
// through the title button, whose handler is on the menu view.
AdminWindowView& BuildAdminWindow(engine::GameObject& canvas) {
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "AdminWindow", "ADMIN", {760.0f, 460.0f}, true);
    auto& view = window.Root.AddComponent<AdminWindowView>();
    window.CloseButton->OnClick.Add(&view, &AdminWindowView::Hide);
    UiFactory::CreateIconButton(window.Body, "AddResourcesButton", UiIcon::Plus, "A LOT OF GOLD AND DIAMONDS", {0.5f, 1.0f},
                                {0.0f, -90.0f}, {640.0f, KitMetrics::ButtonHeight}, Palette::Go)
        .OnClick.Add(&view, &AdminWindowView::AddALotOfResources);
    UiFactory::CreateIconButton(window.Body, "ResetProgressButton", UiIcon::Restart, "RESET PROGRESS", {0.5f, 1.0f},
                                {0.0f, -220.0f}, {640.0f, KitMetrics::ButtonHeight}, Palette::Danger)
        .OnClick.Add(&view, &AdminWindowView::ResetProgress);
    window.Root.SetActive(false);
    return view;
}

}  // namespace

// Assembles the scene in dependency order: canvas and map, board, buttons, layout, windows,
// bootstrap. Moving a block can change what draws on top or make a later step use a piece that
// does not exist yet.
void BuildMainMenu(engine::Scene& scene, const GameContent& content) {
    // The menu first: the bootstrap looks for its controller when it wakes.
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "MainMenu");
    engine::GameObject& menu = canvas.GameObject();
    auto& view = menu.AddComponent<MainMenuView>();
    auto& controller = menu.AddComponent<MainMenuController>();
    controller.MainMenuView = &view;

    // Under everything else on the canvas: the names and buttons that sit on the map.
    engine::GameObject& overlay = UiFactory::CreateRect(menu, "MapOverlay", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    overlay.GetComponent<engine::RectTransform>()->Stretch();
    const MainMenuMap::Map map = MainMenuMap::Build(scene, overlay, content);

    // The menu's own pieces keep clear of notches and rounded corners.
    engine::GameObject& safeArea = UiFactory::CreateRect(menu, "SafeArea", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    safeArea.GetComponent<engine::RectTransform>()->Stretch();
    // Only this rectangle is fitted to the safe area. The map overlay and the windows hang
    // directly from the canvas object, so they are not children of it.
    safeArea.AddComponent<engine::SafeAreaFitter>();

    engine::GameObject& templates = UiFactory::CreateRect(menu, "EntryTemplates", {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& board = BuildTasksBoard(safeArea, templates);
    // Hides the three templates through their parent while their own active flags stay set, so a
    // copy placed under an active parent needs no switching on.
    templates.SetActive(false);

    auto& mapView = menu.AddComponent<MapView>();
    mapView.MainMenuView = &view;
    mapView.TasksBoardView = &board;
    mapView.LocationsObject = map.Locations;
    mapView.MapLocalPathsObject = map.LocalPaths;
    mapView.MapStationsObject = map.Stations;
    // The map, board and menu views all refer to one another, so these links can be set only once
    // all three exist.
    board.MapView = &mapView;
    board.MapStationsObject = map.Stations;
    view.MapView = &mapView;
    view.TasksBoardView = &board;

    view.ResourcesPanelView = &SharedPanels::BuildResourcesPanel(safeArea);
    // The offset is one margin plus half of the 96 size, which leaves exactly one margin between
    // the button's edges and the top left corner.
    engine::Button& settingsButton = UiFactory::CreateIconButton(safeArea, "SettingsButton", UiIcon::Settings, "", {0.0f, 1.0f},
                                                                 {KitMetrics::Margin + 48.0f, -KitMetrics::Margin - 48.0f},
                                                                 {96.0f, 96.0f}, Palette::Neutral);
    // The hidden button: the game's name, pressed quickly a few times.
    engine::Button& title = UiFactory::CreateButton(safeArea, "Title", "TUBELINE", {0.0f, 1.0f}, {0.0f, 0.0f},
                                                    {440.0f, 100.0f}, Color::Clear());
    title.GameObject().Find("Label")->GetComponent<engine::Text>()->SetColor(Palette::Text);
    title.GameObject().Find("Label")->GetComponent<engine::Text>()->SetFontSize(TextSize::Heading + 16.0f);
    title.OnClick.Add(&view, &MainMenuView::ShowAdminWindowByButton);

    // Its right and bottom edges are 32 from the corner: 232 less half of 400, and 102 less half
    // of 140. The left edge is at -432 and the trains button ends at -480, a gap of 48.
    engine::Button& start = UiFactory::CreateIconButton(safeArea, "StartButton", UiIcon::Play, "START", {1.0f, 0.0f},
                                                        {-232.0f, 102.0f}, {400.0f, 140.0f}, UIHelper::GrayColor);
    // The map paints the button; nothing may be started before a route is chosen.
    start.SetInteractable(false);
    start.OnClick.Add(&view, &MainMenuView::StartButtonDown);
    mapView.StartButton = &start;
    BuildTrainsButton(safeArea, view);
    engine::Button& shopButton = ShopPanels::BuildShopButton(safeArea, {1.0f, 1.0f}, {0.0f, 0.0f});
    shopButton.OnClick.Add(&view, &MainMenuView::ShowButtonDown);
    // Receives the rectangles of the title, shop button and board, which were created at zero
    // offsets, so it is added after them.
    auto& layout = safeArea.AddComponent<MainMenuLayout>();
    layout.Title = title.GameObject().GetComponent<engine::RectTransform>();
    layout.ShopButton = shopButton.GameObject().GetComponent<engine::RectTransform>();
    layout.Board = board.GameObject().GetComponent<engine::RectTransform>();
    layout.BoardEntries = board.TaskInBoardsTransform->GameObject().GetComponent<engine::RectTransform>();

    // The names and buttons on the map keep out from under the menu's own pieces.
    auto& mapOverlay = *overlay.GetComponent<MapOverlayLayout>();
    // The names must match those given at creation, including the ones set inside the shared and
    // shop panel builders, and all seven pieces must exist by now. The list keeps pointers to the
    // rectangles, so positions the layout sets later can still be read through them.
    for (const char* piece : {"TasksBoard", "SettingsButton", "Title", "ShopButton", "ResourcesPanel", "StartButton", "TrainsButton"})
        mapOverlay.Covers.push_back(safeArea.Find(piece)->GetComponent<engine::RectTransform>());

    // Windows last, so they draw over the screen.
    view.NoEnoughResourcesWindowView = &SharedPanels::BuildNoEnoughWindow(menu);
    view.BuyLocationWindowView = &BuildBuyLocationWindow(menu, view);
    SettingsMenu& settings = SharedPanels::BuildSettingsWindow(menu);
    settingsButton.OnClick.Add(&settings, &SettingsMenu::SettingsMenuOn);
    view.ShopWindowView = &ShopPanels::BuildShopWindow(menu, content.Configs.GeneralSettings, *view.NoEnoughResourcesWindowView, &shopButton);
    view.AdsView = &SharedPanels::BuildAdsOverlay(menu);  // over the shop, whose advert offer opens it
    view.WelcomeWindowView = &BuildWelcomeWindow(menu);
    view.AdminWindowView = &BuildAdminWindow(menu);

    const GameConfigs& configs = content.Configs;
    // The bootstrap sits on an object of its own, outside the canvas.
    engine::GameObject& root = scene.CreateGameObject("MainController");
    auto& bootstrap = root.AddComponent<MainController>();
    // These are addresses inside content, not copies, so content has to outlive the bootstrap and
    // must not be moved while the scene is in use.
    bootstrap.GeneralSettingsConfig = &configs.GeneralSettings;
    bootstrap.LocationsConfig = &configs.Locations;
    bootstrap.ResourcesConfig = &configs.Resources;
    bootstrap.StationsConfig = &configs.Stations;
    bootstrap.TasksConfig = &configs.Tasks;
    bootstrap.TrainsConfig = &configs.Trains;
    bootstrap.WorldSettings = &content.WorldSettings;
    bootstrap.Localisation = &content.Texts;
    bootstrap.PathType = PathType::Passenger;
}

}  // namespace GameScenes
