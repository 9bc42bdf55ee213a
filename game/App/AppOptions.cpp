// Command-line parsing: each flag once at most, every value checked before the game starts.
#include "App/AppOptions.h"

#include <algorithm>
#include <charconv>

namespace {

// Turns the argument list into checked options or a single error line. ParseAppOptions walks the
// arguments once, splits off an inline value, rejects unknown and repeated flags, then checks each
// value in its flag's branch. ParseNumber and EndsWithPng judge single values, and the first
// problem leaves through Fail, so a result carries either options or an error. Rules that join
// several flags wait until the walk is over, which lets flags come in any order.
template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    // For a signed type from_chars takes a leading minus, so "-0" would pass as 0 without this
    // test. The empty check has to come first because text[0] is read next.
    if (text.empty() || text[0] == '+' || text[0] == '-') return std::nullopt;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use and reports no error, so "12abc" is
    // caught only by the end test. A number too large for T sets ec.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

bool EndsWithPng(const std::string& path) {
    // A bare ".png" is refused, since nothing would be left for the name.
    if (path.size() <= 4) return false;
    std::string tail = path.substr(path.size() - 4);
    // Folds A to Z by hand, so the result does not depend on the locale; "Shot.PNG" passes.
    for (char& c : tail) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return tail == ".png";
}

AppOptionsResult Fail(std::string error) { return AppOptionsResult{std::nullopt, std::move(error)}; }

}  // namespace

// Also printed after argument errors. The flags and limits in this text are written by hand, so a
// change in ParseAppOptions needs the same change here.
std::string AppUsage() {
    return "usage: tubeline [--headless] [--frames N] [--data-dir DIR] [--screenshot FILE.png] [--seed N] [--scene NAME]\n"
           "                [--vsync on|off] [--msaa 0|2|4|8] [--frame-stats]\n"
           "                [--autoplay [--route ST_A,ST_B] [--autoplay-ads]] [--help]\n"
           "  --headless            run without a window\n"
           "  --frames N            quit after N frames (N >= 1)\n"
           "  --data-dir DIR        keep the save file and preferences in DIR\n"
           "  --screenshot FILE.png after the last frame, write what the window shows to FILE.png\n"
           "  --seed N              seed the game's random numbers with N (0 to 2^64-1)\n"
           "  --scene NAME          open the scene NAME once the main menu has started (for pictures and measures)\n"
           "  --vsync on|off        wait for the display between frames (on by default)\n"
           "  --msaa 0|2|4|8        smooth edges with that many samples a pixel (default: 4, off on software renderers)\n"
           "  --frame-stats         print when the first frame is shown and, after the last, the frames' times\n"
           "  --autoplay            play by itself: the board's first task, every station stopped at, back to the menu;\n"
           "                        exit 0 when the route was completed, 1 when not\n"
           "  --route ST_A,ST_B     with --autoplay: a free drive from station ST_A to station ST_B instead\n"
           "  --autoplay-ads        with --autoplay: watch the reward advert at the end of the route\n"
           "  --help                show this text\n";
}

AppOptionsResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions options;
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string flag = args[i];
        std::optional<std::string> inlineValue;
        // Splits at the first '=' only, so "--data-dir=/a=b" keeps "/a=b" as its value.
        if (const auto eq = flag.find('='); flag.starts_with("--") && eq != std::string::npos) {
            inlineValue = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        const bool takesValue = flag == "--frames" || flag == "--data-dir" || flag == "--screenshot" || flag == "--seed" ||
                                flag == "--scene" || flag == "--vsync" || flag == "--msaa" || flag == "--route";
        const bool isSwitch = flag == "--headless" || flag == "--help" || flag == "--frame-stats" || flag == "--autoplay" ||
                              flag == "--autoplay-ads";
        if (!takesValue && !isSwitch) return Fail("unknown option '" + args[i] + "'");
        // The list holds names without values, so "--frames 5 --frames=6" is refused as well.
        if (std::find(seen.begin(), seen.end(), flag) != seen.end()) return Fail("option " + flag + " given twice");
        seen.push_back(flag);

        if (isSwitch) {
            // Tests that an '=' was there, not that text followed it, so "--headless=" is refused
            // too.
            if (inlineValue) return Fail("option " + flag + " takes no value");
            if (flag == "--headless") options.Headless = true;
            if (flag == "--help") options.Help = true;
            if (flag == "--autoplay") options.Autoplay = true;
            if (flag == "--autoplay-ads") options.AutoplayAds = true;
            if (flag == "--frame-stats") options.FrameStats = true;
            continue;
        }
        std::string value;
        if (inlineValue) {
            value = *inlineValue;
        } else {
            if (i + 1 >= args.size()) return Fail("option " + flag + " needs a value");
            // Moving i on consumes the value, so the loop does not read it again as a flag.
            value = args[++i];
        }
        if (flag == "--frames") {
            const auto frames = ParseNumber<int>(value);
            // "0" parses but is refused here, so a frame count that is present is at least 1.
            if (!frames || *frames < 1) return Fail("--frames needs a whole number of at least 1, not '" + value + "'");
            options.Frames = *frames;
        } else if (flag == "--seed") {
            const auto seed = ParseNumber<std::uint64_t>(value);
            if (!seed) return Fail("--seed needs a whole number from 0 to 18446744073709551615, not '" + value + "'");
            options.Seed = *seed;
        } else if (flag == "--data-dir") {
            // In "--data-dir --headless" the second flag would otherwise become a folder name. An
            // empty value is refused because an empty DataDir stands for the default folder.
            if (value.empty() || value.starts_with("--")) return Fail("--data-dir needs a folder, not '" + value + "'");
            options.DataDir = value;
        } else if (flag == "--vsync") {
            if (value != "on" && value != "off") return Fail("--vsync needs on or off, not '" + value + "'");
            options.VSync = value == "on";
        } else if (flag == "--msaa") {
            const auto samples = ParseNumber<int>(value);
            // The test for a missing number comes first, as the comparisons after it dereference
            // samples.
            if (!samples || (*samples != 0 && *samples != 2 && *samples != 4 && *samples != 8))
                return Fail("--msaa needs 0, 2, 4 or 8, not '" + value + "'");
            options.Multisampling = *samples;
        } else if (flag == "--route") {
            const auto comma = value.find(',');
            // For "st_01,st_02" the comma is at 5 of 11 characters and passes. ",st_02" fails on
            // position 0, "st_01," on 5 + 1 == 6, and "a,b,c" on the second comma. npos is tested
            // first because npos + 1 wraps to 0.
            if (comma == std::string::npos || comma == 0 || comma + 1 == value.size() ||
                value.find(',', comma + 1) != std::string::npos)
                return Fail("--route needs two station ids joined by a comma, like st_01,st_02, not '" + value + "'");
            // Only the shape has been checked; whether the stations exist is not known here.
            options.Route.emplace(value.substr(0, comma), value.substr(comma + 1));
        } else if (flag == "--scene") {
            if (value.empty() || value.starts_with("--")) return Fail("--scene needs a scene name, not '" + value + "'");
            options.Scene = value;
        } else {
            // The last branch serves --screenshot, the one value flag without a test of its own. A
            // new value flag needs a branch above, or its value would be taken for a picture file.
            if (!EndsWithPng(value) || value.starts_with("--"))
                return Fail("--screenshot needs a file name ending in .png, not '" + value + "'");
            options.ScreenshotPath = value;
        }
    }
    // Checked after the loop so that --route may stand before --autoplay. With both dependent
    // flags given, the message names --route.
    if ((options.Route || options.AutoplayAds) && !options.Autoplay)
        return Fail(std::string(options.Route ? "--route" : "--autoplay-ads") + " needs --autoplay");
    if (options.Autoplay && !options.Scene.empty()) return Fail("--autoplay starts at the main menu; leave out --scene");
    return AppOptionsResult{options, {}};
}
