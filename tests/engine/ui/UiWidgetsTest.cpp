// Widgets in a running headless engine: drawing order, pointer routing, slider, toggle, safe area.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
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
    // One entry a frame, the newest last; a test clears it to start counting from a frame of its
    // own choosing.
    std::vector<bool> consumed;

protected:
    void Update() override { consumed.push_back(Input().PointerConsumed()); }
};

// Runs an engine without a window: tests queue input on the platform, and each Tick carries it
// through the UI and the scene. The first three members depend on one another in the order they
// are declared, engine on platform and ui on engine, and are destroyed in reverse. The raw
// pointers refer to objects that belong to the engine's scene and are filled in by SetUp.
class Widgets : public testing::Test {
protected:
    HeadlessPlatform platform{{1280.0f, 720.0f}};
    Engine engine{platform, EngineSettings{1.0 / 60.0}};
    UiSystem ui{engine};
    Scene* scene = nullptr;
    Canvas* canvas = nullptr;
    WorldPointerProbe* probe = nullptr;

    void SetUp() override {
        // The builder is empty, so what a test sees in the scene is what the fixture and the test
        // put there.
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
        // With both anchors and the pivot at the bottom-left corner, AnchoredPosition is simply
        // the box's lower corner and SizeDelta its size.
        rect.AnchorMin = rect.AnchorMax = {0.0f, 0.0f};
        rect.Pivot = {0.0f, 0.0f};
        // Positions count from the parent's corner: a box at (120, 120) in a panel at (100, 100)
        // gets (20, 20). A parent passed in must already have a RectTransform, as it is read
        // without a check.
        const Vector2 origin = parent ? parent->GetComponent<RectTransform>()->ScreenRect().Min : Vector2{};
        rect.AnchoredPosition = min - origin;
        rect.SizeDelta = max - min;
        return o;
    }

    // The listener keeps clicks by reference, so the vector has to outlive the clicks it records;
    // the name is copied into it.
    Button& MakeButton(const std::string& name, Vector2 min, Vector2 max, std::vector<std::string>& clicks,
                       GameObject* parent = nullptr) {
        GameObject& o = Box(name, min, max, parent);
        o.AddComponent<Image>();
        Button& b = o.AddComponent<Button>();
        b.OnClick.Add(&b, [&clicks, name] { clicks.push_back(name); });
        return b;
    }

    // Only queues the event, so several can fall into one frame; the caller decides when to tick.
    void Mouse(InputEventType type, Vector2 p) {
        InputEvent e;
        e.Type = type;
        e.Position = p;
        platform.Queue(e);
    }
    // Gives the press and the release a frame each, so whatever polls once a frame sees the button
    // held.
    void Click(Vector2 p) {
        Mouse(InputEventType::MouseButtonDown, p);
        engine.Tick();
        Mouse(InputEventType::MouseButtonUp, p);
        engine.Tick();
    }
    // Unlike Mouse, runs a frame at once, so a touch event and its effect come in one call.
    void Touch(InputEventType type, int id, Vector2 p) {
        InputEvent e;
        e.Type = type;
        e.TouchId = id;
        e.Position = p;
        platform.Queue(e);
        engine.Tick();
    }
    // Runs a frame first, which also handles input queued before the call. The commands are
    // returned as a copy and stay valid through later frames.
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
    // Of five images three remain: the inactive object and the disabled component draw nothing.
    // The parent comes first, then its children in the order they were made, so later siblings lie
    // on top.
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_EQ(ui[0].Quad.Tint, Color(0.1f, 0.1f, 0.1f));
    EXPECT_EQ(ui[1].Quad.Tint, Color(1, 0, 0));
    EXPECT_EQ(ui[2].Quad.Tint, Color(0, 1, 0));
    EXPECT_FLOAT_EQ(ui[2].Quad.Min.x, 150.0f);
    EXPECT_FLOAT_EQ(ui[2].Quad.Max.y, 300.0f);

    // Switching off the canvas's object takes everything under it out of the frame.
    canvas->GameObject().SetActive(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, CanvasScalesFromItsReferenceResolution) {
    // With a match of 0 the width alone decides, so the screen's height of 720 against 1080 plays
    // no part here.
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
    // Size stays in canvas units, 300, while ScreenRect gives the same width as 200 pixels.
    EXPECT_FLOAT_EQ(rect.Size().x, 300.0f);
    const auto ui = Drawn();
    ASSERT_EQ(ui.size(), 2u);
    ASSERT_EQ(ui[1].Type, UiDrawCommand::Kind::Text);
    // The font size is in canvas units too: 36 times two thirds is 24 pixels.
    EXPECT_FLOAT_EQ(ui[1].Label.PixelSize, 24.0f);
    EXPECT_FLOAT_EQ(ui[1].Label.Min.x, r.Min.x);
}

TEST_F(Widgets, ClickReachesOnlyTheTopmostWidget) {
    std::vector<std::string> clicks;
    MakeButton("Under", {100, 100}, {300, 300}, clicks);
    Button& over = MakeButton("Over", {200, 200}, {400, 400}, clicks);
    // A label inside the top button lets its press through to the button.
    GameObject& label = Box("Label", {220, 220}, {380, 380}, &over.GameObject());
    // Text does not catch the pointer by default, so the target is switched on here; the click
    // then has to find its way from the label to the button above it in the hierarchy.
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
        // Emptied for each case, so that a click is not counted again in the next one.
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
    // MakeButton builds under the fixture's canvas, so the button is moved afterwards: sort order
    // is compared between canvases, and the button must hang under the popup to take part in it.
    MakeButton("Popup button", {100, 100}, {300, 300}, clicks, nullptr).GameObject().Transform().SetParent(&popupRoot.Transform());
    // Made later in the same place, this button would get the click if the order of creation
    // decided instead of SortOrder.
    MakeButton("Base button", {100, 100}, {300, 300}, clicks);
    Click({150, 150});
    EXPECT_EQ(clicks, std::vector<std::string>{"Popup button"});
    // Below the base canvas's 0 now; the change counts from the next press, with no rebuilding of
    // the canvases.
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
    // Takes the panel and its button out together, so a press at the same spot reaches the button
    // behind them.
    panel.SetActive(false);
    Click({150, 150});
    EXPECT_EQ(clicks, (std::vector<std::string>{"OnPanel", "Behind"}));
    Click({900, 600});  // where only the hidden panel was: the world gets it
    // The last entry is from the frame of the release, the second of the two frames a click takes.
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
        // Set before the press, since the second case repeats the first one's position and differs
        // only in this.
        button.SetInteractable(c.interactable);
        probe->consumed.clear();
        Mouse(InputEventType::MouseButtonDown, c.at);
        engine.Tick();
        // The same question asked by position, without a press, must agree with what the press
        // does.
        EXPECT_EQ(ui.IsPointerOverUi(c.at), c.consumed);
        Mouse(InputEventType::MouseButtonUp, c.at);
        engine.Tick();
        engine.Tick();
        // The three entries are the frames of the press, of the release and of the one after. The
        // release's frame still counts as consumed, so the world does not take the end of a UI
        // press for input of its own; after that the pointer is free again.
        EXPECT_EQ(probe->consumed, (std::vector<bool>{c.consumed, c.consumed, false}));
    }
    // The first case alone clicks; the button that takes no input is pressed at the same place and
    // stays silent.
    EXPECT_EQ(clicks, std::vector<std::string>{"Button"});
}

TEST_F(Widgets, APointerThatMovesOnAfterItsReleaseWithinOneFrameCountsWhereItWasReleased) {
    // A slow frame can hold a drag's end, the release and the pointer moving on to the next control.
    GameObject& track = Box("Slider", {200, 100}, {600, 140});  // 400 wide
    track.AddComponent<Image>();
    Slider& slider = track.AddComponent<Slider>();
    std::vector<std::string> clicks;
    MakeButton("Brake", {1000, 100}, {1200, 300}, clicks);
    MakeButton("Camera", {1000, 400}, {1200, 600}, clicks);

    Mouse(InputEventType::MouseButtonDown, {500, 120});
    engine.Tick();
    // x 500 is 300 along a track of 400, hence 0.75.
    ASSERT_FLOAT_EQ(slider.Value(), 0.75f);
    Mouse(InputEventType::MouseMove, {100, 120});
    Mouse(InputEventType::MouseButtonUp, {100, 120});
    Mouse(InputEventType::MouseMove, {400, 500});
    // All three events are handled in this one frame, in their order. The move to x 100 lies
    // before the track and gives 0; if the last move, to x 400, still counted as a drag, the value
    // would be 0.5.
    engine.Tick();
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);

    // A click quicker than a frame is a click where it was made, not where the pointer went on to.
    Mouse(InputEventType::MouseMove, {1100, 200});
    Mouse(InputEventType::MouseButtonDown, {1100, 200});
    Mouse(InputEventType::MouseButtonUp, {1100, 200});
    Mouse(InputEventType::MouseMove, {1100, 500});
    // The pointer ends the frame on Camera, yet press and release were both on Brake. Taking the
    // frame's last position for either of them would lose the click or give it to the wrong
    // button.
    engine.Tick();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Brake"}));
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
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
    // The up arrives although the pointer left the button a frame earlier, so whatever acts while
    // the button is held gets its end.
    EXPECT_EQ(downs, (std::vector<std::string>{"down", "up"}));
    EXPECT_TRUE(clicks.empty());

    Mouse(InputEventType::MouseButtonDown, {150, 150});
    engine.Tick();
    // Switching the object off drops the press for good. Being active again before the release
    // does not bring it back, so neither an up nor a click follows even though the release is over
    // the button.
    button.GameObject().SetActive(false);
    button.GameObject().SetActive(true);
    Mouse(InputEventType::MouseButtonUp, {150, 150});
    engine.Tick();
    EXPECT_EQ(downs, (std::vector<std::string>{"down", "up", "down"}));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(Widgets, ButtonTintsItsImageByItsState) {
    GameObject& o = Box("Start", {100, 100}, {300, 200});
    Button& button = o.AddComponent<Button>();  // before its image: it still finds it
    Image& image = o.AddComponent<Image>();
    const Color green(0.2f, 0.8f, 0.2f);
    image.SetColor(green);
    // The state's tint multiplies the image's own colour instead of replacing it. Alpha is taken
    // from the tint alone, which comes to the same for an opaque image.
    const auto times = [&green](Color tint) { return Color(green.r * tint.r, green.g * tint.g, green.b * tint.b, tint.a); };
    engine.Tick();
    EXPECT_EQ(image.DrawColor(), green) << "a mouse that has not moved yet hovers nothing";

    Mouse(InputEventType::MouseMove, {150, 150});
    engine.Tick();
    EXPECT_TRUE(button.IsHighlighted());
    EXPECT_EQ(image.DrawColor(), times(button.Colors().Highlighted));
    Mouse(InputEventType::MouseButtonDown, {150, 150});
    engine.Tick();
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    EXPECT_EQ(image.DrawColor(), times(button.Colors().Pressed));
    Mouse(InputEventType::MouseButtonUp, {150, 150});
    engine.Tick();
    // The mouse is still over the button after the release, so it goes back to highlighted and not
    // to its plain colour.
    EXPECT_EQ(image.DrawColor(), times(button.Colors().Highlighted));
    Mouse(InputEventType::MouseMove, {500, 500});
    engine.Tick();
    EXPECT_EQ(image.DrawColor(), green);

    button.SetInteractable(false);
    // Moves onto the button while it takes no input; the disabled tint must win over the hover.
    Mouse(InputEventType::MouseMove, {150, 150});
    EXPECT_EQ(Drawn()[0].Quad.Tint, times(button.Colors().Disabled));
    EXPECT_FALSE(button.IsHighlighted()) << "a button that takes no input is not highlighted";
    button.SetInteractable(true);
    // The mouse has not moved since the button was disabled, so the highlight has to come back
    // from its resting position.
    engine.Tick();
    EXPECT_EQ(Drawn()[0].Quad.Tint, times(button.Colors().Highlighted));
}

TEST_F(Widgets, ButtonSwapsItsImageSpriteByItsState) {
    const auto sprite = [](Color c) { return std::make_shared<const Sprite>(Texture::Solid(c, TextureWrap::Clamp)); };
    const auto own = sprite(Color::White());
    const SelectableSprites states{sprite(Color(1, 1, 0)), sprite(Color(1, 0, 0)), sprite(Color(0.5f, 0.5f, 0.5f))};
    GameObject& o = Box("Buy", {100, 100}, {300, 200});
    Image& image = o.AddComponent<Image>();
    image.SetSprite(own);
    Button& button = o.AddComponent<Button>();
    button.SetSprites(states);
    // The comparison is of shared pointers: the very same sprite object must be drawn, not one
    // that looks alike.
    EXPECT_EQ(Drawn()[0].Quad.Image, own);
    Mouse(InputEventType::MouseMove, {150, 150});
    EXPECT_EQ(Drawn()[0].Quad.Image, states.Highlighted);
    Mouse(InputEventType::MouseButtonDown, {150, 150});
    EXPECT_EQ(Drawn()[0].Quad.Image, states.Pressed);
    Mouse(InputEventType::MouseButtonUp, {150, 150});
    // Release and leaving fall into one frame, so the button goes from pressed straight to its own
    // sprite, without a highlighted frame between.
    Mouse(InputEventType::MouseMove, {50, 50});
    EXPECT_EQ(Drawn()[0].Quad.Image, own);
    button.SetInteractable(false);
    EXPECT_EQ(Drawn()[0].Quad.Image, states.Disabled);
    EXPECT_EQ(image.GetSprite(), own) << "the image's own sprite is kept";
}

TEST_F(Widgets, HoverFollowsTheMouseToTheTopmostWidgetAndLeavesHiddenOnes) {
    std::vector<std::string> clicks;
    Button& back = MakeButton("Back", {100, 100}, {400, 400}, clicks);
    Button& front = MakeButton("Front", {200, 200}, {300, 300}, clicks);
    UiSystem* system = UiSystem::Of(&engine);
    Mouse(InputEventType::MouseMove, {250, 250});
    engine.Tick();
    EXPECT_TRUE(front.IsHighlighted());
    EXPECT_FALSE(back.IsHighlighted());
    // Both buttons lie under the pointer at (250, 250); the later sibling is on top and is the one
    // hovered.
    EXPECT_EQ(system->HoveredHandler(), &front);
    Mouse(InputEventType::MouseMove, {120, 120});
    engine.Tick();
    EXPECT_FALSE(front.IsHighlighted());
    EXPECT_TRUE(back.IsHighlighted());

    back.GameObject().SetActive(false);
    // Checked before a tick: hiding the widget clears its highlight and the system's hovered
    // handler at once, so no reference to a hidden widget is left until the next frame.
    EXPECT_FALSE(back.IsHighlighted());
    EXPECT_EQ(system->HoveredHandler(), nullptr);
    // The mouse still rests where the button was; the new frame must not find the hidden widget
    // again.
    engine.Tick();
    EXPECT_EQ(system->HoveredHandler(), nullptr);
    back.GameObject().SetActive(true);
    engine.Tick();
    EXPECT_TRUE(back.IsHighlighted()) << "the mouse still over it when it comes back";
}

TEST_F(Widgets, TheCursorIsAHandOverWhatTakesAClick) {
    std::vector<std::string> clicks;
    Button& button = MakeButton("Buy", {100, 100}, {300, 200}, clicks);
    Box("Label", {400, 100}, {500, 200}).AddComponent<Image>();  // catches pointers, takes no click
    Mouse(InputEventType::MouseMove, {150, 150});
    engine.Tick();
    EXPECT_EQ(platform.Cursor(), CursorShape::Hand);
    Mouse(InputEventType::MouseMove, {450, 150});
    engine.Tick();
    EXPECT_EQ(platform.Cursor(), CursorShape::Arrow);
    Mouse(InputEventType::MouseMove, {150, 150});
    engine.Tick();
    // No mouse event follows, so the cursor's shape has to be worked out again from the widget's
    // state in the next frame.
    button.SetInteractable(false);
    engine.Tick();
    EXPECT_EQ(platform.Cursor(), CursorShape::Arrow) << "a button that takes no click";
}

TEST_F(Widgets, ControllerFocusMovesToTheNearestReachableWidgetAndSubmitPressesIt) {
    std::vector<std::string> clicks;
    // Two rows: Left and Right above, Low below the middle; Hidden sits under a cover.
    MakeButton("Left", {100, 400}, {300, 480}, clicks);
    Button& right = MakeButton("Right", {700, 400}, {900, 480}, clicks);
    Button& low = MakeButton("Low", {540, 250}, {740, 330}, clicks);
    // Gives the press and the release a frame each, so that the next call is a new push and not a
    // button still held.
    const auto pad = [this](GamepadButton button) {
        InputEvent down;
        down.Type = InputEventType::GamepadButtonDown;
        down.PadButton = button;
        platform.Queue(down);
        engine.Tick();
        InputEvent up = down;
        up.Type = InputEventType::GamepadButtonUp;
        platform.Queue(up);
        engine.Tick();
    };
    UiSystem* system = UiSystem::Of(&engine);
    EXPECT_EQ(system->FocusedWidget(), nullptr);
    // Low's middle is at (640, 290), 70 below the middle of the screen at (640, 360); Right's, at
    // (800, 440), is about 179 away and Left's further still.
    pad(GamepadButton::DPadDown);
    EXPECT_EQ(system->FocusedWidget(), &low) << "the first push focuses the widget nearest the middle";
    EXPECT_TRUE(low.IsHighlighted());
    // Both upper buttons are 150 higher than Low, but Right is 160 to the side and Left 440.
    pad(GamepadButton::DPadUp);
    EXPECT_EQ(system->FocusedWidget(), &right) << "up and to the right is nearer than up and to the left";
    EXPECT_FALSE(low.IsHighlighted());
    pad(GamepadButton::DPadRight);
    EXPECT_EQ(system->FocusedWidget(), &right) << "nothing further that way";
    pad(GamepadButton::South);
    EXPECT_EQ(clicks, std::vector<std::string>{"Right"});

    // A window's cover over the row above leaves only what is on it, or uncovered, in reach.
    Box("Cover", {0, 300}, {1280, 720}).AddComponent<Image>();
    // The cover begins at y 300. It hides Left and Right whole but just the top 30 pixels of Low,
    // whose middle at 290 stays clear.
    pad(GamepadButton::DPadDown);
    EXPECT_EQ(system->FocusedWidget(), &low) << "covered, the focus had to leave; the push starts again";

    // Any spot will do for the mouse, here an empty corner: its moving is enough to drop the
    // controller's focus.
    Mouse(InputEventType::MouseMove, {10, 10});
    engine.Tick();
    EXPECT_EQ(system->FocusedWidget(), nullptr) << "the mouse takes over";
}

TEST_F(Widgets, ControllerLeftAndRightMoveAFocusedSlider) {
    GameObject& track = Box("Slider", {200, 100}, {600, 140});
    track.AddComponent<Image>();
    Slider& slider = track.AddComponent<Slider>();
    InputEvent push;
    push.Type = InputEventType::GamepadAxisMotion;
    push.PadAxis = GamepadAxis::LeftX;
    // Changes the axis value and runs a frame. The event is reused, so type and axis stay as set
    // above.
    const auto stick = [&](float x) {
        push.AxisValue = x;
        platform.Queue(push);
        engine.Tick();
    };
    stick(0.9f);  // focuses it
    // Back to the centre, so that the next push counts as a new one. The first push gave only the
    // focus and left the value at 0.
    stick(0.0f);
    ASSERT_EQ(UiSystem::Of(&engine)->FocusedWidget(), &slider);
    stick(0.9f);
    // One push moves a tenth of the range, here 0 to 1.
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f);
    stick(0.95f);
    EXPECT_FLOAT_EQ(slider.Value(), 0.1f) << "held over, one push moves once";
    stick(0.0f);
    stick(-1.0f);
    // The push to the left takes back that one step.
    EXPECT_FLOAT_EQ(slider.Value(), 0.0f);
}

TEST_F(Widgets, SlicedImageKeepsItsBorderAndStretchesItsMiddle) {
    auto texture = std::make_shared<const Texture>(64, 64, std::vector<std::uint8_t>(64 * 64 * 4, 255), TextureWrap::Clamp);
    // The border is given as left, bottom, right, top, as the corner sizes below show.
    auto sprite = std::make_shared<const Sprite>(texture, 0, 0, 64, 64, SpriteBorder{8, 16, 8, 24});
    GameObject& o = Box("Panel", {100, 100}, {500, 300});  // 400 x 200
    Image& image = o.AddComponent<Image>();
    image.SetSprite(sprite);
    image.SetType(ImageType::Sliced);
    image.SetBorderScale(2.0f);  // borders of 16, 32, 16, 48 pixels

    auto ui = Drawn();
    // Three rows of three, from the bottom up and from left to right in each row: 0 is the
    // bottom-left corner, 4 the middle and 8 the top-right.
    ASSERT_EQ(ui.size(), 9u);
    // Bottom-left corner, the middle, the top-right corner: on screen and in the sprite (v down).
    EXPECT_EQ(ui[0].Quad.Min, Vector2(100, 100));
    EXPECT_EQ(ui[0].Quad.Max, Vector2(116, 132));
    // v runs down the sprite, so the bottom border of 16 of its 64 rows lies between v 0.75 and 1.
    // The sprite part stays as it is when the border scale doubles the size on screen.
    EXPECT_EQ(ui[0].Quad.SpriteUvMin, Vector2(0.0f, 1.0f - 16.0f / 64.0f));
    EXPECT_EQ(ui[0].Quad.SpriteUvMax, Vector2(8.0f / 64.0f, 1.0f));
    EXPECT_EQ(ui[4].Quad.Min, Vector2(116, 132));
    EXPECT_EQ(ui[4].Quad.Max, Vector2(484, 252));
    EXPECT_EQ(ui[8].Quad.Min, Vector2(484, 252));
    EXPECT_EQ(ui[8].Quad.Max, Vector2(500, 300));
    EXPECT_EQ(ui[8].Quad.SpriteUvMin, Vector2(56.0f / 64.0f, 0.0f));
    EXPECT_EQ(ui[8].Quad.SpriteUvMax, Vector2(1.0f, 24.0f / 64.0f));

    // Lower than its borders: they shrink together and the middle row goes.
    o.GetComponent<RectTransform>()->SizeDelta = {400, 40};
    ui = Drawn();
    // Top and bottom borders need 48 + 32 = 80 pixels and have 40, so both are halved, to 24 and
    // 16. They fill the height between them, which leaves two rows of three.
    ASSERT_EQ(ui.size(), 6u);
    EXPECT_FLOAT_EQ(ui[0].Quad.Max.y, 100.0f + 40.0f * 32.0f / 80.0f);
    EXPECT_FLOAT_EQ(ui[5].Quad.Max.y, 140.0f);

    // Part-filled: the whole frame over the filled part.
    o.GetComponent<RectTransform>()->SizeDelta = {400, 200};
    // Half of 400 is 200, so the frame ends at x 300. Its right border keeps its 16 pixels and
    // starts at 284 instead of being cut off.
    image.SetFillAmount(0.5f);
    ui = Drawn();
    ASSERT_EQ(ui.size(), 9u);
    EXPECT_FLOAT_EQ(ui[8].Quad.Max.x, 300.0f);
    EXPECT_FLOAT_EQ(ui[8].Quad.Min.x, 284.0f);
}

TEST(Sprite, BorderIsHeldToTheSpritesSize) {
    auto texture = Texture::Solid(Color::White(), TextureWrap::Clamp);
    // The sprite is one pixel in size. The left border of 4 is held to 1 and uses up the width, so
    // the right one gets 0; the negative bottom becomes 0, and a top of 0.5 fits as it is.
    const Sprite small(texture, 0, 0, 1, 1, SpriteBorder{4, -2, 4, 0.5f});
    EXPECT_FLOAT_EQ(small.Border().Left, 1.0f);
    EXPECT_FLOAT_EQ(small.Border().Right, 0.0f);
    EXPECT_FLOAT_EQ(small.Border().Bottom, 0.0f);
    EXPECT_FLOAT_EQ(small.Border().Top, 0.5f);
    EXPECT_FALSE(Sprite(texture).HasBorder());
}

TEST_F(Widgets, TextThatShrinksToFitIsDrawnSmallerOnlyWhenItDoesNotFit) {
    const auto font = std::shared_ptr<const Font>(Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf"));
    GameObject& o = Box("Count", {100, 100}, {240, 160});  // 140 wide
    Text& text = o.AddComponent<Text>();
    text.SetFont(font);
    text.SetFontSize(40.0f);
    text.SetShrinkToFit(true);
    text.SetText("500");
    // Three digits fit into 140 pixels at the full size, so shrinking leaves them alone.
    EXPECT_FLOAT_EQ(Drawn()[0].Label.PixelSize, 40.0f);

    text.SetText("1999998");
    const float shrunk = Drawn()[0].Label.PixelSize;
    EXPECT_LT(shrunk, 40.0f);
    EXPECT_EQ(shrunk, std::floor(shrunk)) << "whole sizes, so few glyph atlases are made";
    EXPECT_LE(font->Measure("1999998", shrunk).x, 140.0f);
    // Tried two sizes up, so a size within two pixels of the largest that fits passes.
    EXPECT_GT(font->Measure("1999998", shrunk + 2.0f).x, 140.0f) << "not smaller than it needs";

    // No size down to the limit fits 200 wide letters, so the text stays at 20, half of 40, and
    // runs over its box.
    text.SetText(std::string(200, 'W'));
    EXPECT_FLOAT_EQ(Drawn()[0].Label.PixelSize, 20.0f) << "never below half its size";

    // Wrapped text shrinks until its lines fit the height.
    o.GetComponent<RectTransform>()->SizeDelta = {300, 100};
    text.SetWrap(true);
    text.SetText("A LONG SENTENCE THAT TAKES SEVERAL LINES AT THIS SIZE");
    const float wrapped = Drawn()[0].Label.PixelSize;
    EXPECT_LT(wrapped, 40.0f);
    // Measured with the box's width of 300 as the wrapping width, so it is the height of the
    // broken lines that has to stay within 100.
    EXPECT_LE(font->Measure(text.GetText(), wrapped, 300.0f).y, 100.0f);
}

TEST_F(Widgets, ATextsShadowIsDrawnUnderItsLettersBelowAndRightAndFadesWithThem) {
    GameObject& o = Box("Distance", {100, 100}, {500, 160});
    Text& text = o.AddComponent<Text>();
    text.SetFont(std::shared_ptr<const Font>(Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf")));
    text.SetFontSize(50.0f);
    text.SetText("STATION: 120");
    // One command: without a shadow colour set, no shadow is drawn.
    ASSERT_EQ(Drawn().size(), 1u);

    text.SetShadowColor({0.0f, 0.0f, 0.0f, 0.8f});
    text.SetColor({1.0f, 1.0f, 1.0f, 0.5f});
    const std::vector<UiDrawCommand> ui = Drawn();
    // The shadow's command comes first, since later commands are drawn over earlier ones.
    ASSERT_EQ(ui.size(), 2u);
    const UiText& shadow = ui[0].Label;
    const UiText& letters = ui[1].Label;
    EXPECT_EQ(shadow.Text, letters.Text);
    EXPECT_EQ(shadow.PixelSize, letters.PixelSize);
    // Three pixels for letters of 50 (y grows upwards).
    EXPECT_FLOAT_EQ(shadow.Min.x - letters.Min.x, 3.0f);
    EXPECT_FLOAT_EQ(shadow.Min.y - letters.Min.y, -3.0f);
    EXPECT_FLOAT_EQ(shadow.Max.x - letters.Max.x, 3.0f);
    // The shadow's own alpha of 0.8 times the letters' 0.5, so a label that fades out takes its
    // shadow along.
    EXPECT_FLOAT_EQ(shadow.TextColor.a, 0.4f);
    EXPECT_FLOAT_EQ(shadow.TextColor.r, 0.0f);

    // Nothing of it while the label is empty or switched off.
    text.SetText("");
    EXPECT_TRUE(Drawn().empty());
    text.SetText("STATION: 120");
    text.SetEnabled(false);
    EXPECT_TRUE(Drawn().empty());
}

TEST_F(Widgets, SliderDragChangesTheValueWithinItsRangeAndReportsDownAndUp) {
    GameObject& track = Box("Slider", {200, 100}, {600, 140});  // 400 wide
    track.AddComponent<Image>();
    Slider& slider = track.AddComponent<Slider>();
    GameObject& fillArea = Box("Fill Area", {200, 100}, {600, 140}, &track);
    GameObject& fill = scene->CreateGameObject("Fill", &fillArea.Transform());
    auto& fillRect = fill.AddComponent<RectTransform>();
    // The slider places the fill by its anchors; a size left here would be added and push the
    // fill's end past the value.
    fillRect.SizeDelta = {0, 0};
    fill.AddComponent<Image>();
    slider.SetFillRect(&fillRect);
    // The value is brought to the range's lower end here, before the listeners are added, so the
    // first change recorded comes from the touch.
    slider.SetRange(10.0f, 30.0f);

    std::vector<float> changes;
    std::vector<std::string> events;
    slider.OnValueChanged.Add(&changes, [&](float v) { changes.push_back(v); });
    slider.OnPointerDown.Add(&events, [&] { events.push_back("down"); });
    slider.OnPointerUp.Add(&events, [&] { events.push_back("up"); });
    ASSERT_EQ(slider.Value(), 10.0f);

    Touch(InputEventType::TouchDown, 7, {300, 120});  // a quarter along
    // x 300 is 100 along 400, a quarter, and 10 + 0.25 * 20 = 15. The press alone sets the value,
    // without a drag.
    EXPECT_FLOAT_EQ(slider.Value(), 15.0f);
    Touch(InputEventType::TouchMove, 7, {500, 300});  // off the track: the position along it counts
    EXPECT_FLOAT_EQ(slider.Value(), 25.0f);
    Touch(InputEventType::TouchMove, 7, {2000, 300});
    EXPECT_FLOAT_EQ(slider.Value(), 30.0f);
    Touch(InputEventType::TouchMove, 7, {-50, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 10.0f);
    Touch(InputEventType::TouchUp, 7, {-50, 120});
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up"}));
    // Four reports for five touch events: the release is at the position of the last move and
    // changes nothing.
    EXPECT_EQ(changes, (std::vector<float>{15.0f, 25.0f, 30.0f, 10.0f}));

    slider.SetValue(20.0f);
    const auto ui = Drawn();
    // The track and the fill; the fill area has no image and draws nothing.
    ASSERT_EQ(ui.size(), 2u);
    EXPECT_FLOAT_EQ(ui[1].Quad.Max.x, 400.0f);  // the fill ends half way

    // A slider that is not interactable keeps its value.
    slider.SetInteractable(false);
    Touch(InputEventType::TouchDown, 8, {550, 120});
    Touch(InputEventType::TouchUp, 8, {550, 120});
    EXPECT_FLOAT_EQ(slider.Value(), 20.0f);
    // The refused touch reports neither down nor up.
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
        // Set before the value, since it decides how the value is rounded: 0.6 becomes 1 and 0.4
        // becomes 0.
        slider.SetWholeNumbers(c.whole);
        slider.SetValue(c.set);
        EXPECT_FLOAT_EQ(slider.Value(), c.expected) << c.set;
    }
    // What is reported is the value after holding and rounding, 1 for a 1.5 asked for. Each case
    // ends on another value than the one before, so each gives one report.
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

    // The mark was enabled when it was made; handing it to a toggle that is off hides it at once,
    // without a frame.
    EXPECT_FALSE(mark.Enabled());
    Click({120, 120});
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_TRUE(mark.Enabled());
    Click({120, 120});
    EXPECT_FALSE(toggle.IsOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    // Skips the listeners but still updates the mark, so the picture never disagrees with the
    // state.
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
    // The mask adds no picture of its own, so the row is the one command.
    ASSERT_EQ(ui.size(), 1u);
    ASSERT_TRUE(ui[0].Quad.Clip.has_value());
    // The clip is a pair of corners, the upper one second. The row reaches up to 400, but the view
    // ends at 300.
    EXPECT_FLOAT_EQ(ui[0].Quad.Clip->second.y, 300.0f);
    Click({200, 350});  // the part of the row outside the view
    EXPECT_TRUE(clicks.empty());
    // Inside both the row, which starts at 250, and the view.
    Click({200, 280});
    EXPECT_EQ(clicks, std::vector<std::string>{"Row"});
}

TEST_F(Widgets, SafeAreaFitterFollowsTheSafeAreaOnlyWhenItChanges) {
    GameObject& panel = Box("Panel", {0, 0}, {1280, 720});
    auto& rect = *panel.GetComponent<RectTransform>();
    // Box gave the panel a fixed size. With size and position at zero, the anchors that the fitter
    // sets decide the rectangle alone.
    rect.SizeDelta = {0, 0};
    rect.AnchoredPosition = {0, 0};
    platform.SetSafeArea({{64, 0}, {1216, 700}});
    SafeAreaFitter& fitter = panel.AddComponent<SafeAreaFitter>();
    engine.Tick();
    engine.Tick();
    // Two frames but one application: an unchanged safe area is not applied again.
    EXPECT_EQ(fitter.Applications(), 1);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Min.x, 64.0f);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Max.y, 700.0f);

    platform.SetSafeArea({{0, 40}, {1280, 720}});  // the phone turned round
    engine.Tick();
    engine.Tick();
    EXPECT_EQ(fitter.Applications(), 2);
    EXPECT_FLOAT_EQ(rect.ScreenRect().Min.y, 40.0f);
    // The inset of 64 from the first safe area is gone, so the new one replaces the old instead of
    // adding to it.
    EXPECT_FLOAT_EQ(rect.ScreenRect().Min.x, 0.0f);
}

TEST_F(Widgets, InstantiatedSliderDrivesItsOwnFill) {
    GameObject& track = Box("Slider", {0, 0}, {200, 20});
    Slider& slider = track.AddComponent<Slider>();
    GameObject& fill = scene->CreateGameObject("Fill", &track.Transform());
    auto& fillRect = fill.AddComponent<RectTransform>();
    slider.SetFillRect(&fillRect);

    // Copies the slider together with its child. A reference to something inside the copied tree
    // must be pointed at the copy's own part.
    GameObject& copy = engine.Scenes().Instantiate(track, &canvas->GameObject().Transform());
    Slider* copied = copy.GetComponent<Slider>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied->FillRect(), &fillRect);
    // The fill is the track's first child, so the copy's fill is found in the same place.
    EXPECT_EQ(copied->FillRect(), copy.Transform().GetChild(0).GameObject().GetComponent<RectTransform>());
    copied->SetValue(0.75f);
    EXPECT_FLOAT_EQ(copied->FillRect()->AnchorMax.x, 0.75f);
    // The original's fill stays empty; a reference still shared with it would have moved this one
    // too.
    EXPECT_FLOAT_EQ(fillRect.AnchorMax.x, 0.0f);
}

}  // namespace
