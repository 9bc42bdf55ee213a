// The analytics hub: provider registration, fan-out order and the debug log line.
#include "Analytics/GameAnalytics.h"

#include <gtest/gtest.h>

#include "game/shell/TestFolder.h"

namespace {

// Records every call as one text, in the order received.
class RecordingProvider final : public IGameAnalyticsProvider {
public:
    // The list is borrowed and must outlive the provider. Several providers may share one, which
    // is what makes the order of calls between them visible.
    RecordingProvider(std::string name, std::vector<std::string>* calls) : _name(std::move(name)), _calls(calls) {}
    void OnRewardedStart(const std::string& p) override { _calls->push_back(_name + ":rv_start:" + p); }
    void OnRewardedEnd(const std::string& p) override { _calls->push_back(_name + ":rv_end:" + p); }
    void OnInterstitialStart(const std::string& p) override { _calls->push_back(_name + ":it_start:" + p); }
    void OnInterstitialEnd(const std::string& p) override { _calls->push_back(_name + ":it_end:" + p); }
    void OnEvent(const std::string& evt, const AnalyticsDataOption& data) override {
        // Adds the number of parameters only if there is data: "b:event:buy_train:1" with one
        // parameter, no suffix without data, and ":0" for data that is present but empty.
        _calls->push_back(_name + ":event:" + evt + (data ? ":" + std::to_string(data->size()) : ""));
    }

private:
    std::string _name;
    std::vector<std::string>* _calls;
};

// Unhooks what a test hooked, so the process-wide hub is clean for the next test.
struct HubGuard {
    std::vector<std::string> ids;
    // Runs on an early return from a failed ASSERT too. An id that is no longer hooked does no
    // harm here, as unhooking it just returns false.
    ~HubGuard() {
        for (const auto& id : ids) GameAnalytics::UnhookProvider(id);
    }
};

TEST(GameAnalytics, SecondHookUnderTakenIdIsRefusedAndFirstProviderStays) {
    std::vector<std::string> calls;
    RecordingProvider first("first", &calls), second("second", &calls);
    // Declared after the providers and so destroyed before them: the hub lets go of its pointers
    // while the objects still exist.
    HubGuard guard{{"p"}};
    EXPECT_TRUE(GameAnalytics::HookProvider("p", &first));
    EXPECT_FALSE(GameAnalytics::HookProvider("p", &second));
    GameAnalytics::OnEvent("route_start");
    EXPECT_EQ(calls, (std::vector<std::string>{"first:event:route_start"}));

    // Unhooking reports whether the id was in use: false for an unknown id, true once for "p",
    // then false again. The event sent afterwards reaches nobody, so the count stays at 1.
    EXPECT_FALSE(GameAnalytics::UnhookProvider("never_hooked"));
    EXPECT_TRUE(GameAnalytics::UnhookProvider("p"));
    EXPECT_FALSE(GameAnalytics::UnhookProvider("p"));
    GameAnalytics::OnEvent("route_start");
    EXPECT_EQ(calls.size(), 1u);
}

TEST(GameAnalytics, EveryCallReachesProvidersInRegistrationOrderThenTheLog) {
    std::vector<std::string> calls;
    RecordingProvider b("b", &calls), a("a", &calls);
    HubGuard guard{{"zz", "aa"}};
    // "zz" is hooked before "aa", so a hub that went through its providers sorted by id would call
    // a first and fail the expected order.
    ASSERT_TRUE(GameAnalytics::HookProvider("zz", &b));
    ASSERT_TRUE(GameAnalytics::HookProvider("aa", &a));
    shell_test::LogCapture log;

    GameAnalytics::OnRewardedStart("rv_diamonds");
    GameAnalytics::OnRewardedEnd("rv_route_end");
    GameAnalytics::OnInterstitialStart("i_menu");
    GameAnalytics::OnInterstitialEnd("i_restart");
    GameAnalytics::OnEvent("buy_train", AnalyticsData{{"train", std::string("T2")}});

    EXPECT_EQ(calls, (std::vector<std::string>{"b:rv_start:rv_diamonds", "a:rv_start:rv_diamonds",
                                               "b:rv_end:rv_route_end", "a:rv_end:rv_route_end",
                                               "b:it_start:i_menu", "a:it_start:i_menu",
                                               "b:it_end:i_restart", "a:it_end:i_restart",
                                               "b:event:buy_train:1", "a:event:buy_train:1"}));
    // The log has its own words for the two end calls, rv_finish and it_finish, where the
    // providers here write rv_end and it_end.
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Analytics] rv_start: {placement=rv_diamonds}",
                                                     "[Analytics] rv_finish: {placement=rv_route_end}",
                                                     "[Analytics] it_start: {placement=i_menu}",
                                                     "[Analytics] it_finish: {placement=i_restart}",
                                                     "[Analytics] buy_train: {train=T2}"}));
}

// Hooks nothing itself and can't see a provider left over from another test, so it relies on each
// test cleaning up the shared hub.
TEST(GameAnalytics, EventWithoutProvidersIsOnlyLogged) {
    shell_test::LogCapture log;
    GameAnalytics::OnEvent("location_unlock", AnalyticsData{{"location", std::string("loc_02")}});
    EXPECT_EQ(log.Lines(), (std::vector<std::string>{"[Analytics] location_unlock: {location=loc_02}"}));
}

TEST(GameAnalytics, LogLineFormsValuesAsTheDebugLogShowsThem) {
    struct Case {
        std::string evt;
        AnalyticsDataOption data;
        std::string expected;
    };
    // Missing data gives the bare event name, while empty data gives "{}". Booleans appear as True
    // and False, a train parameter by its name, and a value holding nothing as an empty text after
    // the "=". Parameters keep the order in which they were given.
    const std::vector<Case> cases = {
        {"route_start", std::nullopt, "[Analytics] route_start"},
        {"route_end", AnalyticsData{{"train", std::string("T1")}, {"win", true}, {"route_count", 1}},
         "[Analytics] route_end: {train=T1,win=True,route_count=1}"},
        {"first_route_end", AnalyticsData{{"win", false}}, "[Analytics] first_route_end: {win=False}"},
        {"train_upgrade",
         AnalyticsData{{"train", std::string("T3")}, {"upgrade", TrainParameterType::BrakingForce}, {"level", std::string("MAX")}},
         "[Analytics] train_upgrade: {train=T3,upgrade=BrakingForce,level=MAX}"},
        {"odd", AnalyticsData{{"missing", std::monostate{}}, {"n", -7}}, "[Analytics] odd: {missing=,n=-7}"},
        {"empty", AnalyticsData{}, "[Analytics] empty: {}"},
    };
    // Checks the returned text directly, without sending an event; the event name is added to a
    // failure to show which row it came from.
    for (const Case& c : cases) EXPECT_EQ(GameAnalytics::FormatLogLine(c.evt, c.data), c.expected) << c.evt;
}

}  // namespace
