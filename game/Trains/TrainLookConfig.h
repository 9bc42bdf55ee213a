// One train's look, read from the data beside its configuration: the shapes of its locomotive and of its
// carriage, their colours, and where the propeller and the cameras sit.
//
// Coordinates are a carriage's own: X along its length with the front (the direction of travel) at +X,
// Y up from the top of the rails, Z across. A carriage is about 16.4 long, so neighbours 17 apart keep a
// small gap at the couplers. Wheels run on rails whose centres are LookSizes::Gauge apart.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/Vector.h"

// Sizes every train shares, since they all run on the same rails.
namespace LookSizes {
constexpr float Gauge = 1.44f;          // between the rails' centres
constexpr float BogieWidth = 1.5f;      // outer width of a bogie frame
constexpr float WheelThickness = 0.16f;
}  // namespace LookSizes

struct LookMaterial {
    std::string Name;
    engine::Color Colour;  // see-through when its alpha is below 1
};

// A box centred on At; Bevel cuts its four edges along X (a rounded roof, a chamfered skirt).
struct LookBox {
    engine::Vector3 At;
    engine::Vector3 Size;
    float Bevel = 0.0f;
    engine::Vector3 Rotation;  // degrees, about At
};
// A cylinder or cone centred on At along one axis; EndRadius is the radius at the axis's + end.
struct LookCylinder {
    engine::Vector3 At;
    float Radius = 0.0f;
    float EndRadius = 0.0f;
    float Length = 0.0f;
    int Axis = 0;  // 0 = X, 1 = Y, 2 = Z
    int Segments = 16;
    engine::Vector3 Rotation;
};
// A hull end drawn in: over Length the section narrows to TipWidth and TipHeight of itself along a curve
// of power Curve (1 straight, 2 round); Sink 1 keeps the bottom level, 0 the middle, -1 the top.
struct LookTaper {
    float Length = 0.0f;
    float TipWidth = 1.0f;
    float TipHeight = 1.0f;
    float Sink = 0.0f;
    float Curve = 1.0f;
};
// A body along X from From to To: a rectangle of Width x Height above Bottom with rounded corners,
// optionally drawn in to a nose at either end.
struct LookHull {
    float From = 0.0f;
    float To = 0.0f;
    float Bottom = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;
    float RoundTop = 0.0f;
    float RoundBottom = 0.0f;
    LookTaper Front;
    LookTaper Rear;
};
// A flat four-cornered panel seen from both sides (a sloping windscreen, a plough).
struct LookPanel {
    std::array<engine::Vector3, 4> Corners;
};
// Pairs of wheels on the rails, one per axle position.
struct LookWheels {
    std::vector<float> Axles;
    float Radius = 0.0f;
};
// A bogie centred at X: a frame and two axles Wheelbase apart.
struct LookBogie {
    float X = 0.0f;
    float Wheelbase = 0.0f;
    float Radius = 0.0f;
};

struct LookShape {
    std::variant<LookBox, LookCylinder, LookHull, LookPanel, LookWheels, LookBogie> Form;
    int Material = 0;       // index into Materials
    bool Mirror = false;    // also a copy on the other side (Z negated)
    int Repeat = 1;         // copies along X, RepeatStep apart
    float RepeatStep = 0.0f;
};

// The propeller at the rear; it turns about its own X axis through At.
struct LookScrew {
    engine::Vector3 At;
    float Radius = 0.0f;
    int Blades = 3;
    int Material = 0;
};
struct LookCamera {
    engine::Vector3 At;
    float Pitch = 0.0f;  // degrees down from level; the camera looks along the carriage's +X
};

struct CarriageLook {
    std::vector<LookShape> Body;
    std::vector<LookShape> Cabin;  // the cab seen from inside; locomotives only
    std::vector<LookShape> Glass;
    LookScrew Propeller;
    LookCamera Cam1;                 // the chase camera, behind and above
    std::optional<LookCamera> Cam2;  // the driver's seat; locomotives only
    std::optional<LookCamera> Cam3;  // the view from the nose or roof; locomotives only
};

struct TrainLookConfig {
    std::vector<LookMaterial> Materials;
    CarriageLook Locomotive;
    CarriageLook Carriage;  // every carriage behind the locomotive

    // Reads the look from its file; on failure nullopt, and *error is one line naming the file, the member
    // and the reason ("Trains/Looks/train_01.json: Locomotive.Body[2].Size: expected 3 numbers").
    static std::optional<TrainLookConfig> Load(const std::string& path, std::string* error);
};
