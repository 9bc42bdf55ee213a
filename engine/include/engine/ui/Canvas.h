// The root of a user interface: covers the screen, scales its units from a reference resolution
// and draws its objects over the 3D world.
#pragma once

#include <functional>
#include <optional>

#include "engine/Behaviour.h"
#include "engine/RenderCollector.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Graphic;

class Canvas final : public Behaviour, public RenderCollector {
public:
    Canvas() = default;
    Canvas(const Canvas& other) : Behaviour(other), Scaling(other.Scaling), SortOrder(other.SortOrder) {}

    CanvasScaling Scaling;
    int SortOrder = 0;  // canvases with higher orders draw over and take pointers before lower ones

    // Pixels per canvas unit on the current screen.
    float ScaleFactor() const;
    // The whole screen, in pixels.
    UiRect ScreenRect() const;
    Vector2 ScreenSize() const;

    // Every live graphic under this canvas in drawing order (parents before children, earlier
    // siblings before later ones), with its rectangle and the clip of the masks above it.
    using GraphicVisitor = std::function<void(Graphic&, const UiRect& rect, const std::optional<UiRect>& clip)>;
    void VisitGraphics(const GraphicVisitor& visit) const;

    void CollectRender(RenderFrame& frame) override;
    int RenderOrder() const override { return SortOrder; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
