// Window placement in the preference store: three integers under the window's own names.
#include "App/WindowPlacement.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Platform.h"
#include "engine/Prefs.h"

namespace WindowPlacement {
namespace {

// Carries the window's size and fullscreen state between runs through three integer preferences.
// Restore changes the settings before a window is made from them, and Remember writes the same
// keys from the live platform, so both sides must agree on names and meaning.
constexpr const char* WidthKey = "WindowWidth";
constexpr const char* HeightKey = "WindowHeight";
constexpr const char* FullscreenKey = "WindowFullscreen";

}  // namespace

void Restore(engine::WindowSettings& settings, const engine::Prefs& prefs) {
    // One stored side is enough: the other then comes from the settings passed in, and the pair is
    // checked together.
    if (prefs.HasKey(WidthKey) || prefs.HasKey(HeightKey)) {
        const int width = prefs.GetInt(WidthKey, settings.Width);
        const int height = prefs.GetInt(HeightKey, settings.Height);
        // Both sides are taken or neither: a stored 100x700 is refused whole, although 700 alone
        // would fit.
        if (width >= MinWidth && width <= MaxSide && height >= MinHeight && height <= MaxSide) {
            settings.Width = width;
            settings.Height = height;
        } else {
            engine::Log::Warning(prefs.FilePath() + ": the window size " + std::to_string(width) + "x" +
                                 std::to_string(height) + " is out of reach; it opens at " +
                                 std::to_string(settings.Width) + "x" + std::to_string(settings.Height));
        }
    }
    // Read apart from the size, so a refused size does not lose the fullscreen state.
    settings.Fullscreen = prefs.GetInt(FullscreenKey, settings.Fullscreen ? 1 : 0) != 0;
}

void Remember(const engine::Platform& platform, engine::Prefs& prefs) {
    const engine::Vector2 size = platform.WindowedSize();
    // Rounding comes before the cast, which alone would cut 1279.9 down to 1279.
    prefs.SetInt(WidthKey, static_cast<int>(std::lround(size.x)));
    prefs.SetInt(HeightKey, static_cast<int>(std::lround(size.y)));
    prefs.SetInt(FullscreenKey, platform.IsFullscreen() ? 1 : 0);
}

}  // namespace WindowPlacement
