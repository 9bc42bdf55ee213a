// F12 writes what the window shows to a numbered PNG in the data folder's "screenshots" folder.
#pragma once

#include <string>

namespace engine {
class Engine;
}

class ScreenshotKey {
public:
    explicit ScreenshotKey(engine::Engine& engine);
    ~ScreenshotKey();
    ScreenshotKey(const ScreenshotKey&) = delete;
    ScreenshotKey& operator=(const ScreenshotKey&) = delete;

    // The folder the pictures go to.
    static std::string Folder();

private:
    void FrameEnded();

    engine::Engine& _engine;
};
