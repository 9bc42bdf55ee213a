// A portal names its own location.
#include "World/PortalView.h"

#include "Helpers/ValidateHelper.h"
#include "World/LocationView.h"
#include "engine/GameObject.h"
#include "engine/ReferenceMap.h"

std::string PortalView::CurrentLocationViewName() const {
    return CurrentLocationView ? CurrentLocationView->GameObject().Name() : std::string();
}

// Tests only whether the pointer is set and logs nothing itself, so the caller must act on the
// returned message.
std::optional<std::string> PortalView::Validate() const {
    if (!CurrentLocationView) return ValidateHelper::GetObjectFullName(GameObject()) + " has no Current Location View!";
    return std::nullopt;
}

// CurrentLocationView is the one pointer declared here; another pointer member would need its own
// call.
void PortalView::RemapReferences(const engine::ReferenceMap& map) { map.Remap(CurrentLocationView); }
