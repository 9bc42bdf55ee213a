// The tubeline executable: the game with the window backend when this build has one.
#include <iostream>
#include <string>
#include <vector>

#include "App/GameApp.h"
#include "engine/Platform.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    WindowPlatformFactory createWindow;
#ifdef TUBELINE_HAS_WINDOW
    createWindow = [](const engine::WindowSettings& settings) { return engine::CreateWindowPlatform(settings); };
#endif
    return RunGameApp(args, createWindow, std::cout, std::cerr);
}
