// The advert SDK's report that initialisation finished; it may arrive on any thread.
#pragma once

#include <optional>
#include <string>
#include <vector>

class IAdsInitializationListener {
public:
    virtual ~IAdsInitializationListener() = default;
    // errors: nullopt when the SDK gives no list.
    virtual void OnInitializationFinished(const std::optional<std::vector<std::string>>& errors) = 0;
};
