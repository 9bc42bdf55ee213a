// The debug log: plain information and warning lines. Nothing here is ever shown to the player.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning };

namespace Log {

void Info(std::string_view line);
void Warning(std::string_view line);

// Replaces where lines go (stderr by default); tests capture them. An empty sink restores stderr.
using Sink = std::function<void(LogLevel, std::string_view)>;
void SetSink(Sink sink);

}  // namespace Log
}  // namespace engine
