// The keyboard stand-in for the driving screen: the arrows move the slider and with it the engine speed, space
// holds the brake with its sound, C changes the camera, and the labels show the speed and the way ahead.
#include "Scenes/DriveKeys.h"
#include "engine/InputEvent.h"
#include "engine/ui/Text.h"
#include "game/drive/WorldDriveFixture.h"

namespace drive_test {
namespace {

class DriveKeysTest : public WorldDrive {
public:
    void Key(engine::InputEventType type, engine::KeyCode key) {
        engine::InputEvent event;
        event.Type = type;
        event.Key = key;
        Platform.Queue(event);
    }
    DriveKeys& Keys() { return *Engine->Scenes().ActiveScene().FindObjectOfType<DriveKeys>(); }
};

TEST_F(DriveKeysTest, ArrowsSpaceAndCDriveTheTrainAsTheScreensControlsWould) {
    Drive(WorldLoadingSettings(std::string("st_04"), std::string("st_03")));
    Key(engine::InputEventType::KeyDown, engine::KeyCode::UpArrow);
    RunFor(1.0);
    Key(engine::InputEventType::KeyUp, engine::KeyCode::UpArrow);
    Frames(1);
    const float slider = Keys().SliderValue();
    EXPECT_NEAR(slider, DriveKeys::SliderSpeed * 1.0f, 0.05f);
    EXPECT_EQ(Train().EngineSpeed(), slider * Train().Train->EngineSpeedMax());
    RunFor(2.0);
    EXPECT_GT(Train().Train->CurrentSpeed, 0.0f);
    EXPECT_EQ(Keys().SpeedText->GetText(), "SPEED: " + std::to_string(static_cast<int>(Train().Train->CurrentSpeed)));
    EXPECT_EQ(Keys().DistanceToNextStationText->GetText().rfind("STATION: ", 0), 0u);

    Key(engine::InputEventType::KeyDown, engine::KeyCode::Space);
    Frames(1);
    EXPECT_TRUE(Train().IsBrake());
    Key(engine::InputEventType::KeyUp, engine::KeyCode::Space);
    Frames(1);
    EXPECT_FALSE(Train().IsBrake());
    EXPECT_EQ(Audio.Brakes, (std::vector<bool>{true, false}));

    Key(engine::InputEventType::KeyDown, engine::KeyCode::C);
    Frames(1);
    EXPECT_EQ(Train().CurrentCamNumber(), 2);
}

}  // namespace
}  // namespace drive_test
