// A reward row of the route-complete window.
#include "UI/World/RouteEndRewardItem.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Text.h"

// Writes one reward into a row's labels, hides the diamond part when the amount is not above zero
// and shows the check mark on success; a part left null is skipped.
void RouteEndRewardItem::UpdateUI(std::int32_t gold, std::int32_t diamonds, bool success) {
    if (goldText) goldText->SetText(std::to_string(gold));
    if (diamondsText) diamondsText->SetText(std::to_string(diamonds));
    if (diamondsPanel) diamondsPanel->SetActive(diamonds > 0);
    if (check) check->SetActive(success);
}

void RouteEndRewardItem::RemapReferences(const engine::ReferenceMap& map) {
    map.Remap(check);
    map.Remap(taskText);
    map.Remap(diamondsPanel);
    map.Remap(goldText);
    map.Remap(diamondsText);
}
