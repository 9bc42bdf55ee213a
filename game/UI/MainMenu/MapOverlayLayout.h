// Keeps the map's buttons and station names over their points of the map as the main camera sees it.
// A location's button stands at its point. A station's name goes above its marker, or below, right or
// left of it where the place above would cover a button, another name or another station. A piece
// with no such place wholly on the screen and clear of the menu's own pieces, or behind the camera,
// is not shown.
#pragma once

#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"
#include "engine/ui/UiRect.h"

namespace engine {
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class MapOverlayLayout : public engine::Behaviour {
public:
    struct Piece {
        const engine::Transform* Target = nullptr;  // the point of the map
        engine::RectTransform* Rect = nullptr;      // placed over it; its parent covers the whole canvas
        engine::GameObject* Content = nullptr;      // shown while the piece has a place
    };
    // A station's name: the piece is sized to the text every pass.
    struct Label {
        Piece Place;
        const engine::Text* Name = nullptr;
    };

    std::vector<Piece> Buttons;
    std::vector<Label> Labels;  // in the order they are given a place
    // The menu's pieces drawn over the map (the board, the top and bottom buttons), while they show.
    std::vector<const engine::RectTransform*> Covers;
    float LabelDistance = 36.0f;     // canvas units from a station's point to the middle of its name above or below
    float StationClearance = 18.0f;  // canvas units round a station's point that no other name covers
    float LabelPadding = 12.0f;      // canvas units each side of a name's text

protected:
    // After every LateUpdate, so the camera has been placed for this frame.
    void OnGUI() override;

private:
    float TextWidth(const engine::Text& text, float scale) const;
    std::optional<engine::UiRect> LabelPlace(std::size_t index, engine::Vector2 point, engine::Vector2 size,
                                             const engine::UiRect& screen, const std::vector<engine::UiRect>& taken,
                                             const std::vector<std::optional<engine::Vector2>>& stations,
                                             float scale) const;
};
