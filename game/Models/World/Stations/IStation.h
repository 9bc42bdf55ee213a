// What every station of the network answers: its Id, its location, and equality by Id.
#pragma once

#include <string>

class IStation {
public:
    virtual ~IStation() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& CurrentLocationId() const = 0;
    virtual bool Equals(const IStation& station) const = 0;
};
