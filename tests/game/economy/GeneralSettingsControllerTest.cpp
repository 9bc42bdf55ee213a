// General settings: the diamonds waiting time against the local clock, the speed buff countdown in
// scaled game time with a save each second, and the settings that save when changed.
#include "Controllers/GeneralSettingsController.h"

#include <gtest/gtest.h>

#include "Controllers/SerializationController.h"
#include "Helpers/ConvertHelper.h"
#include "Models/SerializationData/SaveDate.h"
#include "game/economy/EconomyFixtures.h"

namespace {

using namespace economy_test;

// Runs the settings controller against a real save file, with wall time and game time moved
// separately. A test may first write a save with WriteSettings, then calls Start, which builds the
// controllers from that file; afterwards RunSeconds drives the routines and SetLocalNow moves the
// clock. Assertions read either the controller or the file, and the difference between the two
// shows which changes are saved at once and which wait for a later save.
class GeneralSettingsTest : public EconomyTest {
protected:
    void Start() {
        // The serialization controller comes first because the settings controller is handed a
        // reference to it. The source lambda dereferences settings when a save is gathered, so it
        // is registered once settings exists.
        serialization.emplace();
        settings.emplace(config, *serialization, Host);
        SerializationController::Sources sources;
        sources.GeneralSettingsData = [this] { return settings->GeneralSettingsData(); };
        serialization->SetSources(sources);
        settings->GetDiamondsByAdsTimerFinished.Add(this, [this] { ++finished; });
    }
    // Call before Start, which reads the file. The fixed values (0.5, 0.25, "b", 7) differ from
    // the defaults of a first start, so a test can tell a loaded record from a fresh one.
    void WriteSettings(engine::DateTime lastDiamonds, bool shopOpened, int buffSeconds = 0) {
        WriteSave(R"({"GeneralSettingsData": {"LastTimeGetDiamondsByAds": )" +
                  std::to_string(SaveDate::ToSaveForm(lastDiamonds)) +
                  R"(, "IsOpenShopWindowWithOutGetDiamondsByAds": )" + (shopOpened ? "true" : "false") +
                  R"(, "RemainingAccelerationBuffTimerSeconds": )" + std::to_string(buffSeconds) +
                  R"(, "MusicValue": 0.5, "SFXValue": 0.25, "TrainIdSelected": "b", "RoutesCompleted": 7}})");
    }
    // Reads the file, not the controller, so it shows the seconds as last saved.
    int SavedBuffSeconds() const { return ReadSave()["GeneralSettingsData"]["RemainingAccelerationBuffTimerSeconds"]; }

    GeneralSettingsConfig config;  // a waiting time of 3600 seconds
    // Declared before settings and therefore destroyed after it, as settings was built with a
    // reference to it.
    std::optional<SerializationController> serialization;
    std::optional<GeneralSettingsController> settings;
    // How often the waiting time has run out since Start.
    int finished = 0;
};

TEST_F(GeneralSettingsTest, FirstStartHasNoWaitAndTheDefaultRecord) {
    Start();
    EXPECT_FALSE(settings->DiamondsByAdsExecuted);
    EXPECT_EQ(settings->GeneralSettings().MusicValue(), 1.0f);
    EXPECT_EQ(settings->GeneralSettings().SFXValue(), 1.0f);
    EXPECT_EQ(settings->GeneralSettings().TrainIdSelected(), "");
    EXPECT_FALSE(settings->IsAccelerationBuffApplied());
    // Some play time passes to show that no finish event arrives late when there was nothing to
    // wait for.
    RunSeconds(5);
    EXPECT_EQ(finished, 0);
}

TEST_F(GeneralSettingsTest, StartTenSecondsAfterDiamondsWaitsOutTheRestInUnpausedPlay) {
    WriteSettings(Local(2026, 3, 10, 11, 59, 50), true);
    Start();
    EXPECT_TRUE(settings->DiamondsByAdsExecuted);
    // 3600 seconds of waiting less the ten already gone by; 3590 is 59 minutes and 50 seconds.
    EXPECT_EQ(settings->RemainingGetDiamondsByAdsTimeSeconds, 3590.0);
    EXPECT_EQ(ConvertHelper::GetTimeStringWithSeconds(settings->RemainingGetDiamondsByAdsTimeSeconds), "59:50");
    EXPECT_TRUE(settings->GeneralSettings().IsOpenShopWindowWithOutGetDiamondsByAds());

    // The clock is read once; moving it later changes nothing. A pause holds the countdown.
    SetLocalNow(Local(2026, 3, 12, 0));
    Time().SetTimeScale(0.0f);
    // RunSeconds counts frames, not game time: at a time scale of zero these 28800 frames run but
    // add nothing to the countdown.
    RunSeconds(7200);
    EXPECT_EQ(settings->RemainingGetDiamondsByAdsTimeSeconds, 3590.0);
    Time().SetTimeScale(1.0f);

    // Stops one second short of 3590, so the next second must bring both the event and the cleared
    // flag.
    RunSeconds(3589);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(settings->DiamondsByAdsExecuted);
    RunSeconds(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(settings->DiamondsByAdsExecuted);
    // Further play must not raise the event a second time.
    RunSeconds(10);
    EXPECT_EQ(finished, 1);
}

// From 11:00 to 12:00 exactly 3600 seconds have passed, which already counts as waited out. The
// shop flag is cleared in memory during Start while the file keeps its old value until the next
// save.
TEST_F(GeneralSettingsTest, StartAfterTheWaitClearsTheShopFlagForTheStartUpSave) {
    WriteSettings(Local(2026, 3, 10, 11, 0, 0), true);
    Start();
    EXPECT_FALSE(settings->DiamondsByAdsExecuted);
    EXPECT_FALSE(settings->GeneralSettings().IsOpenShopWindowWithOutGetDiamondsByAds());
    EXPECT_TRUE(ReadSave()["GeneralSettingsData"]["IsOpenShopWindowWithOutGetDiamondsByAds"].get<bool>());
    serialization->Save();
    EXPECT_FALSE(ReadSave()["GeneralSettingsData"]["IsOpenShopWindowWithOutGetDiamondsByAds"].get<bool>());
    // The save rewrites the whole record, so fields that no one touched must come through with
    // their loaded values.
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["RoutesCompleted"], 7);
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["TrainIdSelected"], "b");
}

// The elapsed time is negative here and is not clamped: 3600 - (-3600) = 7200 seconds to wait.
TEST_F(GeneralSettingsTest, ClockSetBackWaitsLongerThanTheWaitingTime) {
    WriteSettings(Local(2026, 3, 10, 13, 0, 0), false);  // an hour in the future
    Start();
    EXPECT_TRUE(settings->DiamondsByAdsExecuted);
    EXPECT_EQ(settings->RemainingGetDiamondsByAdsTimeSeconds, 7200.0);
}

TEST_F(GeneralSettingsTest, DiamondsTakenNowSaveTheLocalTimeAndWaitTheWholeTime) {
    Start();
    SetLocalNow(Local(2026, 3, 10, 12, 30, 15));
    // Stamps the current local time and saves without a separate Save call, so the file can be
    // read right after it.
    settings->StartGetDiamondsByAdsTimer();
    EXPECT_TRUE(settings->DiamondsByAdsExecuted);
    EXPECT_EQ(settings->RemainingGetDiamondsByAdsTimeSeconds, 3600.0);
    const std::int64_t saved = ReadSave()["GeneralSettingsData"]["LastTimeGetDiamondsByAds"];
    EXPECT_EQ(SaveDate::FromSaveForm(saved), Local(2026, 3, 10, 12, 30, 15));
    EXPECT_EQ(settings->GeneralSettings().LastTimeGetDiamondsByAds(), Local(2026, 3, 10, 12, 30, 15));
    RunSeconds(3600);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(settings->DiamondsByAdsExecuted);
}

TEST_F(GeneralSettingsTest, BuffCountsDownInScaledSecondsSavingEachTickAndStopsWhereItWas) {
    Start();
    const engine::RoutineHandle handle = settings->StartAccelerationBuffTimer(300);
    EXPECT_TRUE(handle.IsRunning());
    EXPECT_EQ(settings->GetRemainingAccelerationBuffTimerSeconds(), 300);
    EXPECT_TRUE(settings->IsAccelerationBuffApplied());
    EXPECT_FALSE(SaveExists());  // the first save comes with the first tick

    // One tick per second of game time: 300 becomes 299 and is saved in the same step.
    RunSeconds(1);
    EXPECT_EQ(SavedBuffSeconds(), 299);
    RunSeconds(99);
    EXPECT_EQ(settings->GetRemainingAccelerationBuffTimerSeconds(), 200);
    EXPECT_EQ(SavedBuffSeconds(), 200);

    Time().SetTimeScale(0.0f);  // paused
    RunSeconds(50);
    EXPECT_EQ(settings->GetRemainingAccelerationBuffTimerSeconds(), 200);
    Time().SetTimeScale(1.0f);

    // Ends the routine but keeps the remaining seconds, which the next start passes in again.
    settings->StopAccelerationBuffTimerRoutine();  // back to the menu
    EXPECT_TRUE(handle.IsDone());
    RunSeconds(20);
    EXPECT_EQ(settings->GetRemainingAccelerationBuffTimerSeconds(), 200);

    // The next route resumes from what was stored.
    const engine::RoutineHandle next = settings->StartAccelerationBuffTimer(settings->GetRemainingAccelerationBuffTimerSeconds());
    // Runs the buff out: the final tick must save the zero as well, or a restart would bring back
    // a used buff.
    RunSeconds(200);
    EXPECT_TRUE(next.IsDone());
    EXPECT_EQ(SavedBuffSeconds(), 0);
    EXPECT_FALSE(settings->IsAccelerationBuffApplied());
}

TEST_F(GeneralSettingsTest, SecondsAddedWhileTheBuffRunsLengthenIt) {
    Start();
    const engine::RoutineHandle handle = settings->StartAccelerationBuffTimer(3);
    RunSeconds(1);
    // The running routine works on the remaining count, not on a fixed end: 3 - 1 = 2, plus 5
    // makes 7. Six more seconds leave one, and the seventh ends it, eight seconds after the start.
    settings->AddAccelerationBuffTimerSeconds(5);
    EXPECT_EQ(settings->GetRemainingAccelerationBuffTimerSeconds(), 7);
    EXPECT_EQ(SavedBuffSeconds(), 2);  // not saved until the next tick
    RunSeconds(6);
    EXPECT_TRUE(handle.IsRunning());
    RunSeconds(1);
    EXPECT_TRUE(handle.IsDone());
}

TEST_F(GeneralSettingsTest, VolumesAndTheShopFlagSaveAtOnceTheSelectedTrainDoesNot) {
    Start();
    settings->ChangeMusicValue(0.3f);
    // Read back as a float on purpose: 0.3f is not the double 0.3, so comparing at double
    // precision could fail on a correct save.
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["MusicValue"].get<float>(), 0.3f);
    settings->ChangeSFXValue(0.7f);
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["SFXValue"].get<float>(), 0.7f);
    settings->ChangeIsOpenShopWindowWithOutGetDiamondsByAds(true);
    EXPECT_TRUE(ReadSave()["GeneralSettingsData"]["IsOpenShopWindowWithOutGetDiamondsByAds"].get<bool>());
    settings->SetTrainIdSelected("x");
    EXPECT_EQ(settings->GeneralSettingsData().TrainIdSelected, "x");
    // The file still holds the empty id from the saves above; the new one goes out with whichever
    // save comes next.
    EXPECT_EQ(ReadSave()["GeneralSettingsData"]["TrainIdSelected"], "");
}

}  // namespace
