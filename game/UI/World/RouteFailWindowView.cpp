// The route-fail window.
#include "UI/World/RouteFailWindowView.h"

#include "engine/GameObject.h"

void RouteFailWindowView::Show() { GameObject().SetActive(true); }
