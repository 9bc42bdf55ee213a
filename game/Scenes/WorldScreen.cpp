// The driving screen on the 1920x1080 reference canvas, laid out to fit a phone held upright too (about 980
// units wide there): the throttle at the bottom left and the brake at the bottom right under the thumbs, the
// pause and buff buttons and the counters along the top, the progress bar and the distances below them, the
// gauge, the tube slider and the gold flash between the thumbs, the windows in the middle.
#include "Scenes/WorldScreen.h"

#include <string>

#include "App/GameContent.h"
#include "Scenes/SharedPanels.h"
#include "Scenes/ShopPanels.h"
#include "Scenes/UiFactory.h"
#include "UI/Speed_text.h"
#include "UI/UIAdsView.h"
#include "UI/World/AccelerationBuffPanel.h"
#include "UI/World/AccelerationByTubePanelView.h"
#include "UI/World/PauseWindowView.h"
#include "UI/World/RouteCompleteWindowView.h"
#include "UI/World/RouteEndRewardItem.h"
#include "UI/World/RouteFailWindowView.h"
#include "UI/World/ScorePanelView.h"
#include "UI/World/UIProgressBar.h"
#include "UI/World/UIProgressBarIcon.h"
#include "UI/World/UITrainStop.h"
#include "UI/World/WorldView.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/ui/SafeAreaFitter.h"

namespace GameScenes {

using engine::Color;
using engine::Vector2;

namespace {

constexpr float Margin = KitMetrics::Margin;
// Anchors count from the lower left with y upwards, so offsets from the top anchors are negative
// downwards and those from the right are negative leftwards.
constexpr Vector2 TopLeft{0.0f, 1.0f};
constexpr Vector2 BottomLeft{0.0f, 0.0f};
constexpr Vector2 BottomRight{1.0f, 0.0f};
constexpr Vector2 Top{0.5f, 1.0f};
constexpr Vector2 Bottom{0.5f, 0.0f};
constexpr Vector2 Middle{0.5f, 0.5f};

constexpr float PauseSize = 110.0f;
constexpr Vector2 BuffButtonSize{230.0f, 110.0f};
// Leaves 60 units at each side of an upright phone about 980 wide.
constexpr Vector2 ProgressBarSize{860.0f, 36.0f};
constexpr Vector2 ThrottleSize{140.0f, 560.0f};
// On a screen 980 wide the centred gauge ends 290 from the right edge, which leaves 50 for the
// margin and any gap beside the brake. Widening the brake or the gauge uses that up.
constexpr float BrakeSize = 240.0f;
constexpr float CameraSize = 130.0f;
// The height also picks the text size: CreateIconLabel tests one and a half times it, and 72 gives
// 108, just under the 110 that would make the number Large.
constexpr Vector2 SpeedSize{300.0f, 72.0f};
// Between the throttle and the brake on a phone held upright.
constexpr Vector2 GaugeSize{400.0f, 96.0f};
// The gauge shows 100 world units either side of the station.
constexpr float GaugeFactor = GaugeSize.x / 2.0f / UITrainStop::HideBeyond;

// Under the letters of labels straight over the world, so that they read over a bright sky.
constexpr Color OverWorldShadow{0.0f, 0.0f, 0.0f, 0.75f};

// Every press takes the colours of the kit's buttons; a widget that only shows is not dimmed.
constexpr engine::SelectableColors Undimmed{Color::White(), Color::White(), Color::White(), Color::White()};

// For objects that already have a rectangle, such as those from CreateRect; there is no check for
// a missing one.
engine::RectTransform& Rect(engine::GameObject& object) { return *object.GetComponent<engine::RectTransform>(); }

// The kit's picture, there to be seen only: presses go to the widget it belongs to.
engine::Image& Decor(engine::GameObject& object, const std::shared_ptr<const engine::Sprite>& sprite, Color color) {
    engine::Image& image = UiFactory::Sliced(object, sprite, color);
    image.SetRaycastTarget(false);
    return image;
}

// Relies on the child name "Icon" that the kit gives to an icon button's picture, so it is for
// buttons made with CreateIconButton; a plain text button has no such child.
engine::Image& IconOf(engine::Button& button) { return *button.GameObject().Find("Icon")->GetComponent<engine::Image>(); }

// The throttle: a tall slider from 0 at the bottom to 1 at the top, with a lever handle.
engine::Slider& BuildThrottle(engine::GameObject& parent) {
    // Rectangles are placed by their centre, so half the size is added to the margin to keep the
    // outer edges on it.
    engine::GameObject& object = UiFactory::CreateRect(parent, "SpeedSlider", BottomLeft,
                                                       {Margin + ThrottleSize.x / 2.0f, Margin + ThrottleSize.y / 2.0f},
                                                       ThrottleSize);
    // The whole rectangle takes presses; the track is a strip along its middle.
    object.AddComponent<engine::Image>().SetColor(Color::Clear());
    constexpr float handle = 90.0f;
    engine::GameObject& track = UiFactory::CreateRect(object, "Track", Middle, {}, {});
    // Leaves a strip 44 wide and shortens it by half a lever at each end: (140 - 44) / 2 = 48 at
    // the sides and 45 at top and bottom, so the track is 44 by 470.
    const Vector2 trackInset{(ThrottleSize.x - 44.0f) / 2.0f, handle / 2.0f};
    UiFactory::StretchIn(track, trackInset, -trackInset);
    Decor(track, KitArt::Pill(), Palette::PanelInset);
    engine::GameObject& fill = UiFactory::CreateRect(track, "Fill", Middle, {}, {});
    Decor(fill, KitArt::Pill(), Palette::Go);
    engine::GameObject& area = UiFactory::CreateRect(object, "HandleArea", Middle, {}, {});
    // Inset by half a lever at top and bottom but not at the sides, so the lever keeps the full
    // width. Its centre moves from 45 to 515, the same 470 units as the track, and stands at 280
    // for a value of 0.5.
    UiFactory::StretchIn(area, {0.0f, handle / 2.0f}, {0.0f, -handle / 2.0f});
    // Only the height is set here; the rest of the lever's rectangle is left for the slider to
    // drive once it is handed over below.
    engine::GameObject& lever = UiFactory::CreateRect(area, "Handle", Middle, {}, {0.0f, handle});
    // The lever does not take presses itself: they go through to the clear image over the whole
    // rectangle, which is on the slider's own object.
    engine::Image& leverImage = Decor(lever, KitArt::Button(), Palette::Neutral);
    // Raised by 4, half the lip of the button picture, so that it lies in the middle of the
    // lever's face.
    UiFactory::CreateImage(lever, "Grip", Middle, {0.0f, 4.0f}, {ThrottleSize.x - 40.0f, 8.0f}, Palette::Inactive)
        .SetRaycastTarget(false);

    auto& slider = object.AddComponent<engine::Slider>();
    // Without this the value would run along the wrong axis of a rectangle that is 560 tall and
    // 140 wide.
    slider.SetDirection(engine::SliderDirection::BottomToTop);
    slider.SetTargetGraphic(&leverImage);
    slider.SetFillRect(&Rect(fill));
    slider.SetHandleRect(&Rect(lever));
    return slider;
}

// The progress bar with its mark template (a dot with a star for a paid stop) and the train riding on it.
UIProgressBar& BuildProgressBar(engine::GameObject& parent) {
    engine::Image& fill = UiFactory::CreateProgressBar(parent, "ProgressBar", Top, {0.0f, -250.0f}, ProgressBarSize,
                                                       Palette::Action);
    // CreateProgressBar returns the fill, so the track is reached as its parent. The view and the
    // icons go on the track, where they are measured against the whole bar and not against the
    // inset fill.
    engine::GameObject& bar = fill.GameObject().Transform().Parent()->GameObject();
    auto& view = bar.AddComponent<UIProgressBar>();
    view.progressbarFill = &fill;
    // Exactly the size of the bar and centred on it, so a position in it is also a position on the
    // bar: from -430 at the left end to 430 at the right.
    engine::GameObject& icons = UiFactory::CreateRect(bar, "Icons", Middle, {}, ProgressBarSize);
    view.iconsRoot = &icons;

    engine::Image& dot = UiFactory::CreateImage(bar, "StationMark", Middle, {}, {34.0f, 34.0f}, Palette::Neutral);
    dot.SetSprite(KitArt::Knob());
    dot.SetRaycastTarget(false);
    // The mark's component is on the dot and the star is the dot's child, so a copy of the dot
    // brings its own star along.
    auto& mark = dot.GameObject().AddComponent<UIProgressBarIcon>();
    engine::Image& star = UiFactory::CreateIcon(dot.GameObject(), "FX", UiIcon::Star, Middle, {0.0f, 42.0f}, 44.0f,
                                                Palette::Gold);
    star.SetRaycastTarget(false);
    // Hidden to begin with, so a mark shows its star only when something turns on the object held
    // in FX.
    star.GameObject().SetActive(false);
    mark.FX = &star.GameObject();

    // Starts at the left end, half the bar from its middle. It is made after Icons, so the train
    // is drawn over the marks placed there.
    view.trainIcon = &UiFactory::CreateIcon(bar, "TrainIcon", UiIcon::Train, Middle, {-ProgressBarSize.x / 2.0f, 0.0f}, 64.0f);
    view.trainIcon->SetRaycastTarget(false);
    return view;
}

// The gauge: a strip with the stop point at its origin, where the needle stands when the train is at the
// station's position along the route, and a needle that shows where the train is.
UITrainStop& BuildGauge(engine::GameObject& parent) {
    // The strip's lower edge is 40 above the margin.
    engine::Image& strip = UiFactory::CreatePanel(parent, "TrainStop", Bottom, {0.0f, Margin + GaugeSize.y / 2.0f + 40.0f},
                                                  GaugeSize, Palette::Panel);
    strip.SetRaycastTarget(false);
    engine::GameObject& gauge = strip.GameObject();
    // Narrow: for some trains the stop zone begins or ends only a unit or two from it.
    UiFactory::CreateImage(gauge, "StopPoint", Middle, {}, {12.0f, GaugeSize.y - 24.0f}, Palette::Go).SetRaycastTarget(false);
    // Its centre is 26 above the strip's upper edge, so the 44-high caption lies wholly over the
    // world and not on the panel. That is why it needs the shadow.
    UiFactory::CreateText(gauge, "Caption", "STOP", Top, {0.0f, 26.0f}, {200.0f, 44.0f}, TextSize::Small)
        .SetShadowColor(OverWorldShadow);
    // Made after the stop point so that it is drawn over it, and 16 taller than the strip, so it
    // sticks out 8 at each end and is easy to find.
    engine::Image& needle = UiFactory::CreateImage(gauge, "Needle", Middle, {}, {10.0f, GaugeSize.y + 16.0f}, Palette::Gold);
    needle.SetRaycastTarget(false);
    auto& view = gauge.AddComponent<UITrainStop>();
    view.trainGauge = &needle.GameObject();
    // Canvas units for each world unit: half the strip is 200, so with 100 world units to a side
    // the factor is 2, and a train 30 units from the station has its needle 60 from the stop
    // point.
    view.factor = GaugeFactor;
    // Built hidden; the pointer given to the screen is what brings the gauge up later.
    gauge.SetActive(false);
    return view;
}

AccelerationByTubePanelView& BuildTubePanel(engine::GameObject& parent, WorldView& screen) {
    // Centred 330 above the bottom and 190 high, it covers 235 to 425.
    engine::GameObject& panel = UiFactory::CreateRect(parent, "AccelerationByTubePanel", Bottom, {0.0f, 330.0f}, {400.0f, 190.0f});
    auto& view = panel.AddComponent<AccelerationByTubePanelView>();
    view.WorldView = &screen;
    // Used as a display: its knob shows a value, and the player presses the button below it
    // instead. The knob's centre travels 344 of the 400 units, and 0.5 falls exactly in the
    // middle, where the target mark is.
    engine::Slider& slider = UiFactory::CreateSlider(panel, "AccelerationSlider", Top, {0.0f, -30.0f}, {400.0f, 56.0f},
                                                     Palette::Diamond);
    slider.SetInteractable(false);
    // Has to follow CreateSlider, which sets the kit's button colours. With those, a slider that
    // cannot be moved would be dimmed like a disabled button.
    slider.SetColors(Undimmed);
    // The sweet spot, where a press gives the whole raise.
    UiFactory::CreateImage(slider.GameObject(), "Target", Middle, {}, {8.0f, 56.0f}, Palette::Gold).SetRaycastTarget(false);
    view.AccelerationSlider = &slider;
    engine::Button& accelerate = UiFactory::CreateIconButton(panel, "AccelerateButton", UiIcon::Forward, "BOOST!", Bottom,
                                                             {0.0f, 50.0f}, {300.0f, KitMetrics::ButtonHeight}, Palette::Diamond);
    accelerate.OnClick.Add(&view, &AccelerationByTubePanelView::AccelerateButtonDown);
    view.AccelerateButtonObject = &accelerate.GameObject();
    // Has the same place and size as the button, so the result appears where the press was made.
    // The view holds both objects and can show one in place of the other.
    engine::Text& percentage = UiFactory::CreateText(panel, "PercentageText", "", Bottom, {0.0f, 50.0f},
                                                     {300.0f, KitMetrics::ButtonHeight}, TextSize::Heading);
    percentage.SetShadowColor(OverWorldShadow);
    // The view is given the object and not the text, so it can switch the whole label on and off.
    view.PercentageTextObject = &percentage.GameObject();
    panel.SetActive(false);
    return view;
}

// Under the station and boost distances, hung from the top as they are: on a wide screen the middle of the
// screen is close enough to the top for a flash there to cover them.
ScorePanelView& BuildScorePanel(engine::GameObject& parent) {
    // Covers 423 to 543 below the top. The tube distance above it is centred at 385 and 52 high,
    // so it ends at 411 and leaves a gap of 12.
    engine::Image& panel = UiFactory::CreatePanel(parent, "ScorePanel", Top, {0.0f, -483.0f}, {340.0f, 120.0f});
    panel.SetRaycastTarget(false);
    engine::GameObject& object = panel.GameObject();
    UiFactory::CreateIcon(object, "GoldIcon", UiIcon::Gold, {0.0f, 0.5f}, {70.0f, 0.0f}, 72.0f).SetRaycastTarget(false);
    // The pieces are laid out from the left edge without overlap: the icon takes 34 to 106, the
    // plus 120 to 160 and the number 160 to 310 of the panel's 340.
    UiFactory::CreateText(object, "Plus", "+", {0.0f, 0.5f}, {140.0f, 0.0f}, {40.0f, 90.0f}, TextSize::Heading)
        .SetColor(Palette::Gold);
    auto& view = object.AddComponent<ScorePanelView>();
    view.GoldText = &UiFactory::CreateText(object, "GoldText", "0", {0.0f, 0.5f}, {235.0f, 0.0f}, {150.0f, 90.0f},
                                           TextSize::Heading, engine::TextAlignment::Left);
    view.GoldText->SetColor(Palette::Gold);
    // The box stays 150 wide whatever the reward, so a long number gets smaller and does not run
    // out of the panel.
    view.GoldText->SetShrinkToFit(true);
    object.SetActive(false);
    return view;
}

AccelerationBuffPanel& BuildBuffPanel(engine::GameObject& canvas, WorldView& screen) {
    // The title is left empty because the panel view fills it through TitleText.
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "AccelerationBuffPanel", "", {860.0f, 520.0f}, true);
    // On Root, the object that is switched on and off, so the view is active exactly when its
    // window can be seen.
    auto& view = window.Root.AddComponent<AccelerationBuffPanel>();
    view.WorldView = &screen;
    // Title is a reference inside Window, so this is the address of the label itself and stays
    // good after the local window is gone.
    view.TitleText = &window.Title;
    // The pointer is not null here because the window was asked for with a close button. Escape
    // presses that same button, so both ways out end in this handler.
    window.CloseButton->OnClick.Add(&view, &AccelerationBuffPanel::BackButtonDown);
    // One row for each card. The price and duration are only the words shown; what a press costs
    // and gives is up to the handler, so a change to an offer has to be made in both places.
    struct Offer {
        const char* Name;
        UiIcon Icon;
        const char* Price;
        const char* Duration;
        void (AccelerationBuffPanel::*Press)();
    };
    const Offer offers[] = {
        {"IncreaseSpeedBy5DiamondsButton", UiIcon::Diamond, "5", "5:00", &AccelerationBuffPanel::IncreaseSpeedBy5DiamondsButtonDown},
        {"IncreaseSpeedBy12DiamondsButton", UiIcon::Diamond, "12", "15:00", &AccelerationBuffPanel::IncreaseSpeedBy12DiamondsButtonDown},
        {"IncreaseSpeedByRewardButton", UiIcon::Advert, "FREE", "5:00", &AccelerationBuffPanel::IncreaseSpeedByRewardButtonDown},
    };
    // The count is written out, so a fourth offer needs a new limit here as well as room in the
    // window.
    for (int i = 0; i < 3; ++i) {
        // Gives -270, 0 and 270. Cards 250 wide then stand 20 apart and take 790 of the window's
        // 860, with 35 left at each side.
        const float x = (static_cast<float>(i) - 1.0f) * 270.0f;
        // The suffix keeps the card's name apart from that of the button inside it, which has the
        // plain name.
        engine::GameObject& card =
            UiFactory::CreatePanel(window.Body, std::string(offers[i].Name) + "Card", Middle, {x, 10.0f}, {250.0f, 300.0f},
                                   Palette::PanelInset)
                .GameObject();
        // The clock and its time as one piece near the card's middle, a counter's gap between them.
        UiFactory::CreateIcon(card, "Clock", UiIcon::Clock, Top, {-66.0f, -60.0f}, 48.0f);
        // Its box starts at 40 - 70 = -30 and the clock ends at -66 + 24 = -42, which makes the
        // gap 12. The text is aligned left so that "5:00" and "15:00" both begin there.
        UiFactory::CreateText(card, "Duration", offers[i].Duration, Top, {40.0f, -60.0f}, {140.0f, 60.0f}, TextSize::Large,
                              engine::TextAlignment::Left);
        UiFactory::CreateText(card, "Caption", "SPEED BOOST", Middle, {0.0f, 10.0f}, {230.0f, 50.0f}, TextSize::Small)
            .SetColor(Palette::TextMuted);
        // The last offer costs no diamonds and is set apart by the go colour, which is chosen by
        // its place in the list: reordering the offers moves the colour to another one.
        UiFactory::CreateIconButton(card, offers[i].Name, offers[i].Icon, offers[i].Price, Bottom, {0.0f, 70.0f},
                                    {210.0f, KitMetrics::ButtonHeight}, i == 2 ? Palette::Go : Palette::Action)
            .OnClick.Add(&view, offers[i].Press);
    }
    // Hidden only after all its parts are made and wired; the screen opens it later through the
    // returned view.
    window.Root.SetActive(false);
    return view;
}

PauseWindowView& BuildPauseWindow(engine::GameObject& canvas, WorldView& screen) {
    // Made without a close button, so CloseButton is null and Escape does not act on this window
    // through the kit; the buttons below are its ways out.
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "PauseWindow", "PAUSED", {820.0f, 600.0f}, false);
    auto& view = window.Root.AddComponent<PauseWindowView>();
    view.WorldView = &screen;
    engine::GameObject& body = window.Body;
    UiFactory::CreateIconButton(body, "ContinueButton", UiIcon::Play, "CONTINUE", Top, {0.0f, -100.0f},
                                {560.0f, 120.0f}, Palette::Go)
        .OnClick.Add(&view, &PauseWindowView::ContinueButtonDown);
    // The empty label makes it an icon alone, in the button's middle. The two setting buttons are
    // 150 wide at -95 and 95, which leaves 40 between them.
    engine::Button& music = UiFactory::CreateIconButton(body, "MusicSettingButton", UiIcon::Music, "", Middle,
                                                        {-95.0f, -10.0f}, {150.0f, 110.0f}, Palette::Neutral);
    music.OnClick.Add(&view, &PauseWindowView::MusicSettingButtonDown);
    engine::Button& sfx = UiFactory::CreateIconButton(body, "SFXSettingButton", UiIcon::Sound, "", Middle, {95.0f, -10.0f},
                                                      {150.0f, 110.0f}, Palette::Neutral);
    sfx.OnClick.Add(&view, &PauseWindowView::SFXSettingButtonDown);
    // The view gets the icon's image, not the button's body, so swapping between the on and off
    // sprites leaves the button's own look as it is.
    view.MusicSettingButtonImage = &IconOf(music);
    view.SFXSettingButtonImage = &IconOf(sfx);
    // Both states of each setting are handed over now, so the view can switch pictures without
    // knowing the kit. The buttons start with the on pictures.
    view.MusicOnSprite = KitArt::IconSprite(UiIcon::Music);
    view.MusicOffSprite = KitArt::IconSprite(UiIcon::MusicOff);
    view.SFXOnSprite = KitArt::IconSprite(UiIcon::Sound);
    view.SFXOffSprite = KitArt::IconSprite(UiIcon::SoundOff);
    // This one and the menu button are 270 wide at -145 and 145, so they stand 20 apart about the
    // middle; the end windows use the same pair of places.
    UiFactory::CreateIconButton(body, "RestartButton", UiIcon::Restart, "RESTART", Bottom, {-145.0f, 80.0f},
                                {270.0f, KitMetrics::ButtonHeight}, Palette::Action)
        .OnClick.Add(&view, &PauseWindowView::RestartButtonDown);
    UiFactory::CreateIconButton(body, "MenuButton", UiIcon::Home, "MENU", Bottom, {145.0f, 80.0f},
                                {270.0f, KitMetrics::ButtonHeight}, Palette::Danger)
        .OnClick.Add(&view, &PauseWindowView::MenuButtonDown);
    window.Root.SetActive(false);
    return view;
}

// Here y is the row's centre measured from the top of the panel, so it is negative; a row is 90
// high.
RouteEndRewardItem& BuildRewardRow(engine::GameObject& panel, const std::string& name, const std::string& caption, float y) {
    engine::GameObject& row =
        UiFactory::CreatePanel(panel, name, Top, {0.0f, y}, {760.0f, 90.0f}, Palette::PanelInset).GameObject();
    auto& item = row.AddComponent<RouteEndRewardItem>();
    // The columns are placed from the left edge: caption 30 to 270, coin 292 to 348, gold 355 to
    // 505, diamonds 515 to 665. The check is hung from the right edge and takes 687 to 743 of the
    // 760.
    item.taskText = &UiFactory::CreateText(row, "TaskText", caption, {0.0f, 0.5f}, {150.0f, 0.0f}, {240.0f, 70.0f},
                                           TextSize::Body, engine::TextAlignment::Left);
    UiFactory::CreateIcon(row, "GoldIcon", UiIcon::Gold, {0.0f, 0.5f}, {320.0f, 0.0f}, 56.0f);
    item.goldText = &UiFactory::CreateText(row, "GoldText", "0", {0.0f, 0.5f}, {430.0f, 0.0f}, {150.0f, 70.0f},
                                           TextSize::Large, engine::TextAlignment::Left);
    item.goldText->SetShrinkToFit(true);
    // Groups the diamond icon and its number under one object, so a row without diamonds can hide
    // both at once through diamondsPanel.
    engine::GameObject& diamonds = UiFactory::CreateRect(row, "DiamondsPanel", {0.0f, 0.5f}, {590.0f, 0.0f}, {150.0f, 70.0f});
    UiFactory::CreateIcon(diamonds, "DiamondIcon", UiIcon::Diamond, {0.0f, 0.5f}, {25.0f, 0.0f}, 48.0f);
    item.diamondsText = &UiFactory::CreateText(diamonds, "DiamondsText", "0", {0.0f, 0.5f}, {95.0f, 0.0f}, {90.0f, 70.0f},
                                               TextSize::Large, engine::TextAlignment::Left);
    item.diamondsText->SetShrinkToFit(true);
    item.diamondsPanel = &diamonds;
    // Kept as an object and not as an image, so the mark can be switched on and off as a whole.
    item.check = &UiFactory::CreateIcon(row, "Check", UiIcon::Check, {1.0f, 0.5f}, {-45.0f, 0.0f}, 56.0f, Palette::Go)
                      .GameObject();
    return item;
}

RouteCompleteWindowView& BuildRouteCompleteWindow(engine::GameObject& canvas, WorldView& screen) {
    const UiFactory::Window window =
        UiFactory::CreateWindow(canvas, "RouteCompleteWindow", "ROUTE COMPLETE", {860.0f, 720.0f}, false);
    auto& view = window.Root.AddComponent<RouteCompleteWindowView>();
    view.WorldView = &screen;
    engine::GameObject& body = window.Body;
    // The height is that of the three rows and the gaps between them: 3 * 90 + 2 * 20 = 310.
    engine::GameObject& rewards = UiFactory::CreateRect(body, "RewardPanel", Top, {0.0f, -170.0f}, {760.0f, 310.0f});
    view.rewardPanel = &rewards;
    // The centres are 110 apart, so the rows cover 0 to 90, 110 to 200 and 220 to 310 of the
    // panel. The returned items are not kept, and the view gets just the panel: check how it finds
    // the rows before changing their names or order.
    BuildRewardRow(rewards, "StationReward", "STATIONS", -45.0f);
    BuildRewardRow(rewards, "TaskReward", "TASK", -155.0f);
    BuildRewardRow(rewards, "TotalReward", "TOTAL", -265.0f);

    // Covers 145 to 255 above the window's bottom, clear of the two buttons centred at 70 beneath
    // it.
    engine::Button& advert = UiFactory::CreateIconButton(body, "ShowAdsButton", UiIcon::Advert, "TRIPLE IT", Bottom,
                                                         {0.0f, 200.0f}, {560.0f, 110.0f}, Palette::Go);
    advert.OnClick.Add(&view, &RouteCompleteWindowView::ShowAdsButtonDown);
    view.ShowAdsButtonObject = &advert.GameObject();
    engine::Button& again = UiFactory::CreateIconButton(body, "AgainButton", UiIcon::Restart, "AGAIN", Bottom,
                                                        {-145.0f, 70.0f}, {270.0f, KitMetrics::ButtonHeight}, Palette::Action);
    // The handler belongs to the base class shared with the fail window, so the view is cast to
    // that base to match the member pointer.
    again.OnClick.Add(static_cast<RouteEndWindowView*>(&view), &RouteEndWindowView::AgainButtonDown);
    // The button objects are handed over along with their handlers so that the view can show and
    // hide each one by itself.
    view.AgainButtonObject = &again.GameObject();
    engine::Button& menu = UiFactory::CreateIconButton(body, "MenuButton", UiIcon::Home, "MENU", Bottom, {145.0f, 70.0f},
                                                       {270.0f, KitMetrics::ButtonHeight}, Palette::Neutral);
    menu.OnClick.Add(static_cast<RouteEndWindowView*>(&view), &RouteEndWindowView::MenuButtonDown);
    view.MenuButtonObject = &menu.GameObject();
    // Window does not give out its frame, but Body is the frame's direct child, so the parent of
    // Body is the frame.
    view.FrameObject = &body.Transform().Parent()->GameObject();
    // Found by the name CreateModal gives it, so renaming the shadow there means changing this
    // too. The shadow is a sibling of the frame, and hiding the frame alone would leave it on the
    // screen.
    view.ShadowObject = window.Root.Find("Shadow");
    window.Root.SetActive(false);
    return view;
}

// Uses the same base handlers as the complete window for starting again and leaving, but has no
// rewards and no advert to wire.
RouteFailWindowView& BuildRouteFailWindow(engine::GameObject& canvas, WorldView& screen) {
    const UiFactory::Window window = UiFactory::CreateWindow(canvas, "RouteFailWindow", "ROUTE FAILED", {820.0f, 440.0f}, false);
    auto& view = window.Root.AddComponent<RouteFailWindowView>();
    view.WorldView = &screen;
    // The sentence is fixed and the box is 740 of the window's 820, so shrinking is what keeps it
    // on the panel if the font runs wide.
    UiFactory::CreateText(window.Body, "Sentence", "THE TRAIN RAN OUT OF TRACK.", Top, {0.0f, -80.0f}, {740.0f, 70.0f},
                          TextSize::Body)
        .SetShrinkToFit(true);
    UiFactory::CreateIconButton(window.Body, "AgainButton", UiIcon::Restart, "AGAIN", Bottom, {-145.0f, 80.0f},
                                {270.0f, KitMetrics::ButtonHeight}, Palette::Action)
        .OnClick.Add(static_cast<RouteEndWindowView*>(&view), &RouteEndWindowView::AgainButtonDown);
    UiFactory::CreateIconButton(window.Body, "MenuButton", UiIcon::Home, "MENU", Bottom, {145.0f, 80.0f},
                                {270.0f, KitMetrics::ButtonHeight}, Palette::Neutral)
        .OnClick.Add(static_cast<RouteEndWindowView*>(&view), &RouteEndWindowView::MenuButtonDown);
    window.Root.SetActive(false);
    return view;
}

// The controls and displays that stay on screen while driving, kept clear of notches.
void BuildHud(engine::GameObject& hud, WorldView& screen) {
    // Hung from the top left corner, so the vertical offset is negative: one margin and half the
    // button down.
    UiFactory::CreateIconButton(hud, "PauseButton", UiIcon::Pause, "", TopLeft,
                                {Margin + PauseSize / 2.0f, -Margin - PauseSize / 2.0f}, {PauseSize, PauseSize},
                                Palette::Neutral)
        .OnClick.Add(&screen, &WorldView::PauseScreenShow);
    // Kept in a variable because the timer below is lined up with it. It starts one gap to the
    // right of the pause button, and both are 110 high, so their tops and bottoms agree.
    const Vector2 buffAt{Margin + PauseSize + KitMetrics::Gap + BuffButtonSize.x / 2.0f, -Margin - BuffButtonSize.y / 2.0f};
    engine::Button& buff = UiFactory::CreateIconButton(hud, "AccelerationBuffButton", UiIcon::Star, "SPEED", TopLeft, buffAt,
                                                       BuffButtonSize, Palette::Gold);
    buff.OnClick.Add(&screen, &WorldView::AccelerationBuffButtonDown);
    // Beside the counters on a phone held upright there is no room to spare.
    buff.GameObject().Find("Label")->GetComponent<engine::Text>()->SetShrinkToFit(true);
    // Centred 95 under the button: the button ends 55 below its centre and the timer starts 63
    // below it, so 8 units stay between them.
    const UiFactory::IconLabel timer = UiFactory::CreateIconLabel(hud, "AccelerationBuffTimer", UiIcon::Clock, "0:00",
                                                                  TopLeft, {buffAt.x, buffAt.y - 95.0f}, {200.0f, 64.0f});
    // The counter returns its icon and label, not the strip, so the strip is taken as the label's
    // parent. Hiding the label alone would leave the dark strip and the clock on the screen.
    screen.AccelerationBuffTimerObject = &timer.Label.GameObject().Transform().Parent()->GameObject();
    screen.AccelerationBuffTimerObject->SetActive(false);
    screen.ResourcesPanelView = &SharedPanels::BuildResourcesPanel(hud);

    screen.ProgressBar = &BuildProgressBar(hud);
    // The lines under the bar are stacked without touching: the bar ends 268 below the top, this
    // text covers 288 to 352 and the tube distance 359 to 411.
    screen.DistanceToNextStationText = &UiFactory::CreateText(hud, "DistanceToNextStationText", "", Top, {0.0f, -320.0f},
                                                              {860.0f, 64.0f}, TextSize::Large);
    screen.DistanceToNextStationText->SetShadowColor(OverWorldShadow);
    // Switches off the text component and leaves its object active, so it has to be enabled again
    // in the same way and not with SetActive.
    screen.DistanceToNextStationText->SetEnabled(false);
    screen.DistanceToAccelerationTubeText = &UiFactory::CreateText(hud, "DistanceToAccelerationTubeText", "", Top,
                                                                   {0.0f, -385.0f}, {860.0f, 52.0f}, TextSize::Body);
    screen.DistanceToAccelerationTubeText->SetColor(Palette::Diamond);
    screen.DistanceToAccelerationTubeText->SetShadowColor(OverWorldShadow);
    screen.DistanceToAccelerationTubeText->SetEnabled(false);

    engine::Slider& throttle = BuildThrottle(hud);
    // The new value is dropped because SpeedChange takes no argument. The slider is stored in the
    // screen on the next line, before the player can move it.
    throttle.OnValueChanged.Add(&screen, [&screen](float) { screen.SpeedChange(); });
    screen.SpeedSlider = &throttle;
    // The train's speed over the throttle, on a strip that keeps it readable over a bright sky.
    const UiFactory::IconLabel speed = UiFactory::CreateIconLabel(
        hud, "Speed", UiIcon::Train, "", BottomLeft, {Margin + SpeedSize.x / 2.0f, Margin + ThrottleSize.y + 20.0f + SpeedSize.y / 2.0f},
        SpeedSize);
    // Goes on the label's own object, not on the strip, so that it sits beside the Text it has to
    // fill.
    speed.Label.GameObject().AddComponent<Speed_text>();

    engine::Button& brake = UiFactory::CreateIconButton(hud, "BrakeButton", UiIcon::Brake, "", BottomRight,
                                                        {-Margin - BrakeSize / 2.0f, Margin + BrakeSize / 2.0f},
                                                        {BrakeSize, BrakeSize}, Palette::Danger);
    // The brake works for as long as it is held, so it listens to press and release instead of a
    // click. Both are needed: without the second the brake would stay on after the finger is
    // lifted.
    brake.OnPointerDown.Add(&screen, &WorldView::Brake);
    brake.OnPointerUp.Add(&screen, &WorldView::BrakeOff);
    // Lies inside the button near its lower edge, as a child of it, and is 20 narrower on each
    // side.
    UiFactory::CreateText(brake.GameObject(), "Caption", "BRAKE", Bottom, {0.0f, 36.0f}, {BrakeSize - 40.0f, 44.0f},
                          TextSize::Small);
    // Stacked over the brake with 24 units between them and the same margin from the right edge,
    // within reach of the same thumb.
    UiFactory::CreateIconButton(hud, "CameraButton", UiIcon::Camera, "", BottomRight,
                                {-Margin - CameraSize / 2.0f, Margin + BrakeSize + 24.0f + CameraSize / 2.0f},
                                {CameraSize, CameraSize}, Palette::Neutral)
        .OnClick.Add(&screen, &WorldView::ChangeCamera);

    // These three share the middle column and start hidden, so the screen shows each when it is
    // needed.
    screen.TrainStop = &BuildGauge(hud);
    screen.AccelerationByTubePanelView = &BuildTubePanel(hud, screen);
    screen.ScorePanelView = &BuildScorePanel(hud);
}

}  // namespace

WorldView& BuildWorldScreen(engine::Scene& scene, const GameContent& content) {
    engine::Canvas& canvas = UiFactory::CreateCanvas(scene, "WorldScreen");
    engine::GameObject& root = canvas.GameObject();
    // Made before everything else because the builders below take the screen by reference, both to
    // hook presses to it and to give it to their views.
    auto& screen = root.AddComponent<WorldView>();

    engine::GameObject& hud = UiFactory::CreateRect(root, "SafeArea", Middle, {}, {});
    Rect(hud).Stretch();
    // Put on the object that holds the controls and not on the canvas root, so the windows, which
    // are children of the root, still shade the whole screen behind a notch.
    hud.AddComponent<engine::SafeAreaFitter>();
    BuildHud(hud, screen);

    // The windows, each over what was built before it; the advert overlay over everything.
    screen.PauseWindowView = &BuildPauseWindow(root, screen);
    screen.AccelerationBuffPanel = &BuildBuffPanel(root, screen);
    screen.RouteFailWindowView = &BuildRouteFailWindow(root, screen);
    screen.RouteCompleteWindowView = &BuildRouteCompleteWindow(root, screen);
    // Has to come before the shop, which is given a reference to this window.
    screen.NoEnoughResourcesWindowView = &SharedPanels::BuildNoEnoughWindow(root);
    ShopPanels::BuildShopWindow(root, content.Configs.GeneralSettings, *screen.NoEnoughResourcesWindowView, nullptr);
    // Made last so that it is drawn over every window, the shop included.
    screen.AdsView = &SharedPanels::BuildAdsOverlay(root);
    // The complete window was built before the overlay, so its pointer can be set only now. Its
    // advert button relies on the same overlay the screen uses.
    screen.RouteCompleteWindowView->AdsView = screen.AdsView;
    return screen;
}

}  // namespace GameScenes
