// The command line of the tubeline executable: what it was asked to do, or why it was refused.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct AppOptions {
    bool Headless = false;
    std::optional<int> Frames;          // quit after this many frames; none: run until closed
    std::string DataDir;                // empty: the default data folder
    std::string ScreenshotPath;         // empty: no screenshot
    std::optional<std::uint64_t> Seed;  // none: seeded from the clock
    std::string Scene;                  // empty: the main menu; else the scene opened once the menu has started
    std::optional<bool> VSync;          // none: on
    std::optional<int> Multisampling;   // samples per pixel (0 off); none: chosen by the graphics driver
    bool FrameStats = false;            // print start-up and frame times, for the measures in bench/
    bool Autoplay = false;              // the game plays one route by itself and quits
    bool AutoplayAds = false;           // ... and watches the reward advert at its end
    std::optional<std::pair<std::string, std::string>> Route;  // the autoplay's free drive; none: the board's first task
    bool Help = false;
};

struct AppOptionsResult {
    std::optional<AppOptions> Options;
    std::string Error;  // one line, set when Options is empty
};

// args excludes the program name. Both "--frames 5" and "--frames=5" are accepted.
AppOptionsResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();

// Exit codes of the executable.
constexpr int ExitOk = 0;
constexpr int ExitStartFailed = 1;  // broken content, no display, data folder unusable
constexpr int ExitRouteNotCompleted = 1;  // an autoplay that did not complete its route
constexpr int ExitBadArguments = 2;
