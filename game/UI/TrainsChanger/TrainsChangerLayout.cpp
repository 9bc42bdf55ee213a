// The garage's layout by the screen's shape.
#include "UI/TrainsChanger/TrainsChangerLayout.h"

#include "engine/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

// Sets the garage's panels, train area, backdrop and camera viewport anew in each LateUpdate(), so
// a changed screen size is taken up without any event. IsStacked() picks the arrangement: side by
// side needs 2 * 900 + 3 * 24 = 1872 canvas units of width. The panels' height follows from that
// choice, the train area gets what is left below the top bar, and its screen rectangle becomes the
// viewport.
bool TrainsChangerLayout::IsStacked() const {
    const float width = Canvas->ScreenSize().x / Canvas->ScaleFactor();
    return width < 2.0f * PanelSize.x + 3.0f * Gap;
}

void TrainsChangerLayout::LateUpdate() {
    const bool stacked = IsStacked();
    const float lower = Gap + PanelSize.y * 0.5f;
    const float half = (PanelSize.x + Gap) * 0.5f;
    UpdatingTrain->AnchoredPosition = stacked ? engine::Vector2{0.0f, lower} : engine::Vector2{half, lower};
    TrainInfo->AnchoredPosition =
        stacked ? engine::Vector2{0.0f, lower + PanelSize.y + Gap} : engine::Vector2{-half, lower};
    // The height the panels take up with their gaps: 2 * (440 + 24) = 928 stacked, 464 side by
    // side.
    const float panelsTop = stacked ? 2.0f * (PanelSize.y + Gap) : PanelSize.y + Gap;

    // Between the panels and the top bar, across the whole width.
    TrainArea->AnchorMin = {0.0f, 0.0f};
    TrainArea->AnchorMax = {1.0f, 1.0f};
    TrainArea->Pivot = {0.5f, 0.5f};
    TrainArea->SizeDelta = {0.0f, -(panelsTop + TopBarHeight)};
    // The pivot is in the middle, so the area shifts by half the difference of its margins: (464 -
    // 150) / 2 = 157 when side by side.
    TrainArea->AnchoredPosition = {0.0f, (panelsTop - TopBarHeight) * 0.5f};

    BottomBand->AnchorMin = {0.0f, 0.0f};
    BottomBand->AnchorMax = {1.0f, 0.0f};
    BottomBand->Pivot = {0.5f, 0.0f};
    BottomBand->SizeDelta = {0.0f, panelsTop};
    BottomBand->AnchoredPosition = {0.0f, 0.0f};

    const engine::UiRect area = TrainArea->ScreenRect();
    const engine::Vector2 screen = Canvas->ScreenSize();
    // The viewport is a share of the screen, so a zero width or height must not reach the
    // divisions.
    if (Camera && screen.x > 0.0f && screen.y > 0.0f) {
        Camera->ViewportMin = {area.Min.x / screen.x, area.Min.y / screen.y};
        Camera->ViewportMax = {area.Max.x / screen.x, area.Max.y / screen.y};
    }
}
