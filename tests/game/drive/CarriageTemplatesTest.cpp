// The shipped carriage templates: each train's locomotive and carriage under the names its configuration uses,
// the one trigger volume on the locomotive, and the camera that shows for every number of carriages as the
// camera button cycles.
#include "engine/Camera.h"
#include "game/drive/DriveFixture.h"

namespace drive_test {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class CarriageTemplates : public DriveFixture {};

TEST_F(CarriageTemplates, EveryConfiguredNameBuildsACarriageViewAndOnlyLocomotivesCarryTheTrainsVolume) {
    for (const TrainConfig& train : Configs.Trains.TrainConfigs) {
        // The position decides the role: the first entry is the locomotive and all later ones are
        // carriages.
        for (std::size_t k = 0; k < train.CarriageConfigs.size(); ++k) {
            const std::string& name = train.CarriageConfigs[k].CarriageTemplate;
            const engine::GameObject* root = Content.Templates.Get(name);
            // Both pointers are asserted because the checks that follow read through them; the
            // other expectations let the loop go on to the next name.
            ASSERT_NE(root, nullptr) << name;
            const CarriageView* view = root->GetComponent<CarriageView>();
            ASSERT_NE(view, nullptr) << name;
            EXPECT_NE(view->Body, nullptr) << name;
            EXPECT_NE(view->Cam1, nullptr) << name;
            EXPECT_NE(view->Screw, nullptr) << name;
            const bool isLocomotive = k == 0;
            // The three parts are judged together: a locomotive needs all of them, and a carriage
            // passes as soon as one is absent.
            EXPECT_EQ(view->Cabin != nullptr && view->Cam2 != nullptr && view->Cam3 != nullptr, isLocomotive) << name;
            const auto* volume = root->GetComponent<engine::BoxCollider>();
            EXPECT_EQ(volume != nullptr, isLocomotive) << name;
            // This count covers the children too, so a locomotive's one collider must be the box
            // on its root, and a carriage may not have any further down.
            EXPECT_EQ(root->GetComponentsInChildren<engine::Collider>(true).size(), isLocomotive ? 1u : 0u) << name;
            if (!isLocomotive) continue;
            EXPECT_TRUE(volume->IsTrigger) << name;
            EXPECT_EQ(root->Tag(), "Player") << name;
            ASSERT_NE(root->GetComponent<engine::Rigidbody>(), nullptr) << name;
            EXPECT_TRUE(root->GetComponent<engine::Rigidbody>()->IsKinematic) << name;
        }
    }
}

TEST_F(CarriageTemplates, TheChaseCameraOfTheLastCarriageShowsThenTheCabsTwoAndBackForEveryLength) {
    CreateWorldController();
    LayStraightTrack(3000.0f);
    for (const TrainConfig& config : Configs.Trains.TrainConfigs) {
        // Runs from the locomotive alone to the full train. With one owned, the front and back
        // views are the same object, so the chase camera is the locomotive's own.
        for (int owned = 1; owned <= static_cast<int>(config.CarriageConfigs.size()); ++owned) {
            TrainController& train = CreateTrain(std::make_shared<::Train>(config, false, owned));
            Frames(1);
            const CarriageView& locomotive = *train.CarriageViews().front();
            const CarriageView& last = *train.CarriageViews().back();
            const std::string where = config.TrainId + " x" + std::to_string(owned);
            // The first camera stands at the end again, so three changes run through the cycle and
            // the fourth check proves that it wraps around.
            for (const engine::GameObject* expected : {last.Cam1, locomotive.Cam2, locomotive.Cam3, last.Cam1}) {
                const engine::Camera* shown = engine::Camera::Main(*Engine);
                ASSERT_NE(shown, nullptr) << where;
                EXPECT_EQ(&shown->GameObject(), expected) << where << " camera " << train.CurrentCamNumber();
                train.ChangeCamera();
            }
            // The views are destroyed one by one besides the train itself. The frame afterwards
            // lets the removal take effect before the next train is built, so the main camera
            // found then belongs to the new train.
            for (CarriageView* view : train.CarriageViews()) engine::Destroy(view->GameObject());
            engine::Destroy(train.GameObject());
            Frames(1);
        }
    }
}

TEST_F(CarriageTemplates, TheChaseCameraShowsTheWholeTrainAndTheTrackBeyondItsNose) {
    CreateWorldController();
    // A start shift that puts even the longest train wholly on the straight track.
    LayStraightTrack(3000.0f, 150.0f);
    for (const TrainConfig& config : Configs.Trains.TrainConfigs) {
        // Every carriage is owned, which makes the train as long as its configuration allows and
        // the view hardest to fit.
        TrainController& train =
            CreateTrain(std::make_shared<::Train>(config, false, static_cast<int>(config.CarriageConfigs.size())));
        Frames(1);
        const engine::Camera* camera = engine::Camera::Main(*Engine);
        ASSERT_NE(camera, nullptr) << config.TrainId;
        const engine::Vector2 screen = camera->ScreenSize();
        // The depth check comes first because a point behind the camera can still project to
        // coordinates inside the screen. Points exactly on the edge count as outside.
        const auto onScreen = [&](engine::Vector3 world) {
            const engine::Vector3 p = camera->WorldToScreenPoint(world);
            return p.z > 0.0f && p.x > 0.0f && p.x < screen.x && p.y > 0.0f && p.y < screen.y;
        };
        // Along +X: a carriage reaches 8.5 either way of its middle and 5 up at the most.
        const engine::Vector3 last = train.CarriageViews().back()->Transform().Position();
        // A carriage's position is its middle, so half its length leads to the nose. With the
        // front middle at x = 200 the nose is at 208.5 and the point on the track ahead at 308.5.
        const engine::Vector3 nose = train.CarriageViews().front()->Transform().Position() + engine::Vector3{8.5f, 0.0f, 0.0f};
        const engine::Vector3 noseTop = nose + engine::Vector3{0.0f, 5.0f, 0.0f};
        const engine::Vector3 trackAhead = nose + engine::Vector3{100.0f, 0.0f, 0.0f};
        // The rear end is the last carriage's middle less the same 8.5, so both ends of the train
        // are tested.
        EXPECT_TRUE(onScreen(last - engine::Vector3{8.5f, 0.0f, 0.0f})) << config.TrainId;
        EXPECT_TRUE(onScreen(noseTop)) << config.TrainId;
        EXPECT_TRUE(onScreen(trackAhead)) << config.TrainId;
        // The track ahead shows above the locomotive's roof rather than behind the train.
        EXPECT_GT(camera->WorldToScreenPoint(trackAhead).y, camera->WorldToScreenPoint(noseTop).y) << config.TrainId;
        // Cleared away as in the test above, so the next train does not share the track or the
        // main camera with this one.
        for (CarriageView* view : train.CarriageViews()) engine::Destroy(view->GameObject());
        engine::Destroy(train.GameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace drive_test
