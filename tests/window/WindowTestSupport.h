// Shared pieces of the window tests: one window for the whole run, hand-made camera matrices, PNG reading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Platform.h"

namespace windowtest {

// The window all drawing tests share (made on first use); null without a display.
engine::Platform* SharedWindow();

// Camera at the given position looking along +z, with a plain perspective, as the engine defines it.
engine::RenderCamera StraightCamera(engine::Vector3 position, float fieldOfViewDegrees, float aspect);
engine::Matrix4x4 Translation(engine::Vector3 t);
engine::Matrix4x4 ScaleAndTranslation(engine::Vector3 s, engine::Vector3 t);

struct Image {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Rgba;  // top row first
    // The pixel at x from the left and y from the bottom, as the engine counts screen pixels.
    engine::Color At(int x, int yFromBottom) const;
    bool Valid() const { return Width > 0; }
};

Image ReadPng(const std::filesystem::path& file);
// Presents the frame, saves it and reads it back.
Image Capture(engine::Platform& platform, const engine::RenderFrame& frame, const std::string& name);
std::filesystem::path TempDir();
float Distance(engine::Color a, engine::Color b);  // largest difference of r, g, b

}  // namespace windowtest
