// The game's start-up and run: options, data folder, configuration, analytics, platform, scenes, frames.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Platform;
struct WindowSettings;
}  // namespace engine

// Makes the window; null when there is no display. Empty when this build has no window backend.
using WindowPlatformFactory = std::function<std::unique_ptr<engine::Platform>(const engine::WindowSettings&)>;

// Runs the game as the executable does and returns its exit code (see App/AppOptions.h). args
// excludes the program name; messages for the player go to out, errors to err.
int RunGameApp(const std::vector<std::string>& args, const WindowPlatformFactory& createWindow, std::ostream& out,
               std::ostream& err);
