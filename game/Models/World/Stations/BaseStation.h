// The common part of every station: an Id and a location Id; stations are equal when their Ids are.
#pragma once

#include <string>

#include "Models/World/Stations/IStation.h"

class BaseStation : public IStation {
public:
    const std::string& Id() const override { return _id; }
    const std::string& CurrentLocationId() const override { return _currentLocationId; }
    // Ids are compared as exact strings; object identity never matters.
    bool Equals(const IStation& station) const override { return station.Id() == _id; }

protected:
    BaseStation(std::string id, std::string currentLocationId)
        : _currentLocationId(std::move(currentLocationId)), _id(std::move(id)) {}

private:
    std::string _currentLocationId;
    std::string _id;
};
