// The trigger volume at a location's entrance: a carriage entering it tells the streamer which location
// the train is in.
#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"

class LocationView;

class PortalView : public engine::Component {
public:
    // The tag of the volume's object.
    static constexpr const char* Tag = "Portal";

    LocationView* CurrentLocationView = nullptr;  // the location the portal belongs to, in its own template

    // The name of CurrentLocationView's object; empty when it is not set.
    std::string CurrentLocationViewName() const;
    std::optional<std::string> Validate() const;

    void RemapReferences(const engine::ReferenceMap& map) override;
};
