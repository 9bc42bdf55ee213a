// The window's size and fullscreen state, kept in the data folder's preferences from one run to the next.
#pragma once

namespace engine {
class Platform;
class Prefs;
struct WindowSettings;
}  // namespace engine

namespace WindowPlacement {

// Sizes the window may open at; a stored size outside them is ignored with a log line.
constexpr int MinWidth = 320;
constexpr int MinHeight = 240;
constexpr int MaxSide = 16384;

// The size and fullscreen state the last run left, where prefs hold them.
void Restore(engine::WindowSettings& settings, const engine::Prefs& prefs);
// Stores the window's size (as it is when not fullscreen) and whether it is fullscreen.
void Remember(const engine::Platform& platform, engine::Prefs& prefs);

}  // namespace WindowPlacement
