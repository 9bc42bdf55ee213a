// The window of a route that can no longer be completed.
#pragma once

#include "UI/World/RouteEndWindowView.h"

class RouteFailWindowView : public RouteEndWindowView {
public:
    void Show();
};
