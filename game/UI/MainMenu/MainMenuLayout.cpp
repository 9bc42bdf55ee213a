// Placing the menu's top bar and task board by the shape of the screen.
#include "UI/MainMenu/MainMenuLayout.h"

#include <algorithm>

#include "UI/Kit/Palette.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace {

constexpr float ButtonRowY = -KitMetrics::Margin - 38.0f;  // the middle of the top bar's buttons

void PlaceTopLeft(engine::RectTransform& rect, engine::Vector2 position) {
    rect.AnchorMin = rect.AnchorMax = {0.0f, 1.0f};
    rect.AnchoredPosition = position;
}

}  // namespace

bool MainMenuLayout::IsNarrow() const {
    const auto* own = GameObject().GetComponent<engine::RectTransform>();
    return own && own->Size().x < NarrowerThan;
}

float MainMenuLayout::EntriesHeight() const {
    // The board stacks its entries top down from the top of their parent.
    float height = 0.0f;
    if (!BoardEntries) return height;
    for (int i = 0; i < BoardEntries->Transform().ChildCount(); ++i) {
        const engine::GameObject& entry = BoardEntries->Transform().GetChild(i).GameObject();
        const auto* rect = entry.GetComponent<engine::RectTransform>();
        if (entry.IsDestroyed() || !rect) continue;
        height = std::max(height, -rect->AnchoredPosition.y + rect->SizeDelta.y);
    }
    return height;
}

void MainMenuLayout::LateUpdate() {
    const auto* own = GameObject().GetComponent<engine::RectTransform>();
    if (!own || !Title || !ShopButton || !Board) return;
    const bool narrow = IsNarrow();
    const float titleHeight = Title->SizeDelta.y;
    const float boardX = KitMetrics::Margin + BoardWidth * 0.5f;
    float boardTop = TopBarHeight;
    float boardBottom = BoardPadding;
    if (narrow) {
        // The shop button where the garage has it, beside the square button at the top left.
        PlaceTopLeft(*ShopButton, {KitMetrics::Margin + 96.0f + KitMetrics::Gap + ShopButton->SizeDelta.x * 0.5f, ButtonRowY});
        PlaceTopLeft(*Title, {boardX, -TopBarHeight - titleHeight * 0.5f});
        boardTop += titleHeight + KitMetrics::Gap;
        boardBottom = BottomBarHeight;
    } else {
        ShopButton->AnchorMin = ShopButton->AnchorMax = {1.0f, 1.0f};
        ShopButton->AnchoredPosition = {-708.0f, ButtonRowY};
        PlaceTopLeft(*Title, {400.0f, -80.0f});
    }
    // On a screen lower than a phone's on its side a full board's last entry runs past its bottom edge
    // rather than the board off the screen.
    const float room = std::max(own->Size().y - boardTop - boardBottom, BoardHeaderHeight);
    const float height = std::min(BoardHeaderHeight + EntriesHeight() + BoardPadding, room);
    Board->AnchorMin = Board->AnchorMax = {0.0f, 1.0f};
    Board->Pivot = {0.5f, 1.0f};
    Board->AnchoredPosition = {boardX, -boardTop};
    Board->SizeDelta = {BoardWidth, height};
}
