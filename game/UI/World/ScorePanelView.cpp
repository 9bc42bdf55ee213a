// The gold flash at a station.
#include "UI/World/ScorePanelView.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"
#include "engine/ui/Text.h"

// Shows the gold of a station for a short while: Show fills the label, activates the object and
// starts Hide, which waits DurationShowing seconds and deactivates it again.
void ScorePanelView::Show(std::int32_t goldByStationCount) {
    if (GoldText) GoldText->SetText(std::to_string(goldByStationCount));
    GameObject().SetActive(true);
    StartCoroutine(Hide());
}

engine::Routine ScorePanelView::Hide() {
    co_await engine::WaitForSeconds{DurationShowing};
    GameObject().SetActive(false);
}

void ScorePanelView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(GoldText); }
