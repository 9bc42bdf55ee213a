// The window tests' shared window, matrices and PNG reading.
#include "window/WindowTestSupport.h"

#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace windowtest {

using namespace engine;

// Keeps one window and one temporary folder for the whole test process, each made on first use,
// and turns drawn frames into images that can be read pixel by pixel. A frame goes through
// Capture: it is presented, saved as a PNG in the folder and read back from there. The process id
// in the folder's name keeps test runs at the same time apart.
std::filesystem::path TempDir() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("tubeline-window-" + std::to_string(::getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    return dir;
}

Platform* SharedWindow() {
    // The result is kept whatever it is: if no window could be made, later calls get the same null
    // without a new attempt.
    static std::unique_ptr<Platform> window = [] {
        // The disk driver, when in use, must not drop its file into the build folder.
        ::setenv("SDL_DISKAUDIOFILE", (TempDir() / "shared-audio.raw").c_str(), 1);
        return CreateWindowPlatform({"window tests", 320, 240});
    }();
    return window.get();
}

Matrix4x4 Translation(Vector3 t) { return ScaleAndTranslation(Vector3::One(), t); }

Matrix4x4 ScaleAndTranslation(Vector3 s, Vector3 t) { return Matrix4x4::TRS(t, Quaternion::Identity(), s); }

RenderCamera StraightCamera(Vector3 position, float fieldOfViewDegrees, float aspect) {
    RenderCamera camera;
    camera.Position = position;
    // The view matrix moves the world the opposite way to the camera: a camera at (0, 0, -10)
    // shifts everything by (0, 0, 10).
    camera.View = Translation(-position);
    camera.Projection = Matrix4x4::Perspective(fieldOfViewDegrees, aspect, 0.1f, 500.0f);
    return camera;
}

Color Image::At(int x, int yFromBottom) const {
    // The rows are stored from the top, so in an image 240 high yFromBottom 0 is row 239. Both
    // coordinates must lie inside the image.
    const int row = Height - 1 - yFromBottom;
    const std::size_t i = (static_cast<std::size_t>(row) * static_cast<std::size_t>(Width) + static_cast<std::size_t>(x)) * 4;
    return Color::FromBytes(Rgba[i], Rgba[i + 1], Rgba[i + 2], Rgba[i + 3]);
}

Image ReadPng(const std::filesystem::path& file) {
    Image image;
    int channels = 0;
    // The final 4 asks for four channels whatever the file holds, which is what the size below and
    // the stride in At count on.
    stbi_uc* data = stbi_load(file.c_str(), &image.Width, &image.Height, &channels, 4);
    // A fresh Image has width 0, so Valid() tells the caller of the failure.
    if (!data) return {};
    image.Rgba.assign(data, data + static_cast<std::size_t>(image.Width) * static_cast<std::size_t>(image.Height) * 4);
    stbi_image_free(data);
    return image;
}

Image Capture(Platform& platform, const RenderFrame& frame, const std::string& name) {
    platform.Present(frame);
    const auto file = TempDir() / (name + ".png");
    if (!platform.SaveScreenshot(file.string())) return {};
    return ReadPng(file);
}

float Distance(Color a, Color b) {
    return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

}  // namespace windowtest
