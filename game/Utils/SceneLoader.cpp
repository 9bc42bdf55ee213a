// The loading scene's routine: one frame's wait, then the asynchronous load with its progress bar.
#include "Utils/SceneLoader.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

float SceneLoader::ShownProgress(float p) {
    if (p > 0.9f) return 1.0f;
    return std::clamp(p / 0.9f, 0.0f, 1.0f);
}

void SceneLoader::Start() {
    SetFill(0.0f);
    StartCoroutine(AsyncLoadLevel(WorldSceneName));
}

void SceneLoader::SetFill(float value) {
    if (ProgressBar) ProgressBar->SetFillAmount(value);
}

engine::Routine SceneLoader::AsyncLoadLevel(std::string levelName) {
    co_await engine::NextFrame{};
    Time().SetTimeScale(1.0f);
    const auto operation = Scenes().LoadSceneAsync(levelName);
    while (!operation->IsDone()) {
        Progress = ShownProgress(operation->Progress());
        SetFill(Progress);
        co_await engine::NextFrame{};
    }
    // Normally the loading scene is gone before this is seen.
    SetFill(0.0f);
    const engine::WaitForSeconds second{1.0f};
    co_await second;
    for (int step = 1; step <= 29; ++step) {
        SetFill(static_cast<float>(step));
        co_await second;
    }
}
