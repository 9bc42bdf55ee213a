// The loading scene's loader: loads the world scene in the background and fills a bar as it goes.
#pragma once

#include <string>

#include "engine/Behaviour.h"
#include "engine/ui/Image.h"

class SceneLoader : public engine::Behaviour {
public:
    // The progress last shown, 0 to 1.
    float Progress = 0.0f;
    // Its fill amount shows the progress.
    engine::Image* ProgressBar = nullptr;
    std::string WorldSceneName;

    // The bar's value for a load progress p: a load sits at 0.9 until it is shown, so 0.9 is full.
    static float ShownProgress(float p);

    engine::Routine AsyncLoadLevel(std::string levelName);

protected:
    void Start() override;

private:
    void SetFill(float value);
};
