// The headless platform: queued input, time moved by hand, frames kept instead of drawn, audio mixed on request.
#include "engine/Platform.h"

#include <algorithm>

namespace engine {

HeadlessPlatform::HeadlessPlatform(Vector2 screenSize) : _screenSize(screenSize), _safeArea{{0.0f, 0.0f}, screenSize} {}

void HeadlessPlatform::PollEvents(std::vector<InputEvent>& events) {
    for (const InputEvent& e : _queued) {
        if (e.Type == InputEventType::WindowResized) {
            _screenSize = e.Position;
            _safeArea = {{0.0f, 0.0f}, e.Position};
        }
        events.push_back(e);
    }
    _queued.clear();
}

void HeadlessPlatform::Present(const RenderFrame& frame) { _lastFrame = frame; }

std::vector<float> HeadlessPlatform::MixAudio(int frames) {
    std::vector<float> samples(static_cast<std::size_t>(frames > 0 ? frames : 0) * 2, 0.0f);
    if (_audioFill && frames > 0) _audioFill(samples.data(), frames);
    if (_audioMuted) std::fill(samples.begin(), samples.end(), 0.0f);
    return samples;
}

}  // namespace engine
