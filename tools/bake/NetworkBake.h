// The bake of the world's network, as an editor would do it: every location template instantiated under
// one LocationsView, the border stations of neighbouring locations linked, the objects validated, their
// network collected and checked, and the world settings and station names written.
#pragma once

#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "World/WorldDescription.h"
#include "engine/Engine.h"
#include "engine/Platform.h"
#include "engine/TemplateLibrary.h"

class LocationsView;

class NetworkBake {
public:
    // Instantiates every location of the description, named as in the description, under "Locations".
    explicit NetworkBake(const WorldDescription& world);
    ~NetworkBake();
    NetworkBake(const NetworkBake&) = delete;
    NetworkBake& operator=(const NetworkBake&) = delete;

    // The streamer the locations stand under.
    LocationsView& Locations() { return *_locations; }

    // Every check of the location objects: the locations' (their local paths, then their portals), then
    // every station's. The first failure's message: the object's full name, then the fixed text.
    std::optional<std::string> Validate() const;
    // The network of the objects in its stored form (what WorldSettings.json holds), checked as the game
    // reads it back: each stretch's track sorts in order, every pair of stations of the first location is
    // reachable inside it, and no route turns sharper than a junction may. Virtual station ids come from a
    // seeded generator, so the same description always gives the same text. On failure the reason.
    std::optional<std::string> Collect(std::string& stored);
    // "5 locations, 13 real stations, 30 stretches, 78 tubes, 9876.5 units of track; sharpest turn ..."
    const std::string& Summary() const { return _summary; }

private:
    const WorldDescription& _world;
    engine::HeadlessPlatform _platform;
    engine::Engine _engine;
    engine::TemplateLibrary _templates;
    LocationsView* _locations = nullptr;
    std::string _summary;
};

// The whole bake as the tool runs it: reads the description, bakes it and writes both files. Returns the
// exit code (0, or 1 with one line on err); the summary goes to out.
int BakeNetwork(const std::string& descriptionPath, const std::string& settingsPath, const std::string& namesPath,
                std::ostream& out, std::ostream& err);
