// Canvas scaling, the walk over its graphics in drawing order, and its drawing.
#include "engine/ui/Canvas.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

// Walks the objects under a canvas, works out each one's screen rectangle and clip, and passes its
// live graphics to a visitor. CollectRender uses this walk to append drawing commands, parents
// before children. Enabling and disabling the canvas adds it to the UiSystem and takes it out
// again.
Vector2 Canvas::ScreenSize() const {
    engine::Engine* e = GetEngine();
    return e ? e->GetPlatform().ScreenSize() : Vector2{};
}

float Canvas::ScaleFactor() const { return UiLayout::CanvasScaleFactor(Scaling, ScreenSize()); }

UiRect Canvas::ScreenRect() const { return {{0.0f, 0.0f}, ScreenSize()}; }

namespace {

void Visit(const engine::GameObject& object, const UiRect& parentRect, float scale, std::optional<UiRect> clip,
           const Canvas::GraphicVisitor& visit, bool isRoot) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    // An object without a RectTransform passes its parent's rectangle on to its children. The root
    // keeps the screen rectangle even if it has one.
    UiRect rect = parentRect;
    if (!isRoot)
        if (const auto* rt = object.GetComponent<RectTransform>()) rect = UiLayout::Resolve(rt->Placement(), parentRect, scale);
    for (const auto& component : object.Components()) {
        auto* graphic = dynamic_cast<Graphic*>(component.get());
        if (graphic && graphic->IsLive()) visit(*graphic, rect, clip);
    }
    // Set after the object's own graphics were visited, so a mask clips its children but not
    // itself. clip is a copy, so siblings are unaffected, and nested masks narrow it further.
    if (object.GetComponent<RectMask>() != nullptr) clip = clip ? clip->Intersect(rect) : rect;
    const engine::Transform& t = object.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) Visit(t.GetChild(i).GameObject(), rect, scale, clip, visit, false);
}

}  // namespace

void Canvas::VisitGraphics(const GraphicVisitor& visit) const {
    Visit(GameObject(), ScreenRect(), ScaleFactor(), std::nullopt, visit, true);
}

void Canvas::CollectRender(RenderFrame& frame) {
    // A canvas inside another is drawn as part of it.
    if (const engine::Transform* parent = Transform().Parent())
        if (parent->GameObject().GetComponentInParent<Canvas>() != nullptr) return;
    const float scale = ScaleFactor();
    VisitGraphics([&](Graphic& g, const UiRect& rect, const std::optional<UiRect>& clip) {
        g.AppendDrawing(frame.Ui, rect, scale, clip);
    });
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->AddCanvas(*this);
    else Log::Warning("Canvas '" + GameObject().Name() + "' has no UiSystem: its widgets get no pointer input");
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Of(GetEngine())) ui->RemoveCanvas(*this);
}

}  // namespace engine
