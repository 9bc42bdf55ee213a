// Escape (or a controller's cancel button) closes the window drawn over all others, as its close
// button would; a screen's own Escape (back, pause) waits while such a window is open.
#pragma once

#include "engine/Behaviour.h"

namespace engine {
class Button;
class ReferenceMap;
class SceneManager;
}  // namespace engine

class EscapeToClose : public engine::Behaviour {
public:
    engine::Button* CloseButton = nullptr;  // pressed to close the window

    // A window Escape closes is open in the loaded scenes: the screen's own Escape should wait.
    static bool AnyOpen(engine::SceneManager& scenes);

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    // After every Update, so a screen that checks AnyOpen in its Update still sees the window open.
    void LateUpdate() override;

private:
    bool IsTopmost() const;
};
