// A station marker of a location: makes its network station once, on first use, and keeps it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Models/World/Stations/IStation.h"
#include "engine/Component.h"

class LocationView;

class BaseStationView : public engine::Component {
public:
    LocationView* CurrentLocationView = nullptr;  // the location this station belongs to

    // The cached station, made by CreateNewStation on first use. Null when the view is broken (its
    // validation message is then logged).
    std::shared_ptr<IStation> Station();
    // Made already (border stations make their counterpart's).
    bool HasStation() const { return _station != nullptr; }

    // Nothing when valid, else the full name followed by the fixed text.
    virtual std::optional<std::string> Validate() const;

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    BaseStationView() = default;
    // A copy makes its own station: only the settings are copied.
    BaseStationView(const BaseStationView& other) : engine::Component(other), CurrentLocationView(other.CurrentLocationView) {}

    virtual std::shared_ptr<IStation> CreateNewStation() = 0;
    // The id of a virtual station: the object's name followed by a new GUID text.
    std::string NewVirtualStationId() const;

    std::shared_ptr<IStation> _station;
};
