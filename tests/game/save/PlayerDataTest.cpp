// The save file's records: member names, order and values, the lenient read, and the date form.
#include "Models/SerializationData/PlayerData.h"

#include <gtest/gtest.h>

#include "Controllers/SerializationController.h"
#include "Models/SerializationData/SaveDate.h"
#include "engine/Clock.h"
#include "engine/Files.h"

namespace {

// Checks the save file's records as text and as values. Keys lists the member names in the order
// in which the Json object holds them, which is the order in the file. A stored sample file is
// read through SerializationController::FromText and must come back from ToText unchanged; further
// texts show what may be absent and what makes the whole file unreadable. The date tests put a
// fixed time zone into the global clock and follow one instant through its stored number and back.
std::vector<std::string> Keys(const engine::Json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) keys.push_back(item.key());
    return keys;
}

std::string Golden() { return *engine::Files::ReadAllText(std::string(TUBELINE_TEST_DATA_DIR) + "/save/PlayerData.json"); }

TEST(PlayerData, RecordsListTheirMembersInFileOrder) {
    using Names = std::vector<std::string>;
    EXPECT_EQ(Keys(engine::ToJson(PlayerData{})),
              (Names{"GeneralSettingsData", "LocationDatas", "RealStationDatas", "ResourceDatas", "TaskDatas", "TrainDatas"}));
    // RoutesCompleted stands last, out of alphabetical order, so this also shows that members keep
    // the order in which they are added and are not sorted.
    EXPECT_EQ(Keys(engine::ToJson(GeneralSettingsData{})),
              (Names{"IsOpenShopWindowWithOutGetDiamondsByAds", "LastTimeGetDiamondsByAds", "MusicValue",
                     "RemainingAccelerationBuffTimerSeconds", "SFXValue", "TrainIdSelected", "RoutesCompleted"}));
    EXPECT_EQ(Keys(engine::ToJson(LocationData{})), (Names{"ConfigId", "IsUnlocked"}));
    EXPECT_EQ(Keys(engine::ToJson(RealStationData{})), (Names{"Id", "WeightToDropInTask"}));
    EXPECT_EQ(Keys(engine::ToJson(ResourceData{})), (Names{"Count", "ResourceType"}));
    EXPECT_EQ(Keys(engine::ToJson(TaskData{})),
              (Names{"EndTimeDate", "FinishStationId", "IsVip", "RewardDiamondsCount", "RewardGoldCount", "StartStationId"}));
    EXPECT_EQ(Keys(engine::ToJson(TrainData{})),
              (Names{"CarriagesCount", "CountOfUpgradeAcceleration", "CountOfUpgradeBrakingForce", "CountOfUpgradeSpeed",
                     "IsBought", "TrainId"}));
}

TEST(PlayerData, GoldenFileReadsMemberByMemberAndWritesBackByteForByte) {
    const std::string golden = Golden();
    std::string error;
    const auto data = SerializationController::FromText(golden, &error);
    ASSERT_TRUE(data) << error;

    const GeneralSettingsData& settings = data->GeneralSettingsData;
    EXPECT_TRUE(settings.IsOpenShopWindowWithOutGetDiamondsByAds);
    // The stored form of a local date is INT64_MIN, which sets only the top bit, plus the ticks of
    // the instant in UTC. These ticks are 12:00 UTC on 1 March 2024, the example instant used
    // further down.
    EXPECT_EQ(settings.LastTimeGetDiamondsByAds, INT64_MIN + 638448912000000000LL);
    EXPECT_EQ(settings.MusicValue, 0.8f);
    EXPECT_EQ(settings.RemainingAccelerationBuffTimerSeconds, 95);
    EXPECT_EQ(settings.SFXValue, 0.35f);
    EXPECT_EQ(settings.TrainIdSelected, "train_02");
    EXPECT_EQ(settings.RoutesCompleted, 17);

    // ASSERT and not EXPECT before each group, as the lines after it index into the list and must
    // not run if it is shorter.
    ASSERT_EQ(data->LocationDatas.size(), 2u);
    EXPECT_EQ(data->LocationDatas[1].ConfigId, "loc_02");
    EXPECT_FALSE(data->LocationDatas[1].IsUnlocked);
    ASSERT_EQ(data->RealStationDatas.size(), 2u);
    EXPECT_EQ(data->RealStationDatas[1].Id, "st_07");
    EXPECT_EQ(data->RealStationDatas[1].WeightToDropInTask, 0.025f);
    ASSERT_EQ(data->ResourceDatas.size(), 2u);
    EXPECT_EQ(data->ResourceDatas[0].ResourceType, ResourceType::Gold);
    EXPECT_EQ(data->ResourceDatas[0].Count, 1250);
    EXPECT_EQ(data->ResourceDatas[1].ResourceType, ResourceType::Diamond);
    EXPECT_EQ(data->ResourceDatas[1].Count, 7);
    ASSERT_EQ(data->TaskDatas.size(), 2u);
    const TaskData& vip = data->TaskDatas[1];
    // This is 576000000000 ticks of 100 nanoseconds, or 16 hours, later than the settings date
    // above, and so 04:00 UTC on 2 March 2024.
    EXPECT_EQ(vip.EndTimeDate, -8584922548854775808LL);
    EXPECT_EQ(vip.FinishStationId, "st_07");
    EXPECT_TRUE(vip.IsVip);
    EXPECT_EQ(vip.RewardDiamondsCount, 3);
    EXPECT_EQ(vip.RewardGoldCount, 400);
    EXPECT_EQ(vip.StartStationId, "st_02");
    ASSERT_EQ(data->TrainDatas.size(), 2u);
    const TrainData& train = data->TrainDatas[1];
    EXPECT_EQ(train.CarriagesCount, 2);
    EXPECT_EQ(train.CountOfUpgradeAcceleration, 0);
    EXPECT_EQ(train.CountOfUpgradeBrakingForce, 2);
    EXPECT_EQ(train.CountOfUpgradeSpeed, 0);
    EXPECT_TRUE(train.IsBought);
    EXPECT_EQ(train.TrainId, "train_02");

    // Compares the full text, so spacing, member order and the way numbers are written count as
    // well as the values.
    EXPECT_EQ(SerializationController::ToText(*data), golden);
}

TEST(PlayerData, EmptyTextsAreWrittenAndReadAsEmptyStrings) {
    PlayerData data;
    data.TrainDatas.push_back(TrainData(false, "", false, 1));
    data.TaskDatas.push_back(TaskData("", "", 0));
    const std::string text = SerializationController::ToText(data);
    // The text itself is searched because the reader fills in absent members: a writer that left
    // out an empty string would go unnoticed if only the values read back were compared.
    EXPECT_NE(text.find(R"("TrainIdSelected": "")"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("TrainId": "")"), std::string::npos) << text;

    const auto back = SerializationController::FromText(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->GeneralSettingsData.TrainIdSelected, "");
    EXPECT_EQ(back->TrainDatas.at(0).TrainId, "");
    EXPECT_EQ(back->TaskDatas.at(0).StartStationId, "");
}

TEST(PlayerData, AbsentListsReadAsEmptyAndAbsentSettingsAsANewRecord) {
    // An empty object is a valid save. The volumes then come from a new settings record, which has
    // them at 1 and not at 0.
    const auto empty = SerializationController::FromText("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->LocationDatas.empty());
    EXPECT_TRUE(empty->TrainDatas.empty());
    EXPECT_EQ(empty->GeneralSettingsData.MusicValue, 1.0f);
    EXPECT_EQ(empty->GeneralSettingsData.SFXValue, 1.0f);
    EXPECT_EQ(empty->GeneralSettingsData.LastTimeGetDiamondsByAds, 0);
    EXPECT_FALSE(empty->GeneralSettingsData.IsOpenShopWindowWithOutGetDiamondsByAds);

    // A settings record that lacks members keeps the new record's values for them.
    const auto partial = SerializationController::FromText(R"({"GeneralSettingsData": {"MusicValue": 0.5},
        "ResourceDatas": [{"Count": 40, "ResourceType": 1}]})");
    ASSERT_TRUE(partial);
    // The member in the file wins while its absent neighbour keeps 1.0, so the defaults are filled
    // in for each member and not for the record as a whole.
    EXPECT_EQ(partial->GeneralSettingsData.MusicValue, 0.5f);
    EXPECT_EQ(partial->GeneralSettingsData.SFXValue, 1.0f);
    ASSERT_EQ(partial->ResourceDatas.size(), 1u);
    EXPECT_EQ(partial->ResourceDatas[0].ResourceType, ResourceType::Diamond);
}

TEST(PlayerData, MembersOfTheWrongFormMakeTheFileUnreadable) {
    // Absent members are accepted but wrong forms are not: text that is no JSON, a list at the
    // top, an object in place of a list, a string in place of a number, 5000000000, which is
    // beyond the 32-bit maximum of 2147483647, and a 1 where true or false belongs.
    for (const char* text : {"not json", "[]", R"({"ResourceDatas": {"Count": 1}})", R"({"ResourceDatas": [{"Count": "many"}]})",
                             R"({"GeneralSettingsData": {"RoutesCompleted": 5000000000}})", R"({"TaskDatas": [{"IsVip": 1}]})"}) {
        // Declared inside the loop, so a message left by one text cannot satisfy the check for the
        // next.
        std::string error;
        EXPECT_FALSE(SerializationController::FromText(text, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(PlayerData, RecordsAreCreatedTheWaysTheControllersMakeThem) {
    // Three arguments make a usual task, with no diamonds and 0 as its end time. The form with
    // diamonds and an end date, used in the zone test below, makes a VIP task.
    const TaskData usual("st_01", "st_02", 150);
    EXPECT_FALSE(usual.IsVip);
    EXPECT_EQ(usual.RewardDiamondsCount, 0);
    EXPECT_EQ(usual.EndTimeDate, 0);
    EXPECT_EQ(usual.StartStationId, "st_01");
    EXPECT_EQ(usual.FinishStationId, "st_02");

    const TrainData train(true, "train_03", true, 2);
    EXPECT_EQ(train.TrainId, "train_03");
    EXPECT_TRUE(train.IsBought);
    EXPECT_EQ(train.CarriagesCount, 2);
    EXPECT_EQ(train.CountOfUpgradeSpeed + train.CountOfUpgradeAcceleration + train.CountOfUpgradeBrakingForce, 0);

    const ResourceData diamonds(ResourceType::Diamond, 12);
    EXPECT_EQ(diamonds.ResourceType, ResourceType::Diamond);
    EXPECT_EQ(diamonds.Count, 12);
}

// Gives each test a time zone of its own choice, so the results do not depend on the machine. The
// offset source is global to the process, so TearDown clears it, or later tests would run in the
// last zone set here.
class SaveDateTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Clock::SetOffsetSource({}); }
    static void Zone(int hours) {
        // Ignores the date it is given, so the offset is the same all year and no daylight saving
        // shift can enter the expected hours.
        engine::Clock::SetOffsetSource([hours](engine::DateTime) { return engine::TimeSpan(hours, 0, 0); });
    }
};

TEST_F(SaveDateTest, ExampleInstantBothWays) {
    Zone(3);
    const auto utc = *engine::DateTime::Create(2024, 3, 1, 12, 0, 0, engine::DateTimeKind::Utc);
    ASSERT_EQ(utc.Ticks(), 638448912000000000LL);
    const engine::DateTime local = utc.ToLocalTime();
    EXPECT_EQ(local.Hour(), 15);

    // The number is INT64_MIN + 638448912000000000, the UTC ticks from above. The three hours of
    // the zone are not in it, which is why the UTC value on the next line gives the same number.
    EXPECT_EQ(SaveDate::ToSaveForm(local), -8584923124854775808LL);
    EXPECT_EQ(SaveDate::ToSaveForm(utc), -8584923124854775808LL);  // stored as the local time it is

    const engine::DateTime back = SaveDate::FromSaveForm(-8584923124854775808LL);
    EXPECT_EQ(back.Kind(), engine::DateTimeKind::Local);
    // Equality of dates is checked next to the kind because the stored number holds UTC ticks:
    // reading must add the three hours again to arrive at 15:00.
    EXPECT_EQ(back, local);
    EXPECT_EQ(back.ToUniversalTime(), utc);
}

TEST_F(SaveDateTest, VipEndTimeWrittenInOneZoneIsTheSameInstantInAnother) {
    Zone(2);
    const auto end = *engine::DateTime::Create(2024, 7, 9, 16, 0, 0, engine::DateTimeKind::Local);
    // Converted while the zone is still two hours ahead, giving 14:00 UTC. After the switch below,
    // the same local 16:00 would convert to 21:00 UTC.
    const engine::DateTime endUtc = end.ToUniversalTime();
    const TaskData vip("st_01", "st_05", 300, 2, end);
    EXPECT_TRUE(vip.IsVip);
    EXPECT_EQ(vip.RewardDiamondsCount, 2);
    PlayerData data;
    data.TaskDatas.push_back(vip);
    const auto text = SerializationController::ToText(data);

    // Stands for a player who opens the save in another zone; the text was finished before the
    // switch, so only the reading uses the new offset.
    Zone(-5);
    const auto read = SerializationController::FromText(text);
    ASSERT_TRUE(read);
    const engine::DateTime back = SaveDate::FromSaveForm(read->TaskDatas.at(0).EndTimeDate);
    EXPECT_EQ(back.Hour(), 9);  // 14:00 UTC seen five hours behind
    EXPECT_EQ(back.ToUniversalTime(), endUtc);
    EXPECT_EQ(back.ToUniversalTime().Hour(), 14);
}

TEST_F(SaveDateTest, ZeroIsNeverAndANonDateIsReadAsNever) {
    // An offset other than zero matters here: a value wrongly converted between UTC and local time
    // would come back one hour off.
    Zone(1);
    // 0 is what a new settings record and a usual task hold for their dates, so it must read as
    // the earliest date without any zone shift.
    EXPECT_EQ(SaveDate::FromSaveForm(0), engine::DateTime::MinValue());
    // Plain ticks without a zone come back unchanged.
    EXPECT_EQ(SaveDate::FromSaveForm(638448912000000000LL).Ticks(), 638448912000000000LL);
    // Bits 0-61 more than a day beyond year 9999.
    EXPECT_EQ(SaveDate::FromSaveForm(INT64_MIN + engine::DateTime::MaxTicks + engine::TimeSpan::TicksPerDay + 1), engine::DateTime::MinValue());
}

}  // namespace
