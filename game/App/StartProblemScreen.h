// The screen a windowed start shows when the game cannot run, so the player reads why before it quits.
#pragma once

#include <optional>
#include <string>

namespace engine {
class Platform;
}

// Shows message with a QUIT button in the window of platform until the player closes it, presses
// QUIT, or frames frames have passed.
void ShowStartProblem(engine::Platform& platform, const std::string& message, std::optional<int> frames);
