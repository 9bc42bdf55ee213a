// Gold and diamonds: starting balances, paying, the change event and the save after each change.
#include "Controllers/ResourcesController.h"

#include <gtest/gtest.h>

#include "Controllers/SerializationController.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "game/shell/TestFolder.h"

namespace {

// Runs the resources controller together with a real serialization controller on a temporary
// folder, so balances can be checked in memory, in the events and in the save file. SetUp points
// the persistent data path at that folder. A test may then write a save file, and only after that
// calls Start, which builds both controllers and begins to record events. SavedResources reads the
// file anew on each call and so shows what has really been written.
struct Resources : ::testing::Test {
    shell_test::TestFolder folder;
    ResourcesConfig config{/*InitialDiamondsCount*/ 5, /*InitialGoldCount*/ 150};
    std::optional<SerializationController> serialization;
    std::optional<ResourcesController> resources;
    std::vector<ResourceType> events;

    void SetUp() override { ASSERT_TRUE(engine::Files::SetPersistentDataPath(folder.Path())); }

    // The serialization controller comes first because the resources controller is built on it. A
    // second call builds both again from whatever save file is there at that moment.
    void Start() {
        serialization.emplace();
        resources.emplace(config, *serialization);
        SerializationController::Sources sources;
        // Asked at the time of each save, so the file gets the balances of that moment and not
        // those of the start.
        sources.ResourceDatas = [this] { return resources->ResourceDatas(); };
        serialization->SetSources(sources);
        resources->OnResourceUpdated.Add(this, [this](ResourceType type) { events.push_back(type); });
    }
    std::string SavePath() const { return folder.File("PlayerData.json"); }
    // The saved resource list as (type, count) pairs, in file order.
    std::vector<std::pair<int, int>> SavedResources() const {
        const auto text = engine::Files::ReadAllText(SavePath());
        if (!text) return {};
        std::vector<std::pair<int, int>> saved;
        // The document needs a name of its own: a loop over a member of a temporary would go on
        // reading after the temporary was gone.
        const engine::Json json = *engine::ParseJson(*text);
        for (const auto& r : json["ResourceDatas"])
            saved.emplace_back(r["ResourceType"].get<int>(), r["Count"].get<int>());
        return saved;
    }
};

TEST_F(Resources, FirstStartBeginsWithTheConfiguredBalancesGoldFirst) {
    Start();
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 150);
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Diamond), 5);
    // No balance has changed yet, so the file is requested directly. In the pairs below, gold is
    // type 0 and diamonds are type 1.
    serialization->Save();
    EXPECT_EQ(SavedResources(), (std::vector<std::pair<int, int>>{{0, 150}, {1, 5}}));
    EXPECT_TRUE(events.empty());
}

TEST_F(Resources, SavedListIsTakenAsItIsAndKeepsItsOrder) {
    // Diamonds come first here, the reverse of a new game, and both counts differ from the
    // configured 150 and 5, so neither order nor value can come from the configuration.
    shell_test::WriteText(SavePath(), R"({"ResourceDatas": [{"Count": 7, "ResourceType": 1}, {"Count": 900, "ResourceType": 0}]})");
    Start();
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 900);
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Diamond), 7);
    resources->AddResource(ResourceType::Gold, 100);
    EXPECT_EQ(SavedResources(), (std::vector<std::pair<int, int>>{{1, 7}, {0, 1000}}));
}

TEST_F(Resources, RemoveSucceedsUpToTheBalanceAndOtherwiseChangesNothing) {
    struct Case {
        std::int32_t remove;
        bool ok;
        std::int32_t left;
    };
    // 150 is the exact balance and leaves 0, while 151 is one too many and is refused. Removing 0
    // counts as a success, so it also saves and raises the event.
    for (const Case c : {Case{150, true, 0}, Case{151, false, 150}, Case{0, true, 150}, Case{1, true, 149}}) {
        // Without this the next round would load the balance that the round before it had saved
        // instead of starting from 150.
        std::filesystem::remove(SavePath());
        events.clear();
        Start();
        EXPECT_EQ(resources->RemoveResource(ResourceType::Gold, c.remove), c.ok) << c.remove;
        EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), c.left) << c.remove;
        EXPECT_EQ(resources->GetResourceCount(ResourceType::Diamond), 5);
        // A refused payment writes no file and raises nothing.
        EXPECT_EQ(engine::Files::Exists(SavePath()), c.ok) << c.remove;
        EXPECT_EQ(events, c.ok ? std::vector<ResourceType>{ResourceType::Gold} : std::vector<ResourceType>{}) << c.remove;
    }
}

TEST_F(Resources, EachChangeIsOnDiskBeforeListenersHearOfItAndNamesOnlyItsCurrency) {
    Start();
    std::vector<std::pair<int, int>> seenOnDisk;
    // Reads the file from inside the event, so an event raised before the save would record the
    // old count or none. The address only serves as the listener's identity.
    resources->OnResourceUpdated.Add(&seenOnDisk, [&](ResourceType type) {
        for (const auto& [t, count] : SavedResources())
            if (t == static_cast<int>(type)) seenOnDisk.emplace_back(t, count);
    });
    resources->AddResource(ResourceType::Diamond, 3);
    resources->AddResource(ResourceType::Gold, -200);  // paying through Add is not checked
    ASSERT_TRUE(resources->RemoveResource(ResourceType::Diamond, 8));
    EXPECT_EQ(events, (std::vector<ResourceType>{ResourceType::Diamond, ResourceType::Gold, ResourceType::Diamond}));
    // Diamonds go 5 + 3 = 8 and later 8 - 8 = 0; gold goes 150 - 200 = -50, as only RemoveResource
    // refuses to go below zero.
    EXPECT_EQ(seenOnDisk, (std::vector<std::pair<int, int>>{{1, 8}, {0, -50}, {1, 0}}));

    // Removes only the listener added in Start, so the fourth change below must leave the recorded
    // events at three.
    resources->OnResourceUpdated.RemoveAll(this);
    resources->AddResource(ResourceType::Gold, 1);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Resources, BalancesStopAtThe32BitLimitsInsteadOfWrappingAround) {
    Start();
    struct Case {
        std::int32_t add;
        std::int32_t gold;
    };
    // From 150 gold: grants past the top stay at the top, payments past the bottom stay at the bottom.
    for (const Case c : {Case{INT32_MAX, INT32_MAX}, Case{999999, INT32_MAX}, Case{INT32_MIN, -1}, Case{INT32_MIN, INT32_MIN},
                         Case{-1, INT32_MIN}, Case{INT32_MAX, -1}}) {
        // Each step starts from the balance the step before it left: the top, still the top, top
        // plus INT32_MIN = -1, the bottom, still the bottom, and bottom plus INT32_MAX = -1.
        resources->AddResource(ResourceType::Gold, c.add);
        EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), c.gold) << c.add;
    }
    // No balance is below the most negative amount, so removing it adds 2^31.
    ASSERT_TRUE(resources->RemoveResource(ResourceType::Gold, INT32_MIN));
    // The balance was -1, and -1 + 2^31 = 2147483647, which is exactly INT32_MAX, so the sum fits
    // without being cut off.
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), INT32_MAX);
    EXPECT_EQ(SavedResources().at(0), (std::pair<int, int>{0, INT32_MAX}));
}

TEST_F(Resources, SaveLackingACurrencyGetsItBackAtZero) {
    shell_test::WriteText(SavePath(), R"({"ResourceDatas": [{"Count": 40, "ResourceType": 1}]})");
    // In place before Start, so that a line logged while the saved list is being read is caught as
    // well.
    shell_test::LogCapture log;
    Start();
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Gold), 0);
    EXPECT_EQ(resources->GetResourceCount(ResourceType::Diamond), 40);
    EXPECT_TRUE(resources->RemoveResource(ResourceType::Gold, 0));
    // The missing currency is added behind the saved ones with 0, not with the configured 150.
    // Removing 0 just above is what causes this save.
    EXPECT_EQ(SavedResources(), (std::vector<std::pair<int, int>>{{1, 40}, {0, 0}}));
    EXPECT_NE(log.All().find("ResourceDatas"), std::string::npos);
}

}  // namespace
