// Placing the map's buttons and names on the screen, clear of one another.
#include "UI/MainMenu/MapOverlayLayout.h"

#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace {

using engine::UiRect;
using engine::Vector2;

// Places the map's pieces anew in every OnGUI pass, working in screen pixels and turning the
// results back into canvas units. The visible covers claim their rectangles first, then the
// buttons, then the labels in list order, through one growing list of taken places. A button has a
// single possible place, while LabelPlace tries four for a label. Show applies the outcome, and a
// piece without a place is hidden until a later pass finds one.
UiRect Around(Vector2 centre, Vector2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

bool Inside(const UiRect& inner, const UiRect& outer) {
    return inner.Min.x >= outer.Min.x && inner.Min.y >= outer.Min.y && inner.Max.x <= outer.Max.x && inner.Max.y <= outer.Max.y;
}

// Strict comparisons: rectangles that merely share an edge do not overlap.
bool Overlap(const UiRect& a, const UiRect& b) {
    return a.Min.x < b.Max.x && b.Min.x < a.Max.x && a.Min.y < b.Max.y && b.Min.y < a.Max.y;
}

// Where the camera shows the point, in pixels; none behind the camera, where the projection mirrors.
std::optional<Vector2> OnScreen(const engine::Camera& camera, const engine::Transform* target) {
    if (!target) return std::nullopt;
    const engine::Vector3 p = camera.WorldToScreenPoint(target->Position());
    // Written as a negation so that a NaN depth is turned away as well.
    if (!(p.z > 0.0f)) return std::nullopt;
    return Vector2{p.x, p.y};
}

void Show(const MapOverlayLayout::Piece& piece, const std::optional<UiRect>& place, float scale) {
    if (place) {
        // Both anchors at the parent's corner make the position count from there. Dividing by the
        // scale turns pixels into canvas units: a centre of (960, 540) at scale 1.5 becomes (640,
        // 360).
        piece.Rect->AnchorMin = piece.Rect->AnchorMax = {0.0f, 0.0f};
        piece.Rect->AnchoredPosition = place->Center() / scale;
    }
    // Switches the content only when its state differs, so an unchanged piece is not activated
    // again every pass.
    if (piece.Content && piece.Content->ActiveSelf() != place.has_value()) piece.Content->SetActive(place.has_value());
}

}  // namespace

float MapOverlayLayout::TextWidth(const engine::Text& text, float scale) const {
    const engine::UiSystem* ui = engine::UiSystem::Of(GetEngine());
    // The text's own font comes first, then the UI system's default; with neither, the width is 0.
    const std::shared_ptr<const engine::Font>& font = text.GetFont() ? text.GetFont() : (ui ? ui->DefaultFont() : text.GetFont());
    // Measured at the size it is drawn at, whose glyphs are made already.
    return font ? font->Measure(text.GetText(), text.FontSize() * scale).x / scale : 0.0f;
}

std::optional<UiRect> MapOverlayLayout::LabelPlace(std::size_t index, Vector2 point, Vector2 size, const UiRect& screen,
                                                   const std::vector<UiRect>& taken,
                                                   const std::vector<std::optional<Vector2>>& stations, float scale) const {
    const float up = LabelDistance * scale;
    // Half the width is added so that the name's near edge, not its middle, keeps the clearance:
    // at scale 1 a name 120 wide is centred 60 + 18 = 78 away.
    const float side = size.x * 0.5f + StationClearance * scale;
    // Doubled because Around halves the size: a square of 36 reaches 18 to each side of the
    // station.
    const Vector2 clearance{StationClearance * scale * 2.0f, StationClearance * scale * 2.0f};
    // The order is the preference: above, below, right, left; the first free place is taken.
    for (const Vector2 offset : {Vector2{0.0f, up}, Vector2{0.0f, -up}, Vector2{side, 0.0f}, Vector2{-side, 0.0f}}) {
        const UiRect place = Around(point + offset, size);
        if (!Inside(place, screen)) continue;
        bool free = true;
        for (const UiRect& other : taken) free = free && !Overlap(place, other);
        // A name may cover its own station's square but no other's. Stations behind the camera
        // have no point and block nothing.
        for (std::size_t k = 0; k < stations.size() && free; ++k)
            free = k == index || !stations[k] || !Overlap(place, Around(*stations[k], clearance));
        if (free) return place;
    }
    return std::nullopt;
}

void MapOverlayLayout::OnGUI() {
    const engine::Camera* camera = engine::Camera::Main(*GetEngine());
    const engine::RectTransform* own = GameObject().GetComponent<engine::RectTransform>();
    const engine::Canvas* canvas = own ? own->OwningCanvas() : nullptr;
    if (!camera || !canvas) return;
    const float scale = canvas->ScaleFactor();
    // The scale is a divisor later on, so zero, negative and NaN values end the pass here.
    if (!(scale > 0.0f)) return;
    const UiRect screen = canvas->ScreenRect();

    std::vector<UiRect> taken;
    for (const engine::RectTransform* cover : Covers)
        if (cover->GameObject().ActiveInHierarchy()) taken.push_back(cover->ScreenRect());
    // Remembered before buttons join the list: a button is tested against the covers only, so two
    // buttons close together both stay visible.
    const std::size_t covers = taken.size();
    for (const Piece& button : Buttons) {
        const std::optional<Vector2> point = OnScreen(*camera, button.Target);
        std::optional<UiRect> place;
        if (point) place = Around(*point, button.Rect->SizeDelta * scale);
        for (std::size_t k = 0; place && k < covers; ++k)
            if (Overlap(*place, taken[k])) place.reset();
        if (place && !Inside(*place, screen)) place.reset();
        // Just the buttons that are shown take up room; a hidden one leaves its place to the
        // names.
        if (place) taken.push_back(*place);
        Show(button, place, scale);
    }

    // The points of all stations are found before the first name is placed, so that an early name
    // can also keep clear of stations later in the list.
    std::vector<std::optional<Vector2>> stations;
    stations.reserve(Labels.size());
    for (const Label& label : Labels) stations.push_back(OnScreen(*camera, label.Place.Target));
    for (std::size_t i = 0; i < Labels.size(); ++i) {
        const Label& label = Labels[i];
        // The width must be set before LabelPlace reads the size below; the height stays as it
        // was.
        if (label.Name) label.Place.Rect->SizeDelta.x = TextWidth(*label.Name, scale) + 2.0f * LabelPadding;
        std::optional<UiRect> place;
        if (stations[i])
            place = LabelPlace(i, *stations[i], label.Place.Rect->SizeDelta * scale, screen, taken, stations, scale);
        if (place) taken.push_back(*place);
        Show(label.Place, place, scale);
    }
}
