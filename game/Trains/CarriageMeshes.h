// The meshes of one carriage's look: its shapes built by code and merged into one mesh per material in
// each part, so a carriage draws with a handful of calls. The game's templates and the icon painter
// both draw from these.
#pragma once

#include <vector>

#include "Trains/TrainLookConfig.h"
#include "engine/Mesh.h"

struct CarriageMeshes {
    struct Piece {
        int Material = 0;  // index into the look's Materials
        engine::Mesh Mesh;
    };

    std::vector<Piece> Body;   // in material order
    std::vector<Piece> Cabin;
    std::vector<Piece> Glass;
    std::vector<Piece> Screw;  // about the propeller's hub, in its own frame

    static CarriageMeshes Build(const CarriageLook& look);
    // The shapes of one part merged per material, in the carriage's frame.
    static std::vector<Piece> BuildShapes(const std::vector<LookShape>& shapes);
};
