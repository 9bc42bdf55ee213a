// The progress of a scene loading in the background.
#pragma once

namespace engine {

class AsyncOperation {
public:
    // 0 when asked, 0.9 once loaded and waiting to be shown, 1 when the scene has replaced the old one.
    float Progress() const { return _progress; }
    bool IsDone() const { return _done; }
    // Held false, the loaded scene waits at 0.9 until it is set true again.
    bool AllowSceneActivation = true;
    // The name was not registered: done at once, and nothing was loaded.
    bool Failed() const { return _failed; }

private:
    friend class SceneManager;
    float _progress = 0.0f;
    bool _done = false;
    bool _failed = false;
};

}  // namespace engine
