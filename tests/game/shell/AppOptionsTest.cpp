// The command line: accepted forms, and one clear error for everything else.
#include "App/AppOptions.h"

#include <gtest/gtest.h>

namespace {

// Feeds argument lists, without a program name, to ParseAppOptions and checks its two outcomes:
// filled options, or no options and an error of one line. Settings that were not given stay empty,
// so the caller can tell them from an explicit value. The refusals cover single flags first and
// then flags that depend on each other.
TEST(AppOptions, AcceptsEveryFlagInBothForms) {
    // Values come both as the next argument and after an equals sign. The seed is 2^64 - 1, the
    // largest that fits, and shot.PNG shows that the case of the extension is ignored.
    const auto result = ParseAppOptions({"--headless", "--frames", "5", "--data-dir=/tmp/d", "--screenshot", "shot.PNG",
                                         "--seed=18446744073709551615", "--scene", "World", "--vsync=off", "--msaa", "0",
                                         "--frame-stats"});
    ASSERT_TRUE(result.Options) << result.Error;
    EXPECT_TRUE(result.Options->Headless);
    EXPECT_EQ(result.Options->Frames, 5);
    EXPECT_EQ(result.Options->DataDir, "/tmp/d");
    EXPECT_EQ(result.Options->ScreenshotPath, "shot.PNG");
    EXPECT_EQ(result.Options->Seed, 18446744073709551615ull);
    EXPECT_EQ(result.Options->Scene, "World");
    // An explicit off is a set value of false, which is not the same as the empty option checked
    // below.
    EXPECT_EQ(result.Options->VSync, false);
    EXPECT_EQ(result.Options->Multisampling, 0);
    EXPECT_TRUE(result.Options->FrameStats);
    EXPECT_FALSE(result.Options->Help);

    const auto none = ParseAppOptions({});
    ASSERT_TRUE(none.Options);
    EXPECT_FALSE(none.Options->Headless);  // windowed by default
    EXPECT_FALSE(none.Options->Frames);
    EXPECT_FALSE(none.Options->VSync);         // the window's own default
    EXPECT_FALSE(none.Options->Multisampling);  // chosen by the driver
    EXPECT_FALSE(none.Options->FrameStats);
    EXPECT_TRUE(ParseAppOptions({"--help"}).Options->Help);
}

TEST(AppOptions, RefusesUnknownFlagsAndBadValuesWithOneLine) {
    // The seed ending in 616 is one above the largest. An empty value after the equals sign is not
    // filled from the next argument, and a following flag is not taken as a value. A repeated flag
    // is refused even when both agree.
    const std::vector<std::vector<std::string>> bad = {
        {"--fullscreen"},
        {"headless"},
        {"-h"},
        {"--frames"},
        {"--frames", "0"},
        {"--frames", "-3"},
        {"--frames", "5x"},
        {"--frames", "99999999999"},
        {"--frames=", "5"},
        {"--seed", "-1"},
        {"--seed", "18446744073709551616"},
        {"--seed", "ten"},
        {"--data-dir"},
        {"--data-dir", ""},
        {"--data-dir", "--headless"},
        {"--screenshot", "shot.jpg"},
        {"--screenshot", ".png"},
        {"--headless=yes"},
        {"--headless", "--headless"},
        {"--frames", "2", "--frames", "3"},
        {"--scene"},
        {"--vsync", "yes"},
        {"--msaa", "3"},
        {"--msaa", "-4"},
        {"--frame-stats=1"},
        {"--scene", ""},
    };
    for (const auto& args : bad) {
        const auto result = ParseAppOptions(args);
        EXPECT_FALSE(result.Options) << args[0];
        EXPECT_FALSE(result.Error.empty()) << args[0];
        EXPECT_EQ(result.Error.find('\n'), std::string::npos) << result.Error;
    }
    EXPECT_EQ(ParseAppOptions({"--fullscreen"}).Error, "unknown option '--fullscreen'");
}

}  // namespace

namespace {

TEST(AppOptions, TheAutoplayTakesARouteOfTwoStationsAndTheAdvertOnlyWithItself) {
    const auto result = ParseAppOptions({"--autoplay", "--route=st_01,st_03", "--autoplay-ads"});
    ASSERT_TRUE(result.Options) << result.Error;
    EXPECT_TRUE(result.Options->Autoplay);
    EXPECT_TRUE(result.Options->AutoplayAds);
    EXPECT_EQ(result.Options->Route, std::make_pair(std::string("st_01"), std::string("st_03")));
    EXPECT_FALSE(ParseAppOptions({"--autoplay"}).Options->Route);

    // The route and the adverts need the autoplay, a route needs exactly two names with neither
    // empty, and the autoplay cannot be combined with a scene.
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--route", "st_01,st_03"},
             {"--autoplay-ads"},
             {"--autoplay", "--route", "st_01"},
             {"--autoplay", "--route", ",st_03"},
             {"--autoplay", "--route", "st_01,"},
             {"--autoplay", "--route", "st_01,st_02,st_03"},
             {"--autoplay", "--scene", "World"}}) {
        const auto refused = ParseAppOptions(args);
        EXPECT_FALSE(refused.Options) << args.back();
        EXPECT_EQ(refused.Error.find('\n'), std::string::npos) << refused.Error;
    }
}

}  // namespace
