// A location's part of the world: its id, and the local paths and portals among its descendants.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"

class LocalPathView;
class PortalView;

class LocationView : public engine::Component {
public:
    std::string Id;  // as in LocationsConfig

    // Among its descendants, in hierarchy order.
    std::vector<LocalPathView*> LocalPathViews() const;
    std::vector<PortalView*> PortalViews() const;
    // Every local path's check, then every portal's; the first failure.
    std::optional<std::string> Validate() const;
};
