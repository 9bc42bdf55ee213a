// The trains' looks: every configured train's look data, its shared materials, and the builder that puts a
// locomotive's or a carriage's parts under a template's root object.
//
// Under the root a build makes, in the carriage's own frame (front at +X, see TrainLookConfig.h):
//   Body   the outside; one child per material, each with a MeshRenderer
//   Cabin  the cab seen from inside (seats, desk, levers, window frames), inactive; locomotive only
//   Glass  the windows, see-through
//   Screw  the propeller at the rear, its origin on the hub; it turns about its local X axis
//   Cam1   the chase camera behind and above, looking forward and down (Euler x = its pitch, y = 90), active
//   Cam2   the driver's seat, inactive; locomotive only
//   Cam3   the view from the nose or roof, inactive; locomotive only
// Every template carries Cam1 and Screw, since any carriage can be the last; a locomotive that is not the
// last of its train must have its Cam1 switched off, or it competes with the last carriage's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Configs/ConfigLoader.h"
#include "Configs/TrainsConfig.h"
#include "Trains/TrainLookConfig.h"
#include "engine/GameObject.h"
#include "engine/Material.h"

enum class CarriageKind {
    Locomotive,  // entry 0 of a train's CarriageConfigs
    Carriage,    // every entry behind it
};

// The parts a build made; absent ones are null.
struct CarriageLookParts {
    engine::GameObject* Body = nullptr;
    engine::GameObject* Cabin = nullptr;
    engine::GameObject* Glass = nullptr;
    engine::GameObject* Screw = nullptr;
    engine::GameObject* Cam1 = nullptr;
    engine::GameObject* Cam2 = nullptr;
    engine::GameObject* Cam3 = nullptr;
};

class TrainLooks {
public:
    // Where a train's look lives, relative to the configuration folder.
    static std::string LookPath(std::string_view trainId) { return "Trains/Looks/" + std::string(trainId) + ".json"; }

    // Reads the look of every configured train; the first missing or broken one gives its line.
    static ConfigResult<TrainLooks> Load(const std::string& configFolder, const TrainsConfig& trains);

    // The look data of a train; null when the train has none.
    const TrainLookConfig* Find(std::string_view trainId) const;

    // Builds the parts of the train's locomotive or carriage under root. A train without a look gets no
    // parts and one log line.
    CarriageLookParts Build(std::string_view trainId, CarriageKind kind, engine::GameObject& root) const;

private:
    struct Look {
        std::string TrainId;
        TrainLookConfig Config;
        std::vector<std::shared_ptr<const engine::Material>> Materials;  // shared by every carriage and copy
    };
    const Look* FindLook(std::string_view trainId) const;

    std::vector<Look> _looks;
};
