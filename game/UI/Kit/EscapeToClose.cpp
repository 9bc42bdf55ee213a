// Which open window is on top, by the order the interface draws in.
#include "UI/Kit/EscapeToClose.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ReferenceMap.h"
#include "engine/SceneManager.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"

// Lets a cancel press act on one open window, the one whose graphics come last in drawing order,
// by submitting its close button.
bool EscapeToClose::AnyOpen(engine::SceneManager& scenes) { return scenes.FindObjectOfType<EscapeToClose>() != nullptr; }

void EscapeToClose::RemapReferences(const engine::ReferenceMap& map) { map.Remap(CloseButton); }

void EscapeToClose::LateUpdate() {
    if (CloseButton && Input().GetButtonDown("Cancel") && IsTopmost()) CloseButton->Submit();
}

bool EscapeToClose::IsTopmost() const {
    const engine::UiSystem* ui = engine::UiSystem::Of(GetEngine());
    // With no interface system there is no order to compare, so the window counts as topmost.
    if (!ui) return true;
    const EscapeToClose* top = nullptr;
    for (const engine::Canvas* canvas : ui->CanvasesInOrder()) {
        canvas->VisitGraphics([&top](engine::Graphic& g, const engine::UiRect&, const std::optional<engine::UiRect>&) {
            for (const engine::Transform* t = &g.Transform(); t; t = t->Parent())
                if (auto* window = t->GameObject().GetComponent<EscapeToClose>(); window && window->IsLive()) {
                    // A later graphic overwrites this, so the last one visited decides; the walk
                    // ends at the nearest live window.
                    top = window;
                    return;
                }
        });
    }
    // A window without a visited graphic under it is not topmost.
    return top == this;
}
