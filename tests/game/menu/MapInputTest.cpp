// Taps and drags on the map, with the mouse and with fingers, in the menu as the player sees it.
#include <gtest/gtest.h>

#include "Controllers/MainController.h"
#include "UI/MainMenu/MapView.h"
#include "UI/MapStationView.h"
#include "Utils/MapCameraMover.h"
#include "engine/Camera.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/Physics.h"
#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"
#include "engine/ui/UiSystem.h"
#include "game/menu/MenuFixture.h"

namespace {

using engine::Vector2;
using menu_test::MenuFixture;

struct MapInput : ::testing::Test, MenuFixture {
    void SetUp() override {
        // The drag threshold is 0.25 % of the display's width: 4.8 pixels here.
        Platform.SetDisplaySize({1920.0f, 1080.0f});
        OpenMenu();
        Map().CancelPath();
    }

    Vector2 At(const char* id) {
        const Vector2 p = ScreenOf(Station(id));
        EXPECT_FALSE(Ui->IsPointerOverUi(p)) << id << " is not under a widget";
        return p;
    }
    // The board's title: on the board, and on none of its entries.
    Vector2 OverTheBoard() const {
        return Engine->Scenes().ActiveScene().Find("MainMenu/SafeArea/TasksBoard/Title")->GetComponent<engine::RectTransform>()->ScreenRect().Center();
    }
    void Touch(engine::InputEventType type, Vector2 at) {
        engine::InputEvent e;
        e.Type = type;
        e.TouchId = 3;
        e.Position = at;
        Platform.Queue(e);
        Frames(1);
    }
    MapCameraMover& Mover() const { return *Engine->Scenes().ActiveScene().FindObjectOfType<MapCameraMover>(); }
};

TEST_F(MapInput, AClickThatMovesLessThanTheThresholdIsATapAndOneThatMovesMoreIsNot) {
    struct Case {
        float moved;
        bool tap;
    };
    for (const Case c : {Case{3.0f, true}, Case{5.0f, false}}) {
        Map().CancelPath();
        const Vector2 station = At("st_02");
        MouseDown(station);
        MouseMove(station + Vector2{c.moved, 0.0f});
        MouseUp(station + Vector2{c.moved, 0.0f});
        EXPECT_EQ(Selection().size(), c.tap ? 1u : 0u) << c.moved << " pixels";
    }
}

TEST_F(MapInput, ATouchThatBeganOnTheUiNeverTapsTheMap) {
    // A touch that began on the map and ended on the board leaves nothing behind either.
    Touch(engine::InputEventType::TouchDown, At("st_04"));
    Touch(engine::InputEventType::TouchMove, At("st_04") + Vector2{2.0f, 0.0f});
    Touch(engine::InputEventType::TouchUp, OverTheBoard());
    Frames(1);
    Touch(engine::InputEventType::TouchDown, OverTheBoard());
    Touch(engine::InputEventType::TouchMove, At("st_02"));
    Touch(engine::InputEventType::TouchUp, At("st_02"));
    Frames(1);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(MapInput, ASlowTouchStaysATapHoweverFarItGoesInAll) {
    const Vector2 station = At("st_02");
    Touch(engine::InputEventType::TouchDown, station - Vector2{20.0f, 0.0f});
    for (int step = 1; step <= 5; ++step) Touch(engine::InputEventType::TouchMove, station - Vector2{20.0f - 4.0f * step, 0.0f});
    Touch(engine::InputEventType::TouchUp, station);
    Frames(1);
    EXPECT_EQ(Selection(), std::vector<std::string>{"st_02"});
}

TEST_F(MapInput, AQuickTouchIsATapAndAFastOneIsADrag) {
    const Vector2 station = At("st_03");
    Touch(engine::InputEventType::TouchDown, station);
    Touch(engine::InputEventType::TouchMove, station + Vector2{0.0f, 6.0f});
    Touch(engine::InputEventType::TouchUp, station + Vector2{0.0f, 6.0f});
    Frames(1);
    EXPECT_TRUE(Selection().empty());
    Touch(engine::InputEventType::TouchDown, station);
    Touch(engine::InputEventType::TouchUp, station);
    Frames(1);
    EXPECT_EQ(Selection(), std::vector<std::string>{"st_03"});
}

// Stations are easy to hit, yet no tap reaches two of them (which would choose a route at once).
TEST_F(MapInput, NoTapOnTheMapReachesTwoStations) {
    const engine::Camera& camera = *engine::Camera::Main(*Engine);
    const engine::Vector2 screen = Platform.ScreenSize();
    int onAStation = 0;
    for (float y = 0.5f; y < screen.y; y += 8.0f)
        for (float x = 0.5f; x < screen.x; x += 8.0f) {
            int stations = 0;
            for (const engine::RaycastHit& hit : Engine->Physics().RaycastAll(camera.ScreenPointToRay({x, y})))
                stations += hit.HitCollider->GameObject().GetComponentInParent<MapStationView>() ? 1 : 0;
            ASSERT_LE(stations, 1) << "at " << x << ", " << y;
            onAStation += stations;
        }
    // Each station offers at least a finger's square (30 pixels a side on this screen) to tap.
    const float fingerWidth = 30.0f;
    const auto count = Map().MapStationsObject->GetComponentsInChildren<MapStationView>(true).size();
    EXPECT_GT(onAStation * 64, static_cast<int>(count * fingerWidth * fingerWidth));
}

TEST_F(MapInput, AClickOnTheUiDoesNotReachTheMapBelow) {
    // The board lies over the left of the map; a click on it chooses nothing there.
    const Vector2 board = OverTheBoard();
    ClickAt(board);
    EXPECT_TRUE(Selection().empty());
}

TEST_F(MapInput, APressLetGoOverTheUiLeavesNothingBehindForTheNextClick) {
    const Vector2 station = At("st_02");
    MouseDown(station);
    MouseMove(OverTheBoard());
    MouseUp(OverTheBoard());
    // The next click on the map is a tap again, and pans nothing on its way down.
    const Vector2 before = Mover().Offsets();
    MouseDown(At("st_04"));
    EXPECT_EQ(Mover().Offsets().x, before.x);
    EXPECT_EQ(Mover().Offsets().y, before.y);
    MouseUp(At("st_04"));
    EXPECT_EQ(Selection(), std::vector<std::string>{"st_04"});
}

TEST_F(MapInput, DraggingTheMapMovesTheCameraTheOtherWay) {
    const Vector2 start = At("st_02");
    MouseDown(start);
    for (int i = 1; i <= 10; ++i) MouseMove(start + Vector2{20.0f * i, 0.0f});
    MouseUp(start + Vector2{200.0f, 0.0f});
    EXPECT_LT(Mover().Offsets().x, 0.0f) << "the map follows the pointer to the right, so the camera goes left";
    EXPECT_TRUE(Selection().empty());
}

TEST_F(MapInput, ADragMovesTheMapWithThePointerAsMuchOnATallScreenAsOnALowOne) {
    std::vector<float> moved;
    for (const Vector2 size : {Vector2{1280.0f, 720.0f}, Vector2{1080.0f, 2340.0f}}) {
        SCOPED_TRACE(size.y);
        engine::InputEvent resize;
        resize.Type = engine::InputEventType::WindowResized;
        resize.Position = size;
        Platform.Queue(resize);
        Frames(2);
        // The station in the open nearest the middle of the screen, at about the depth the camera looks at.
        const MapStationView* held = nullptr;
        float nearest = 1e9f;
        for (const MapStationView* station : Map().MapStationsObject->GetComponentsInChildren<MapStationView>(true)) {
            const Vector2 p = ScreenOf(*station);
            const float distance = Vector2::Distance(p, size * 0.5f);
            if (p.x < size.x - 300.0f && !Ui->IsPointerOverUi(p) && distance < nearest) {
                held = station;
                nearest = distance;
            }
        }
        ASSERT_NE(held, nullptr);
        const Vector2 from = ScreenOf(*held);
        MouseDown(from);
        for (int i = 1; i <= 20; ++i) MouseMove(from + Vector2{10.0f * static_cast<float>(i), 0.0f});
        Frames(2);  // held still, so the last of the movement is taken in
        MouseUp(from + Vector2{200.0f, 0.0f});
        Frames(120);  // the shot follows the rig with some damping
        moved.push_back(ScreenOf(*held).x - from.x);
        // Not quite all the way: steps slower than the drag threshold move nothing.
        EXPECT_GT(moved.back(), 100.0f);
        EXPECT_LT(moved.back(), 220.0f);
    }
    EXPECT_NEAR(moved[1] / moved[0], 1.0f, 0.15f);
}

TEST_F(MapInput, TheMenusPiecesKeepToTheSafeArea) {
    Platform.SetSafeArea({{0.0f, 0.0f}, {1280.0f, 680.0f}});  // a notch along the top
    Frames(1);
    const auto* safeArea = Engine->Scenes().ActiveScene().Find("MainMenu/SafeArea")->GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(safeArea->AnchorMax.y, 680.0f / 720.0f);
    // A minimised window has no size: the anchors stay numbers.
    engine::InputEvent resize;
    resize.Type = engine::InputEventType::WindowResized;
    resize.Position = {0.0f, 0.0f};
    Platform.Queue(resize);
    Frames(2);
    for (const float v : {safeArea->AnchorMin.x, safeArea->AnchorMin.y, safeArea->AnchorMax.x, safeArea->AnchorMax.y})
        EXPECT_FALSE(std::isnan(v));
}

}  // namespace
