// A location as a player sees it from beside a station: the platform, the track leaving it and the glass
// tube it runs into each show where they stand, in colours of their own.
#include <string>

#include <gtest/gtest.h>

#include "Scenes/GameScenes.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/SceneManager.h"
#include "window/GameScreenFixture.h"

using namespace windowtest;
using engine::Vector3;

namespace {

// The main colour of a small square round the pixel where a world point shows.
engine::Color ColourAt(const Image& image, const engine::Camera& camera, Vector3 world, float half = 6.0f) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    EXPECT_GT(screen.z, 0.0f) << "behind the camera";
    EXPECT_TRUE(screen.x > half && screen.x < image.Width - half && screen.y > half && screen.y < image.Height - half)
        << "off the screen at " << screen.x << ", " << screen.y;
    return MainColor(image, {{screen.x - half, screen.y - half}, {screen.x + half, screen.y + half}});
}

TEST(LocationPreview, ShowsThePlatformTheTrackAndTheTubeDistinctly) {
    GameScreen game("location-preview", 1280, 720);
    if (!game.Ok()) GTEST_SKIP() << "no display";
    game.Engine().Scenes().LoadScene(GameScenes::LocationPreview);
    game.Frames(3);
    const Image shot = game.Shot("shot");
    ASSERT_TRUE(shot.Valid());
    const engine::Camera& camera = *game.Object("PreviewCamera").GetComponent<engine::Camera>();

    // Where the track leaves the station's platform into its first tube.
    const Vector3 a = game.Object("loc_01(Clone)/Stations/st_01/BoundaryWayPoint1").Transform().Position();
    const Vector3 b = game.Object("loc_01(Clone)/Stations/st_01/BoundaryWayPoint2").Transform().Position();
    const Vector3 inTube =
        game.Object("loc_01(Clone)/LocalPaths/st_01-st_02/Tube00/WayPoints/WayPoint001").Transform().Position();
    const bool bLeads = Vector3::Distance(b, inTube) < Vector3::Distance(a, inTube);
    const Vector3 end = bLeads ? b : a;
    const Vector3 along = (end - (bLeads ? a : b)).Normalized();
    const Vector3 right = Vector3::Cross(Vector3::Up(), along);

    // The platform's top by its outer edge, the bed between the platform's end and the tube, the tube's
    // top a little way in (its glass over the grass beyond), and the grass off to the side.
    const engine::Color platform = ColourAt(shot, camera, end - along * 10.0f + right * 5.4f + Vector3{0.0f, 1.0f, 0.0f});
    const engine::Color track = ColourAt(shot, camera, end + along * 8.0f - right * 0.9f + Vector3{0.0f, -0.2f, 0.0f}, 2.0f);
    const engine::Color tube = ColourAt(shot, camera, inTube + Vector3{0.0f, 5.3f, 0.0f}, 3.0f);
    const engine::Color ground = ColourAt(shot, camera, end + right * 30.0f + along * 10.0f + Vector3{0.0f, -1.0f, 0.0f});

    // Each stands out from the grass round it and from the others.
    EXPECT_GT(Distance(platform, ground), 0.2f);
    EXPECT_GT(Distance(track, ground), 0.15f);
    EXPECT_GT(Distance(tube, ground), 0.1f);
    EXPECT_GT(Distance(platform, track), 0.15f);
    EXPECT_GT(Distance(platform, tube), 0.1f);
    EXPECT_GT(Distance(track, tube), 0.1f);
    // The platform is pale concrete, the track's bed brownish grey, the glass bluer than what it shows.
    EXPECT_GT(platform.r, 0.6f);
    EXPECT_LT(track.g, ground.g);
    EXPECT_GT(tube.b, ground.b + 0.15f);
}

}  // namespace
