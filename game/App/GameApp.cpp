// Start-up in order: nothing runs on a half-read configuration or an unusable data folder.
#include "App/GameApp.h"

#include <future>
#include <ostream>
#include <random>

#include "Ads/AdManager.h"
#include "Ads/LocalAds.h"
#include "Analytics/MetricsAnalyticsProvider.h"
#include "App/AppOptions.h"
#include "App/ContentPaths.h"
#include "App/FrameTimer.h"
#include "App/GameContent.h"
#include "App/ScreenshotKey.h"
#include "App/StartProblemScreen.h"
#include "App/StartUpContent.h"
#include "App/WindowPlacement.h"
#include "Autopilot/Autopilot.h"
#include "Configs/AudiosConfig.h"
#include "Controllers/AudioController.h"
#include "Controllers/MainController.h"
#include "Controllers/SerializationController.h"
#include "Scenes/GameScenes.h"
#include "engine/AudioMixer.h"
#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"
#include "engine/Random.h"
#include "engine/TemplateLibrary.h"
#include "engine/ui/UiSystem.h"

namespace {

// Takes the game from its arguments to an exit code. Arguments and the data folder are checked
// first, then content is read while the window opens, and only then are the engine, its services
// and the scenes built. Factories placed in MainController let scenes make audio and advert
// controllers from objects that live in this function. Those objects must therefore outlive the
// engine's block, and the factories are cleared before the function returns.
constexpr double HeadlessFrameTime = 1.0 / 60.0;

// The player's volumes as the general settings hold them now.
AudioController::Volumes SavedVolumes() {
    const auto& settings = MainController::GeneralSettingsController;
    // Without a settings controller the mixer volumes are those of a default Volumes.
    if (!settings) return {};
    return {settings->GeneralSettings().MusicValue(), settings->GeneralSettings().SFXValue()};
}

}  // namespace

int RunGameApp(const std::vector<std::string>& args, const WindowPlatformFactory& createWindow, std::ostream& out,
               std::ostream& err) {
    const AppOptionsResult parsed = ParseAppOptions(args);
    if (!parsed.Options) {
        err << "tubeline: " << parsed.Error << "\n" << AppUsage();
        return ExitBadArguments;
    }
    const AppOptions& options = *parsed.Options;
    if (options.Help) {
        out << AppUsage();
        return ExitOk;
    }
    // ParseAppOptions accepts this pair, so it is refused here, before any folder is touched.
    if (options.Headless && !options.ScreenshotPath.empty()) {
        err << "tubeline: --screenshot needs a window; a headless run draws nothing\n" << AppUsage();
        return ExitBadArguments;
    }

    // Has to come before the first use of the data folder: the window's preferences, the save file
    // test and analytics all look there.
    if (!options.DataDir.empty() && !engine::Files::SetPersistentDataPath(options.DataDir)) {
        err << "tubeline: cannot use the data folder " << options.DataDir << "\n";
        return ExitStartFailed;
    }
    engine::WindowSettings windowSettings;
    if (!options.Headless) WindowPlacement::Restore(windowSettings, engine::Prefs::InDataFolder());
    // Applied after Restore so that the command line has the last word.
    if (options.VSync) windowSettings.VSync = *options.VSync;
    windowSettings.Multisampling = options.Multisampling;
    // Progress that cannot be saved would be lost on quitting, so the game does not start on it.
    std::string unusable;
    if (!engine::Files::CanWrite(SerializationController::DefaultFilePath(), unusable)) {
        const std::string message = "cannot keep your progress in the data folder " + engine::Files::PersistentDataPath() +
                                    " (" + unusable + "); choose another with --data-dir";
        err << "tubeline: " << message << "\n";
        // The message has already gone to err; a window, if one can be made, shows it too. A
        // headless run or a missing factory skips this.
        if (std::unique_ptr<engine::Platform> window = options.Headless || !createWindow ? nullptr : createWindow(windowSettings)) {
            // Swaps the first letter for a capital: "cannot keep" on the error stream becomes
            // "Cannot keep" on the screen.
            ShowStartProblem(*window, "C" + message.substr(1), options.Frames);
            if (!options.ScreenshotPath.empty()) window->SaveScreenshot(options.ScreenshotPath);
        }
        return ExitStartFailed;
    }
    // Writes cut short by a crash or a kill leave their temporary files; this start clears them.
    engine::Files::RemoveStaleTemporaries(engine::Files::PersistentDataPath());

    // The optional is tested, not its value, so --seed 0 is a real seed.
    engine::Random::SeedDefault(options.Seed ? *options.Seed : std::random_device{}());

    // The result is not needed: with analytics off the game still runs, and the SDK drops the
    // events. The provider on the next line stays hooked until this function returns.
    MetricsAnalyticsProvider::Activate();
    MetricsAnalyticsProvider analytics;

    // Declared before the platform so that the device stops before the mixer goes.
    engine::AudioMixer mixer;
    mixer.Build(engine::AudioMixerDescription::Standard());
    // Read once (every controller gets its asset from here for the whole run), beside the making of
    // the window.
    std::optional<engine::Vector2> firstScreen;
    if (!options.Headless)
        firstScreen = {static_cast<float>(windowSettings.Width), static_cast<float>(windowSettings.Height)};
    // With a window the content loads on another thread while this one opens the window. Headless,
    // the load is deferred and runs on this thread inside get(). The task uses mixer by reference;
    // the future is declared after the mixer, so on any exit it is destroyed first and waits for a
    // load still running.
    std::future<StartUpContent> reading = std::async(options.Headless ? std::launch::deferred : std::launch::async,
                                                     [&mixer, firstScreen] { return StartUpContent::Load(mixer, firstScreen); });

    std::unique_ptr<engine::Platform> platform;
    engine::EngineSettings settings;
    if (options.Headless) {
        platform = std::make_unique<engine::HeadlessPlatform>();
        // Each headless frame counts as 1/60 of a second whatever the real clock says, so 600
        // frames are ten seconds of game time.
        settings.FixedFrameTime = HeadlessFrameTime;
    } else if (createWindow) {
        platform = createWindow(windowSettings);
    }
    StartUpContent loaded = reading.get();
    // Tested before Content and Audios are dereferenced below. Content errors are also reported
    // ahead of a missing window when both occur.
    if (!loaded.Error.empty()) {
        err << "tubeline: " << loaded.Error << "\n";
        return ExitStartFailed;
    }
    if (!platform) {
        err << "tubeline: cannot open a window (no display?); run with --headless to play without one\n";
        return ExitStartFailed;
    }
    std::optional<GameContent>& content = loaded.Content;
    const AudiosConfig& audiosConfig = *loaded.Audios;

    // A rate of 0 leaves the mixer's own rate alone. The rate is set before the fill callback is
    // handed over, so the first buffer is already mixed at it.
    if (platform->AudioSampleRate() > 0) mixer.SetSampleRate(platform->AudioSampleRate());
    platform->SetAudioFill([&mixer](float* buffer, int frames) { mixer.Fill(buffer, frames); });
    MainController::CreateAudioController = [&audiosConfig] {
        return std::make_unique<AudioController>(audiosConfig, SavedVolumes);
    };
    // The advert network outlives the engine and every ad manager made over it.
    LocalAds ads(options.Headless);

    // MainController keeps its state in statics, which would carry over from an earlier call of
    // this function in the same process.
    MainController::ResetForNewRun();
    int exitCode = ExitOk;
    {
        // The block ends the engine, the UI and the timer while the platform, mixer, content and
        // adverts they point to are still alive.
        engine::Engine engine(*platform, settings);
        engine.SetService<engine::AudioMixer>(&mixer);
        engine.SetService<engine::TemplateLibrary>(&content->Templates);
        engine::UiSystem ui(engine);
        ui.SetDefaultFont(loaded.Font);
        // In a window the advert panel plays over every screen; headless, the network follows the frames.
        ads.Install(engine);
        MainController::CreateAdManager = [&ads, &engine] { return ads.CreateAdManager(engine); };
        GameScenes::Register(engine.Scenes(), *content);
        ScreenshotKey screenshotKey(engine);
        // Declared after the engine and so destroyed before it, which the timer's unsubscribing
        // relies on.
        std::optional<FrameTimer> frameTimer;
        if (options.FrameStats) frameTimer.emplace(engine, out);
        // Scene names are known only once Register has run, so this argument cannot be checked
        // with the others.
        if (!options.Scene.empty() && !engine.Scenes().HasScene(options.Scene)) {
            err << "tubeline: there is no scene named '" << options.Scene << "'\n" << AppUsage();
            exitCode = ExitBadArguments;
        } else {
            engine.Scenes().LoadScene(GameScenes::MainMenu);
            if (options.Autoplay) {
                AutopilotOptions autoplay;
                if (options.Route) {
                    autoplay.StartRealStationId = options.Route->first;
                    autoplay.FinishRealStationId = options.Route->second;
                }
                autoplay.TakeRewardAdvert = options.AutoplayAds;
                // Unfinished (--frames ran out first) counts as not completed.
                exitCode = ExitRouteNotCompleted;
                Autopilot::Install(
                    engine, autoplay, [&out](const std::string& line) { out << line << "\n" << std::flush; },
                    [&engine, &exitCode](bool completed) {
                        // Both captures are by reference; they hold because the engine runs only
                        // inside this block.
                        exitCode = completed ? ExitOk : ExitRouteNotCompleted;
                        engine.Quit();
                    });
            }
            int frames = options.Frames.value_or(0);
            if (!options.Scene.empty()) {
                // The menu's bootstrap sets up the controllers every other scene reaches.
                engine.RunFrames(1);
                // The menu's frame counts towards the limit: --frames 5 gives the menu one and the
                // chosen scene four. Without --frames this reaches -1, which is not used, since
                // Run() is taken below.
                --frames;
                engine.Scenes().LoadScene(options.Scene);
            }
            if (!options.Frames)
                engine.Run();
            else
                // An autoplay that finished early quits.
                for (; frames > 0 && !engine.QuitRequested(); --frames) engine.RunFrames(1);
        }
        if (frameTimer) frameTimer->Report(out);
        if (!options.Headless) {
            // Read again: others keep their preferences in the same store.
            engine::Prefs prefs = engine::Prefs::InDataFolder();
            WindowPlacement::Remember(*platform, prefs);
            if (!prefs.Save()) engine::Log::Warning("The window's size and fullscreen state are not kept for next time");
        }
        // An autoplay run gets its picture even when the route was not completed, whereas an
        // unknown scene name gets none. A failed write replaces the exit code, even after a
        // completed route.
        if ((exitCode == ExitOk || options.Autoplay) && !options.ScreenshotPath.empty() &&
            !platform->SaveScreenshot(options.ScreenshotPath)) {
            err << "tubeline: could not write the screenshot " << options.ScreenshotPath << "\n";
            exitCode = ExitStartFailed;
        }
    }
    // The callback reaches into mixer, so it is taken from the platform while the mixer still
    // exists.
    platform->SetAudioFill({});
    // Drops the controllers while the audio configuration and adverts they were made from are
    // alive.
    MainController::ResetForNewRun();
    // Both factories hold references to locals of this call, and a later call through them would
    // reach destroyed objects.
    MainController::CreateAudioController = nullptr;
    MainController::CreateAdManager = nullptr;
    return exitCode;
}
