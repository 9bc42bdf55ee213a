// The location templates, built in code from the world's description: every marker, station, tube, gate,
// portal, stop zone and underwater switcher of a location as an engine object, in the hierarchy that
// docs/world.md draws.
#pragma once

#include <memory>

#include "World/Look/LocationLooks.h"
#include "World/WorldDescription.h"
#include "engine/GameObject.h"
#include "engine/TemplateLibrary.h"

namespace LocationTemplates {

// The template of one location; its root is named after the location's Id and carries its LocationView.
// Border stations are not linked: their counterparts live in other templates.
std::unique_ptr<engine::GameObject> Build(const LocationDescription& location, float step, float gateLead);
// Registers a builder for every location of the description under its TemplateName(); with looks, each
// template is dressed in its location's look as well.
void Register(engine::TemplateLibrary& templates, const WorldDescription& world, const LocationLooks* looks = nullptr);

}  // namespace LocationTemplates
