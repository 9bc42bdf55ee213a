// Widgets in a running headless engine: drawing order, pointer routing, slider, toggle, safe area.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

namespace {

using namespace engine;

// Records, every frame, whether the world may use the pointer.
class WorldPointerProbe final : public Behaviour {
public:
    std::vector<bool> consumed;

protected:
    void Update() override { consumed.push_back(Input().PointerConsumed()); }
};

class Widgets : public testing::Test {
protected:
    HeadlessPlatform platform{{1280.0f, 720.0f}};
    Engine engine{platform, EngineSettings{1.0 / 60.0}};
    UiSystem ui{engine};
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    WorldPointerProbe* probe = nullptr;

    void SetUp() override {
        engine.Scenes().Register("Ui", [](Scene&) {});
        engine.Scenes().LoadScene("Ui");
        scene = &engine.Scenes().ActiveScene();
        GameObject& root = scene->CreateGameObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        canvas->Scaling.Mode = CanvasScaleMode::ConstantPixelSize;  // canvas units are pixels
        probe = &scene->CreateGameObject("World").AddComponent<WorldPointerProbe>();
    }

    // An object under parent (the canvas when none) covering [min, max] of the canvas in pixels.
    GameObject& Box(const std::string& name, Vector2 min, Vector2 max, GameObject* parent = nullptr) {
        GameObject& o = scene->CreateGameObject(name, &(parent ? *parent : canvas->GameObject()).Transform());
        auto& rect = o.AddComponent<RectTransform>();
        rect.AnchorMin = rect.AnchorMax = {0.0f, 0.0f};
        rect.Pivot = {0.0f, 0.0f};
        const Vector2 origin = parent ? parent->GetComponent<RectTransform>()->ScreenRect().Min : Vector2{};
        rect.AnchoredPosition = min - origin;
        rect.SizeDelta = max - min;
        return o;
    }

    Button& MakeButton(const std::string& name, Vector2 min, Vector2 max, std::vector<std::string>& clicks,
                       GameObject* parent = nullptr) {
        GameObject& o = Box(name, min, max, parent);
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        b.OnClick.Add(&b, [&clicks, name] { clicks.push_back(name); });
        return b;
    }

    void Mouse(InputEventType type, Vector2 p) {
        InputEvent e;
        e.Type = type;
        e.Position = p;
        platform.Queue(e);
    }
    void Click(Vector2 p) {
        Mouse(InputEventType::MouseButtonDown, p);
        engine.Tick();
        Mouse(InputEventType::MouseButtonUp, p);
        engine.Tick();
    }
    void Touch(InputEventType type, int id, Vector2 p) {
        InputEvent e;
        e.Type = type;
        e.TouchId = id;
        e.Position = p;
        platform.Queue(e);
        engine.Tick();
    }
    std::vector<UiDrawCommand> Drawn() {
        engine.Tick();
        return engine.LastFrame().Ui;
    }
};

TEST_F(Widgets, DrawsParentsBeforeChildrenAndSkipsInactiveAndDisabled) {
    GameObject& panel = Box("Panel", {100, 100}, {500, 400});
    panel.AddComponent<Image>().SetColor(Color(0.1f, 0.1f, 0.1f));
    GameObject& first = Box("First", {120, 120}, {200, 200}, &panel);
    first.AddComponent<Image>().SetColor(Color(1, 0, 0));
    GameObject& hidden = Box("Hidden", {120, 120}, {200, 200}, &panel);
    hidden.AddComponent<Image>().SetColor(Color(0, 0, 1));
    hidden.SetActive(false);
    GameObject& off = Box("Off", {120, 120}, {200, 200}, &panel);
    off.AddComponent<Image>().SetEnabled(false);
    GameObject& last = Box("Last", {150, 150}, {300, 300}, &panel);
    last.AddComponent<Image>().SetColor(Color(0, 1, 0));

    const auto ui = Drawn();
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_EQ(ui[0].Quad.Tint, Color(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(ui[1].Quad.Tint, Color(1, 0, 0));
    EXPECT_EQ(ui[2].Quad.Tint, Color(0, 1, 0));
    EXPECT_FLOAT_EQ(ui[2].Quad.Min.x, 150.0f);
    EXPECT_FLOAT_EQ(ui[2].Quad.Max.y, 300.0f);

    canvas->GameObject().SetActive(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, CanvasScalesFromItsReferenceResolution) {
    canvas->Scaling = {CanvasScaleMode::ScaleWithScreenSize, {1920.0f, 1080.0f}, 0.0f};
    GameObject& corner = scene->CreateGameObject("Corner", &canvas->GameObject().Transform());
    auto& rect = corner.AddComponent<RectTransform>();
    rect.Pivot = {1, 1};
    rect.Place({1, 1}, {-30, -30}, {300, 150});  // top-right corner, 30 units in
    corner.AddComponent<Image>();
    GameObject& label = scene->CreateGameObject("Label", &corner.Transform());
    label.AddComponent<RectTransform>().Stretch();
    Text& text = label.AddComponent<Text>();
    text.SetText("SPEED");
    text.SetFont(std::shared_ptr<const Font>(Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf")));
    text.SetFontSize(36.0f);

    const UiRect r = rect.ScreenRect();  // 1280 / 1920: two thirds of a pixel per unit
    EXPECT_FLOAT_EQ(r.Max.x, 1280.0f - 20.0f);
    EXPECT_FLOAT_EQ(r.Min.x, 1280.0f - 20.0f - 200.0f);
    EXPECT_FLOAT_EQ(r.Max.y, 720.0f - 20.0f);
    EXPECT_FLOAT_EQ(rect.Size().x, 300.0f);
    const auto ui = Drawn();
    ASSERT_EQ(ui.size(), 2u);
    ASSERT_EQ(ui[1].Type, UiDrawCommand::Kind::Text);
    EXPECT_FLOAT_EQ(ui[1].Label.PixelSize, 24.0f);
    EXPECT_FLOAT_EQ(ui[1].Label.Min.x, r.Min.x);
}

TEST_F(Widgets, ClickReachesOnlyTheTopmostWidget) {
    std::vector<std::string> clicks;
    MakeButton("Under", {100, 100}, {300, 300}, clicks);
    Button& over = MakeButton("Over", {200, 200}, {400, 400}, clicks);
    // A label inside the top button lets its press through to the button.
    GameObject& label = Box("Label", {220, 220}, {380, 380}, &over.GameObject());
    label.AddComponent<Text>().SetRaycastTarget(true);

    struct Case {
        Vector2 at;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{150, 150}, {"Under"}},
        {{250, 250}, {"Over"}},  // the overlap: the later sibling is on top
        {{350, 350}, {"Over"}},  // on the label
        {{600, 600}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        clicks.clear();
        Click(c.at);
        EXPECT_EQ(clicks, c.expected);
    }
}

TEST_F(Widgets, HigherSortOrderCanvasTakesThePointerFirst) {
    std::vector<std::string> clicks;
    GameObject& popupRoot = scene->CreateGameObject("Popup");
    Canvas& popup = popupRoot.AddComponent<Canvas>();
    popup.Scaling.Mode = CanvasScaleMode::ConstantPixelSize;
    popup.SortOrder = 5;
    canvas->SortOrder = 0;
    MakeButton("Popup button", {100, 100}, {300, 300}, clicks, nullptr).GameObject().Transform().SetParent(&popupRoot.Transform());
    MakeButton("Base button", {100, 100}, {300, 300}, clicks);
    Click({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"Popup button"});
    popup.SortOrder = -1;
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"Popup button", "Base button"}));
}

TEST_F(Widgets, HiddenPanelReceivesNothingAndLetsThePressThrough) {
    std::vector<std::string> clicks;
    MakeButton("Behind", {100, 100}, {300, 300}, clicks);
    GameObject& panel = Box("Panel", {0, 0}, {1280, 720});
    panel.AddComponent<Image>();
    MakeButton("OnPanel", {100, 100}, {300, 300}, clicks, &panel);

    Click({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"OnPanel"});
    panel.SetActive(false);
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnPanel", "Behind"}));
    Click({900, 600});  // where only the hidden panel was: the world gets it
    EXPECT_EQ(probe->consumed.back(), false);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Widgets, PressOnAWidgetIsConsumedForTheWorld) {
    std::vector<std::string> clicks;
    Button& button = MakeButton("Button", {100, 100}, {300, 300}, clicks);
    GameObject& backdrop = Box("Backdrop", {500, 100}, {700, 300});
    backdrop.AddComponent<Image>();
    GameObject& label = Box("Label", {800, 100}, {1000, 300});
    label.AddComponent<Text>().SetText("over the world");

    struct Case {
        const char* name;
        Vector2 at;
        bool interactable;
        bool consumed;
    };
    const Case cases[] = {
        {"button", {150, 150}, true, true},
        {"button that is not interactable still covers the world", {150, 150}, false, true},
        {"plain image", {550, 150}, true, true},
        {"label that is no raycast target", {850, 150}, true, false},
        {"empty screen", {1100, 600}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button.SetInteractable(c.interactable);
        probe->consumed.clear();
        Mouse(InputEventType::MouseButtonDown, c.at);
        engine.Tick();
        EXPECT_EQ(ui.IsPointerOverUi(c.at), c.consumed);
        Mouse(InputEventType::MouseButtonUp, c.at);
        engine.Tick();
        engine.Tick();
        EXPECT_EQ(probe->consumed, (std::vector<bool>{c.consumed, c.consumed, false}));
    }
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(Widgets, ReleaseAwayFromTheButtonOrAfterItWasDisabledDoesNotClick) {
    std::vector<std::string> clicks;
    std::vector<std::string> downs;
    Button& button = MakeButton("Brake", {100, 100}, {300, 300}, clicks);
    button.OnPointerDown.Add(&downs, [&] { downs.push_back("down"); });
    button.OnPointerUp.Add(&downs, [&] { downs.push_back("up"); });

    Mouse(InputEventType::MouseButtonDown, {150, 150});
    engine.Tick();
    EXPECT_TRUE(button.IsPressed());
    Mouse(InputEventType::MouseMove, {700, 150});
    engine.Tick();
    Mouse(InputEventType::MouseButtonUp, {700, 150});
    engine.Tick();
    EXPECT_EQ(downs, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(clicks.empty());

    Mouse(InputEventType::MouseButtonDown, {150, 150});
    engine.Tick();
    button.GameObject().SetActive(false);
    button.GameObject().SetActive(true);
    Mouse(InputEventType::MouseButtonUp, {150, 150});
    engine.Tick();
    EXPECT_EQ(downs, (std::vector<std::string>{"down", "up", "down"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Widgets, ButtonTintsItsImageWhilePressedAndWhileNotInteractable) {
    GameObject& o = Box("Start", {100, 100}, {300, 200});
    Button& button = o.AddComponent<Button>();  // before its image: it still finds it
    Image& image = o.AddComponent<Image>();
    const Color green(0.2f, 0.8f, 0.2f);
    image.SetColor(green);
    engine.Tick();
    EXPECT_EQ(image.DrawColor(), green);

    Mouse(InputEventType::MouseButtonDown, {150, 150});
    engine.Tick();
    const Color pressed = button.Colors().Pressed;
    EXPECT_EQ(image.DrawColor(), Color(green.r * pressed.r, green.g * pressed.g, green.b * pressed.b, 1.0f));
    Mouse(InputEventType::MouseButtonUp, {150, 150});
    engine.Tick();
    EXPECT_EQ(image.DrawColor(), green);

    button.SetInteractable(false);
    const Color disabled = button.Colors().Disabled;
    EXPECT_EQ(Drawn()[0].Quad.Tint, Color(green.r * disabled.r, green.g * disabled.g, green.b * disabled.b, disabled.a));
    button.SetInteractable(true);
    EXPECT_EQ(Drawn()[0].Quad.Tint, green);
}

TEST_F(Widgets, SliderDragChangesTheValueWithinItsRangeAndReportsDownAndUp) {
    GameObject& track = Box("Slider", {200, 100}, {600, 140});  // 400 wide
    track.AddComponent<Image>();
    Slider& slider = track.AddComponent<Slider>();
    GameObject& fillArea = Box("Fill Area", {200, 100}, {600, 140}, &track);
    GameObject& fill = scene->CreateGameObject("Fill", &fillArea.Transform());
    auto& fillRect = fill.AddComponent<RectTransform>();
    fillRect.SizeDelta = {0, 0};
    fill.AddComponent<Image>();
    slider.SetFillRect(&fillRect);
    slider.SetRange(10.0f, 30.0f);

    std::vector<float> changes;
    std::vector<std::string> events;
    slider.OnValueChanged.Add(&changes, [&](float v) { changes.push_back(v); });
    slider.OnPointerDown.Add(&events, [&] { events.push_back("down"); });
    slider.OnPointerUp.Add(&events, [&] { events.push_back("up"); });
    ASSERT_EQ(slider.Value(), 10.0f);

    Touch(InputEventType::TouchDown, 7, {300, 120});  // a quarter along
    EXPECT_FLOAT_EQ(slider.Value(), 15.0f);
    Touch(InputEventType::TouchMove, 7, {500, 300});  // off the track: the position along it counts
    EXPECT_FLOAT_EQ(slider.Value(), 25.0f);
    Touch(InputEventType::TouchMove, 7, {2000, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 30.0f);
    Touch(InputEventType::TouchMove, 7, {-50, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    Touch(InputEventType::TouchUp, 7, {-50, 120});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    EXPECT_EQ(changes, (std::vector<float>{15.0f, 25.0f, 30.0f, 10.0f}));

    slider.SetValue(20.0f);
    const auto ui = Drawn();
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_FLOAT_EQ(ui[1].Quad.Max.x, 400.0f);  // the fill ends half way

    // A slider that is not interactable keeps its value.
    slider.SetInteractable(false);
    Touch(InputEventType::TouchDown, 8, {550, 120});
    Touch(InputEventType::TouchUp, 8, {550, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 20.0f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(Widgets, SliderValueIsHeldToItsRange) {
    Slider& slider = Box("Slider", {0, 0}, {100, 10}).AddComponent<Slider>();
    std::vector<float> changes;
    slider.OnValueChanged.Add(&changes, [&](float v) { changes.push_back(v); });
    struct Case {
        float set;
        bool whole;
        float expected;
    };
    const Case cases[] = {{0.5f, false, 0.5f}, {1.5f, false, 1.0f}, {-2.0f, false, 0.0f}, {0.6f, true, 1.0f}, {0.4f, true, 0.0f}};
    for (const Case& c : cases) {
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set;
    }
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 1.0f, 0.0f, 1.0f, 0.0f}));
    slider.SetValueWithoutNotify(0.3f);
    slider.SetValue(0.3f);  // no change: no report
    EXPECT_EQ(changes.size(), 5u);
}

TEST_F(Widgets, ToggleFlipsOnClickAndShowsItsCheckmark) {
    GameObject& box = Box("Toggle", {100, 100}, {140, 140});
    box.AddComponent<Image>();
    Toggle& toggle = box.AddComponent<Toggle>();
    GameObject& check = Box("Check", {105, 105}, {135, 135}, &box);
    Image& mark = check.AddComponent<Image>();
    toggle.SetCheckmark(&mark);
    std::vector<bool> changes;
    toggle.OnValueChanged.Add(&changes, [&](bool on) { changes.push_back(on); });

    EXPECT_FALSE(mark.Enabled());
    Click({120, 120});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    Click({120, 120});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle.SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 2u);
    EXPECT_TRUE(mark.Enabled());
}

TEST_F(Widgets, MaskClipsDrawingAndPointers) {
    std::vector<std::string> clicks;
    GameObject& view = Box("View", {100, 100}, {300, 300});
    view.AddComponent<RectMask>();
    MakeButton("Row", {100, 250}, {300, 400}, clicks, &view);
    const auto ui = Drawn();
    ASSERT_EQ(ui.size(), 1u);
    ASSERT_TRUE(ui[0].Quad.Clip.has_value());
    EXPECT_FLOAT_EQ(ui[0].Quad.Clip->second.y, 300.0f);
    Click({200, 350});  // the part of the row outside the view
    EXPECT_TRUE(clicks.empty());
    Click({200, 280});
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
}

TEST_F(Widgets, SafeAreaFitterFollowsTheSafeAreaOnlyWhenItChanges) {
    GameObject& panel = Box("Panel", {0, 0}, {1280, 720});
    auto& rect = *panel.GetComponent<RectTransform>();
    rect.SizeDelta = {0, 0};
    rect.AnchoredPosition = {0, 0};
    platform.SetSafeArea({{64, 0}, {1216, 700}});
    SafeAreaFitter& fitter = panel.AddComponent<SafeAreaFitter>();
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(fitter.Applications(), 1);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Min.x, 64.0f);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Max.y, 700.0f);

    platform.SetSafeArea({{0, 40}, {1280, 720}});  // the phone turned round
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(fitter.Applications(), 2);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Min.y, 40.0f);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Min.x, 0.0f);
}

TEST_F(Widgets, InstantiatedSliderDrivesItsOwnFill) {
    GameObject& track = Box("Slider", {0, 0}, {200, 20});
    Slider& slider = track.AddComponent<Slider>();
    GameObject& fill = scene->CreateGameObject("Fill", &track.Transform());
    auto& fillRect = fill.AddComponent<RectTransform>();
    slider.SetFillRect(&fillRect);

    GameObject& copy = engine.Scenes().Instantiate(track, &canvas->GameObject().Transform());
    Slider* copied = copy.GetComponent<Slider>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->FillRect(), &fillRect);
    EXPECT_EQ(copied->FillRect(), copy.Transform().GetChild(0).GameObject().GetComponent<RectTransform>());
    copied->SetValue(0.75f);
    EXPECT_FLOAT_EQ(copied->FillRect()->AnchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(fillRect.AnchorMax.x, 0.0f);
}

}  // namespace
