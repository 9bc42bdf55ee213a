// Bakes the world's network from the location templates of its description into the world settings and
// the station names of the English localisation table.
//
//   bake_network [Network.json [WorldSettings.json [en.json]]]
#include <iostream>
#include <string>

#include "NetworkBake.h"

int main(int argc, char** argv) {
    const std::string description = argc > 1 ? argv[1] : WorldDescription::DefaultPath();
    const std::string settings = argc > 2 ? argv[2] : TUBELINE_CONTENT_DIR "/world/WorldSettings.json";
    const std::string names = argc > 3 ? argv[3] : TUBELINE_CONTENT_DIR "/localisation/en.json";
    return BakeNetwork(description, settings, names, std::cout, std::cerr);
}
