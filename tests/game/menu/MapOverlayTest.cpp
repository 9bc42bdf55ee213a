// The map's names and buttons on the screen: a name above its station unless that place is taken or
// off the screen or under the menu's pieces, then below, right or left of it; nothing over a point
// behind the camera. Then the real menu: none of its names and buttons cover one another.
#include <gtest/gtest.h>

#include <optional>

#include "UI/MainMenu/MapOverlayLayout.h"
#include "UI/MapStationView.h"
#include "UI/MainMenu/MapView.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/MenuFixture.h"

namespace {

using namespace engine;
using menu_test::Inside;
using menu_test::Overlap;

// A camera at the origin looking along z over a canvas whose units are pixels.
struct Overlay : ::testing::Test {
    // The scene's builder is empty, so what the tests see is made here by hand. The canvas keeps a
    // constant pixel size, so a SizeDelta of 100 x 30 is 100 x 30 pixels on the screen and the
    // offsets in the tests can be written in pixels.
    void SetUp() override {
        engine.Scenes().Register("Map", [](Scene&) {});
        engine.Scenes().LoadScene("Map");
        Scene& scene = engine.Scenes().ActiveScene();
        camera = &scene.CreateGameObject("Main Camera").AddComponent<Camera>();
        GameObject& root = scene.CreateGameObject("Canvas");
        auto& canvas = root.AddComponent<Canvas>();
        canvas.Scaling.Mode = CanvasScaleMode::ConstantPixelSize;
        root.AddComponent<RectTransform>().Stretch();
        overlay = &scene.CreateGameObject("Overlay", &root.Transform());
        overlay->AddComponent<RectTransform>().Stretch();
        layout = &overlay->AddComponent<MapOverlayLayout>();
    }

    // A point of the world that the camera shows at that pixel, 100 units ahead (or behind).
    Transform& Point(Vector2 pixel, float depth = 100.0f) {
        const Ray ray = camera->ScreenPointToRay(pixel);
        GameObject& o = engine.Scenes().ActiveScene().CreateGameObject("point");
        // The ray's direction is scaled until its z part equals the depth, so the point lies that
        // far along z from the ray's origin, not that far along the slanted ray. A negative depth
        // walks the same line backwards and puts the point behind the camera.
        o.Transform().SetPosition(ray.Origin + ray.Direction * (depth / ray.Direction.z));
        return o.Transform();
    }
    // The holder's rect is what gets placed and measured; the content below it is what gets
    // switched on and off. The two are kept apart so that a hidden piece still has a rect. The
    // returned piece holds bare pointers, and the objects belong to the scene.
    MapOverlayLayout::Piece Piece(Transform& target, Vector2 size) {
        GameObject& holder = engine.Scenes().ActiveScene().CreateGameObject("piece", &overlay->Transform());
        auto& rect = holder.AddComponent<RectTransform>();
        rect.SizeDelta = size;
        GameObject& content = engine.Scenes().ActiveScene().CreateGameObject("content", &holder.Transform());
        content.AddComponent<RectTransform>().Stretch();
        return {&target, &rect, &content};
    }
    void Name(Vector2 pixel, Vector2 size = {100.0f, 30.0f}, float depth = 100.0f) {
        // The label has no Text, so the size given here is the size that counts: the table's
        // sideways offset of 68 is half of the width 100 plus 18.
        layout->Labels.push_back({Piece(Point(pixel, depth), size), nullptr});
    }
    void Button(Vector2 pixel, Vector2 size) { layout->Buttons.push_back(Piece(Point(pixel), size)); }
    // A piece of the menu over [min, max] of the screen.
    void Cover(Vector2 min, Vector2 max) {
        auto& rect = engine.Scenes().ActiveScene().CreateGameObject("cover", &overlay->Transform()).AddComponent<RectTransform>();
        // With anchors and pivot all at the lower left corner, the anchored position is that
        // corner itself. Cover({600, 370}, {700, 420}) becomes a rect 100 x 50 whose lower left
        // corner is at 600, 370.
        rect.AnchorMin = rect.AnchorMax = rect.Pivot = {0.0f, 0.0f};
        rect.AnchoredPosition = min;
        rect.SizeDelta = max - min;
        layout->Covers.push_back(&rect);
    }
    // Where the piece shows, or none.
    std::optional<UiRect> Shown(const MapOverlayLayout::Piece& piece) const {
        if (!piece.Content->ActiveSelf()) return std::nullopt;
        return piece.Rect->ScreenRect();
    }
    // The offset runs from the pixel where the camera shows the station to the centre of its name.
    // It is rounded to whole pixels, since projecting a point and back leaves small float errors
    // that an exact comparison would trip over. A hidden name returns before its target is
    // projected, which matters for a point behind the camera.
    std::optional<Vector2> NameOffset(std::size_t i) const {
        const auto shown = Shown(layout->Labels[i].Place);
        if (!shown) return std::nullopt;
        const Vector3 p = camera->WorldToScreenPoint(layout->Labels[i].Place.Target->Position());
        const Vector2 offset = shown->Center() - Vector2{p.x, p.y};
        return Vector2{std::round(offset.x), std::round(offset.y)};
    }

    // The order of these members counts: the engine is built on the platform and the UI system on
    // the engine, and they are destroyed in reverse.
    HeadlessPlatform platform{{1280.0f, 720.0f}};
    Engine engine{platform, EngineSettings{1.0 / 60.0}};
    UiSystem ui{engine};
    Camera* camera = nullptr;
    GameObject* overlay = nullptr;
    MapOverlayLayout* layout = nullptr;
};

// The places follow from the sizes. A name for 640, 360 set above covers x 590 to 690 and y 381 to
// 411. One for 680, 360 would cover x 630 to 730 at the same height, so it goes below. At 20, 700
// the place above reaches y 751 on a screen 720 high and the one below starts at x -30, which
// leaves the right.
TEST_F(Overlay, ANameGoesAboveItsStationUnlessThatPlaceIsTakenOrOffTheScreen) {
    // Names 100 x 30, 36 above or below; beside, half their width and 18 away.
    const Vector2 above{0, 36}, below{0, -36}, right{68, 0}, left{-68, 0};
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing: the fixture is
        // handed to them as an argument.
        void (*build)(Overlay&);
        // One entry for each name in the order they were added; nullopt means that the name is not
        // shown.
        std::vector<std::optional<Vector2>> offsets;
    };
    const Case cases[] = {
        {"alone", [](Overlay& t) { t.Name({640, 360}); }, {above}},
        {"a second name where the first is", [](Overlay& t) { t.Name({640, 360}); t.Name({680, 360}); }, {above, below}},
        {"a button above", [](Overlay& t) { t.Button({640, 400}, {120, 40}); t.Name({640, 360}); }, {below}},
        {"another station under the place above", [](Overlay& t) { t.Name({640, 360}); t.Name({640, 396}); },
         {below, above}},
        {"at the top left corner", [](Overlay& t) { t.Name({20, 700}); }, {right}},
        {"at the top right corner", [](Overlay& t) { t.Name({1260, 700}); }, {left}},
        {"behind the camera", [](Overlay& t) { t.Name({640, 360}, {100, 30}, -100.0f); }, {std::nullopt}},
        {"no place free", [](Overlay& t) { t.Button({640, 360}, {400, 200}); t.Name({640, 360}); }, {std::nullopt}},
        {"under the menu's board", [](Overlay& t) { t.Cover({600, 370}, {700, 420}); t.Name({640, 360}); }, {below}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only the lists are emptied, and the objects of earlier cases stay in the scene. Without
        // this their names, buttons and covers would still take up places in the next case.
        layout->Labels.clear();
        layout->Buttons.clear();
        layout->Covers.clear();
        c.build(*this);
        engine.RunFrames(1);
        for (std::size_t i = 0; i < c.offsets.size(); ++i) EXPECT_EQ(NameOffset(i), c.offsets[i]) << "name " << i;
    }
}

// The cover ends at x 400, so the button for x 300 falls under it, while the one for x 600, 120
// wide, stays clear.
TEST_F(Overlay, AButtonUnderTheMenusPiecesIsNotShown) {
    Cover({0, 0}, {400, 720});
    Button({300, 360}, {120, 40});
    Button({600, 360}, {120, 40});
    engine.RunFrames(1);
    EXPECT_FALSE(Shown(layout->Buttons[0]));
    EXPECT_TRUE(Shown(layout->Buttons[1]));
}

TEST_F(Overlay, ANameIsAsWideAsItsText) {
    auto font = std::shared_ptr<const Font>(Font::Load(std::string(TUBELINE_CONTENT_DIR) + "/fonts/DejaVuSans.ttf"));
    // The width starts at 10, far too narrow for the text, so the width checked below can only
    // come from the layout's own measuring.
    auto piece = Piece(Point({640, 360}), {10, 30});
    Text& text = piece.Content->AddComponent<Text>();
    text.SetFont(font);
    text.SetFontSize(28.0f);
    text.SetText("Lighthouse Quay");
    layout->Labels.push_back({piece, &text});
    engine.RunFrames(1);
    // The padding is added on both sides of the text, hence twice. The font and size must match
    // those set on the Text above.
    EXPECT_FLOAT_EQ(piece.Rect->SizeDelta.x, font->Measure("Lighthouse Quay", 28.0f).x + 2.0f * layout->LabelPadding);
}

struct MenuOverlay : ::testing::Test, menu_test::MenuFixture {};

TEST_F(MenuOverlay, NoNameOrButtonOnTheMapCoversAnotherOrAStation) {
    OpenMenu();
    const MapOverlayLayout& layout = *Engine->Scenes().ActiveScene().FindObjectOfType<MapOverlayLayout>();
    const UiRect screen{{0.0f, 0.0f}, Platform.ScreenSize()};
    std::vector<UiRect> shown;
    for (const auto& button : layout.Buttons)
        if (button.Content->ActiveSelf()) shown.push_back(button.Rect->ScreenRect());
    std::size_t names = 0;
    for (const auto& label : layout.Labels)
        if (label.Place.Content->ActiveSelf()) {
            shown.push_back(label.Place.Rect->ScreenRect());
            ++names;
        }
    // Names that are hidden are left out of the checks below, so without this count a layout that
    // showed nothing would pass them all.
    EXPECT_EQ(names, layout.Labels.size()) << "every station has its name on the opening view";
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(Inside(shown[i], screen)) << i;
        for (const RectTransform* cover : layout.Covers) EXPECT_FALSE(Overlap(shown[i], cover->ScreenRect())) << i;
        // Starting at i + 1 compares each pair once and no piece with itself.
        for (std::size_t k = i + 1; k < shown.size(); ++k) EXPECT_FALSE(Overlap(shown[i], shown[k])) << i << " and " << k;
    }
    for (const MapStationView* station : Map().MapStationsObject->GetComponentsInChildren<MapStationView>(true)) {
        const Vector2 at = ScreenOf(*station);
        for (const auto& label : layout.Labels)
            if (label.Place.Target != &station->Transform() && label.Place.Content->ActiveSelf()) {
                // A name is not checked against its own station, only against the points of the
                // others.
                EXPECT_FALSE(label.Place.Rect->ScreenRect().Contains(at)) << station->RealStationId;
            }
    }
}

}  // namespace
