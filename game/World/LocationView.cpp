// A location's parts and its check.
#include "World/LocationView.h"

#include "World/LocalPathView.h"
#include "World/PortalView.h"
#include "engine/GameObject.h"

// Nothing is cached: each call searches the hierarchy again, and Validate() relies on these
// searches for what it checks.
std::vector<LocalPathView*> LocationView::LocalPathViews() const {
    return GameObject().GetComponentsInChildren<LocalPathView>(true);
}

std::vector<PortalView*> LocationView::PortalViews() const { return GameObject().GetComponentsInChildren<PortalView>(true); }

// An empty result means every check passed, and a location without paths or portals passes too.
std::optional<std::string> LocationView::Validate() const {
    for (const LocalPathView* path : LocalPathViews()) {
        if (auto broken = path->Validate()) return broken;
    }
    for (const PortalView* portal : PortalViews()) {
        if (auto broken = portal->Validate()) return broken;
    }
    return std::nullopt;
}
