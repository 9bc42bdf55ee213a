// Screenshots by key: the next free number, so earlier pictures are never written over.
#include "App/ScreenshotKey.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/Files.h"
#include "engine/Log.h"

// Listens to the engine's end of frame and, when F12 went down, saves the picture under the first
// unused number. The constructor subscribes and the destructor unsubscribes, so the engine must
// outlive this object.
ScreenshotKey::ScreenshotKey(engine::Engine& engine) : _engine(engine) {
    _engine.FrameEnded.Add(this, &ScreenshotKey::FrameEnded);
}

ScreenshotKey::~ScreenshotKey() { _engine.FrameEnded.Remove(this, &ScreenshotKey::FrameEnded); }

std::string ScreenshotKey::Folder() { return engine::Files::PersistentDataPath() + "/screenshots"; }

void ScreenshotKey::FrameEnded() {
    if (!_engine.Input().GetKeyDown(engine::KeyCode::F12)) return;
    // The error_code overloads report through this variable instead of throwing, so a folder that
    // cannot be made does not end the game here.
    std::error_code error;
    std::filesystem::create_directories(Folder(), error);
    // With 001 and 003 taken, the next picture is 002. Numbers are padded to three digits and
    // simply grow longer from 1000 on.
    for (int number = 1; number < 100000; ++number) {
        char name[32];
        std::snprintf(name, sizeof name, "/tubeline-%03d.png", number);
        const std::string path = Folder() + name;
        if (std::filesystem::exists(path, error)) continue;
        if (_engine.GetPlatform().SaveScreenshot(path)) engine::Log::Info("Screenshot: " + path);
        // One press makes one attempt: a failed save does not move on to the next number.
        return;
    }
    engine::Log::Warning("Screenshot: " + Folder() + " is full");
}
