// Reading a train's look strictly: every member known, of its type and within its range, every material named.
#include "Trains/TrainLookConfig.h"

#include <charconv>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>

#include "Configs/ConfigLoader.h"
#include "Helpers/HexColor.h"
#include "engine/Json.h"

namespace {

using engine::Json;

// Thrown by the helpers and by LookReader wherever the data breaks a rule, and turned into one
// line of text by TrainLookConfig::Load. Reading stops at the first one, so a failed look reports
// a single problem.
struct LookError {
    // The place in the file as a dotted path with indexes from 0, such as Locomotive.Body[2].Size.
    // Empty when the root itself is wrong, and Load then leaves it out of the message.
    std::string Where;
    std::string Reason;
};

// The root's path is empty, so its members get no leading dot: "Materials", but "Locomotive.Body".
std::string Join(const std::string& path, std::string_view member) {
    return path.empty() ? std::string(member) : path + "." + std::string(member);
}

std::string At(const std::string& path, std::size_t index) { return path + "[" + std::to_string(index) + "]"; }

// Comes before any lookup of members, so that a list or a number in an object's place is reported
// as the wrong type and not as an unknown or missing member.
void RequireObject(const Json& j, const std::string& path) {
    if (!j.is_object()) throw LookError{path, "expected an object"};
}

// Every member of j is one of the known ones, so a misspelt member does not pass unnoticed.
void OnlyMembers(const Json& j, const std::string& path, std::initializer_list<std::string_view> known) {
    for (const auto& [name, value] : j.items()) {
        bool found = false;
        for (const std::string_view k : known) found = found || name == k;
        if (!found) throw LookError{Join(path, name), "unknown member"};
    }
}

// The reference points into j, so it holds only as long as the document does; Load keeps that
// alive for the whole read. A member written as null counts as present here and is refused by the
// type check that follows.
const Json& Need(const Json& j, std::string_view name, const std::string& path) {
    const auto it = j.find(name);
    if (it == j.end()) throw LookError{Join(path, name), "missing member"};
    return *it;
}

// Null means the member is absent. A member written as null still gives a pointer and then fails
// its reader's type check, so null in the file cannot be used to ask for the default.
const Json* Maybe(const Json& j, std::string_view name) {
    const auto it = j.find(name);
    return it == j.end() ? nullptr : &*it;
}

float Number(const Json& j, const std::string& path) {
    if (!j.is_number()) throw LookError{path, "expected a number"};
    // Read as a double and checked before it is narrowed: 1e39 is a finite double but too large
    // for a float. Exactly 1e6 or -1e6 still passes.
    const double wide = j.get<double>();
    if (!std::isfinite(wide) || std::fabs(wide) > 1e6) throw LookError{path, "number out of range"};
    return static_cast<float>(wide);
}

float Positive(const Json& j, const std::string& path) {
    const float value = Number(j, path);
    // Tested after the narrowing, so 1e-60, which becomes 0 as a float, is refused as well.
    if (!(value > 0.0f)) throw LookError{path, "must be more than 0"};
    return value;
}

// The shortest text that reads back as the same float ("0.01", not "0.010000").
std::string Text(float value) {
    // The shortest form of a float takes at most 15 characters, as in -1.1754944e-38, so 32 are
    // enough. to_chars writes no terminator, so the string is made from the two ends.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// Both limits are allowed values. Number has already refused infinities and NaN, so the two
// comparisons cover every case left.
float InRange(const Json& j, const std::string& path, float low, float high) {
    const float value = Number(j, path);
    if (value < low || value > high) throw LookError{path, "must lie between " + Text(low) + " and " + Text(high)};
    return value;
}

int Integer(const Json& j, const std::string& path, int low, int high) {
    // A number written with a fraction is refused even when it is whole: 3 passes, 3.0 does not.
    if (!j.is_number_integer()) throw LookError{path, "expected an integer"};
    // Compared in 64 bits before it is narrowed; otherwise 4294967299 could wrap round to 3 and
    // pass as a small count.
    const auto value = j.get<std::int64_t>();
    if (value < low || value > high)
        throw LookError{path, "must lie between " + std::to_string(low) + " and " + std::to_string(high)};
    return static_cast<int>(value);
}

bool Flag(const Json& j, const std::string& path) {
    if (!j.is_boolean()) throw LookError{path, "expected true or false"};
    return j.get<bool>();
}

engine::Vector3 Vector(const Json& j, const std::string& path) {
    if (!j.is_array() || j.size() != 3) throw LookError{path, "expected 3 numbers"};
    // The values in braces are read from left to right, so with several bad numbers the error
    // names the first.
    return {Number(j[0], At(path, 0)), Number(j[1], At(path, 1)), Number(j[2], At(path, 2))};
}

// An alpha below 1 given here is what later makes the material transparent in TrainLooks::Load and
// puts its faces among the icon's see-through ones.
engine::Color Colour(const Json& j, const std::string& path) {
    const char* expected = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\"";
    if (!j.is_string()) throw LookError{path, expected};
    const std::optional<engine::Color> colour = ParseHexColor(j.get<std::string>());
    if (!colour) throw LookError{path, expected};
    return *colour;
}

// Reads one look. The material tables fill up during Read and are not cleared, so each file needs
// a fresh reader, as Load makes it. Errors leave as LookError, so no half-read look is returned.
class LookReader {
public:
    TrainLookConfig Read(const Json& root) {
        RequireObject(root, "");
        OnlyMembers(root, "", {"Materials", "Locomotive", "Carriage"});
        // Must come before the carriages: their shapes and screws name materials, and
        // MaterialIndex finds only the names already stored.
        ReadMaterials(Need(root, "Materials", ""));
        TrainLookConfig look;
        look.Materials = _materials;
        look.Locomotive = ReadCarriage(Need(root, "Locomotive", ""), "Locomotive", true);
        look.Carriage = ReadCarriage(Need(root, "Carriage", ""), "Carriage", false);
        return look;
    }

private:
    void ReadMaterials(const Json& j) {
        const std::string path = "Materials";
        RequireObject(j, path);
        if (j.empty()) throw LookError{path, "names no material"};
        for (const auto& [name, value] : j.items()) {
            // The size before the push is the position the material is about to take: the first
            // gets 0, the second 1. Swapping these two lines would shift every index by one.
            _indices[name] = static_cast<int>(_materials.size());
            _materials.push_back({name, Colour(value, Join(path, name))});
        }
    }

    // The result is always a valid position in Materials. The icon and the template builder index
    // their lists with such numbers without a check of their own, so a wrong name has to stop
    // here.
    int MaterialIndex(const Json& j, const std::string& path) const {
        if (!j.is_string()) throw LookError{path, "expected a material name"};
        const auto it = _indices.find(j.get<std::string>());
        if (it == _indices.end()) throw LookError{path, "\"" + j.get<std::string>() + "\" is not one of the Materials"};
        return it->second;
    }

    // The cab and the two cameras of the locomotive are required there; a carriage behind has none.
    CarriageLook ReadCarriage(const Json& j, const std::string& path, bool locomotive) {
        RequireObject(j, path);
        // The two kinds have separate lists, so a Cabin, Cam2 or Cam3 written under Carriage is an
        // error rather than silently ignored.
        if (locomotive) OnlyMembers(j, path, {"Body", "Cabin", "Glass", "Screw", "Cam1", "Cam2", "Cam3"});
        else OnlyMembers(j, path, {"Body", "Glass", "Screw", "Cam1"});
        CarriageLook carriage;
        carriage.Body = ReadShapes(Need(j, "Body", path), Join(path, "Body"));
        if (carriage.Body.empty()) throw LookError{Join(path, "Body"), "has no shape"};
        // The member must be there, but unlike Body it may be an empty list.
        if (locomotive) carriage.Cabin = ReadShapes(Need(j, "Cabin", path), Join(path, "Cabin"));
        if (const Json* glass = Maybe(j, "Glass")) carriage.Glass = ReadShapes(*glass, Join(path, "Glass"));
        // Required on both kinds, since TrainLooks::Build places a screw on every carriage it
        // makes.
        carriage.Propeller = ReadScrew(Need(j, "Screw", path), Join(path, "Screw"));
        carriage.Cam1 = ReadCamera(Need(j, "Cam1", path), Join(path, "Cam1"));
        // TrainLooks::Build makes these two cameras only where they are set, so a carriage behind
        // ends up with the chase camera alone.
        if (locomotive) {
            carriage.Cam2 = ReadCamera(Need(j, "Cam2", path), Join(path, "Cam2"));
            carriage.Cam3 = ReadCamera(Need(j, "Cam3", path), Join(path, "Cam3"));
        }
        return carriage;
    }

    std::vector<LookShape> ReadShapes(const Json& j, const std::string& path) const {
        if (!j.is_array()) throw LookError{path, "expected an array of shapes"};
        std::vector<LookShape> shapes;
        for (std::size_t i = 0; i < j.size(); ++i) shapes.push_back(ReadShape(j[i], At(path, i)));
        return shapes;
    }

    // Reads the members common to all shapes first, then those of the named kind. A bad Material
    // is therefore reported before an unknown shape name or a misspelt member.
    LookShape ReadShape(const Json& j, const std::string& path) const {
        RequireObject(j, path);
        const Json& kind = Need(j, "Shape", path);
        const std::string kindPath = Join(path, "Shape");
        if (!kind.is_string()) throw LookError{kindPath, "expected a shape name"};
        const std::string name = kind.get<std::string>();

        LookShape shape;
        shape.Material = MaterialIndex(Need(j, "Material", path), Join(path, "Material"));
        if (const Json* mirror = Maybe(j, "Mirror")) shape.Mirror = Flag(*mirror, Join(path, "Mirror"));
        if (const Json* repeat = Maybe(j, "Repeat")) {
            const std::string repeatPath = Join(path, "Repeat");
            if (!repeat->is_array() || repeat->size() != 2) throw LookError{repeatPath, "expected [count, step]"};
            // The pair [4, 1.5] gives Repeat 4 and RepeatStep 1.5. The count must lie from 1 to
            // 64; the step may also be 0 or negative.
            shape.Repeat = Integer((*repeat)[0], At(repeatPath, 0), 1, 64);
            shape.RepeatStep = Number((*repeat)[1], At(repeatPath, 1));
        }
        // The return type is spelled out because a lambda would otherwise return by value and copy
        // the member's whole JSON.
        const auto member = [&](std::string_view m) -> const Json& { return Need(j, m, path); };
        const auto where = [&](std::string_view m) { return Join(path, m); };

        if (name == "Box") {
            // OnlyMembers checks the whole object, so every kind's list repeats the common
            // members. A new common member has to be added to all six lists.
            OnlyMembers(j, path, {"Shape", "Material", "Mirror", "Repeat", "At", "Size", "Bevel", "Rotation"});
            LookBox box;
            box.At = Vector(member("At"), where("At"));
            box.Size = Vector(member("Size"), where("Size"));
            if (!(box.Size.x > 0.0f && box.Size.y > 0.0f && box.Size.z > 0.0f))
                throw LookError{where("Size"), "every edge must be more than 0"};
            // At most half the shorter of the Y and Z edges, so two opposite bevels cannot
            // overlap: a Size of [4, 1, 0.6] allows up to 0.3. The X edge sets no limit.
            if (const Json* bevel = Maybe(j, "Bevel"))
                box.Bevel = InRange(*bevel, where("Bevel"), 0.0f, 0.5f * std::fmin(box.Size.y, box.Size.z));
            if (const Json* rotation = Maybe(j, "Rotation")) box.Rotation = Vector(*rotation, where("Rotation"));
            shape.Form = box;
        } else if (name == "Cylinder") {
            OnlyMembers(j, path, {"Shape", "Material", "Mirror", "Repeat", "At", "Radius", "EndRadius", "Length",
                                  "Axis", "Segments", "Rotation"});
            LookCylinder cylinder;
            cylinder.At = Vector(member("At"), where("At"));
            cylinder.Radius = Positive(member("Radius"), where("Radius"));
            // Without an EndRadius both ends are equal. One that is given may be 0, which Radius
            // may not, so a cylinder can run to a point at that end only.
            cylinder.EndRadius = cylinder.Radius;
            if (const Json* end = Maybe(j, "EndRadius")) cylinder.EndRadius = InRange(*end, where("EndRadius"), 0.0f, 1e6f);
            cylinder.Length = Positive(member("Length"), where("Length"));
            const Json& axis = member("Axis");
            // A value that is not a string equals none of the three and ends in the same error, as
            // does a lower-case "x".
            if (axis == "X") cylinder.Axis = 0;
            else if (axis == "Y") cylinder.Axis = 1;
            else if (axis == "Z") cylinder.Axis = 2;
            else throw LookError{where("Axis"), "expected \"X\", \"Y\" or \"Z\""};
            if (const Json* segments = Maybe(j, "Segments")) cylinder.Segments = Integer(*segments, where("Segments"), 3, 64);
            if (const Json* rotation = Maybe(j, "Rotation")) cylinder.Rotation = Vector(*rotation, where("Rotation"));
            shape.Form = cylinder;
        } else if (name == "Hull") {
            OnlyMembers(j, path, {"Shape", "Material", "Mirror", "Repeat", "From", "To", "Bottom", "Width", "Height",
                                  "RoundTop", "RoundBottom", "Front", "Rear"});
            LookHull hull;
            hull.From = Number(member("From"), where("From"));
            hull.To = Number(member("To"), where("To"));
            if (!(hull.To > hull.From)) throw LookError{where("To"), "must be more than From"};
            hull.Bottom = Number(member("Bottom"), where("Bottom"));
            hull.Width = Positive(member("Width"), where("Width"));
            hull.Height = Positive(member("Height"), where("Height"));
            // Half the smaller side, so the roundings at top and bottom fit together: Width 2 and
            // Height 3 allow 1 each, which takes 2 of the 3.
            const float round = 0.5f * std::fmin(hull.Width, hull.Height);
            if (const Json* top = Maybe(j, "RoundTop")) hull.RoundTop = InRange(*top, where("RoundTop"), 0.0f, round);
            if (const Json* bottom = Maybe(j, "RoundBottom"))
                hull.RoundBottom = InRange(*bottom, where("RoundBottom"), 0.0f, round);
            if (const Json* front = Maybe(j, "Front")) hull.Front = ReadTaper(*front, where("Front"));
            if (const Json* rear = Maybe(j, "Rear")) hull.Rear = ReadTaper(*rear, where("Rear"));
            // The small allowance absorbs float rounding when the ends exactly fill the hull. From
            // -5 to 5, ends of 6 and 4 pass, while 6 and 4.1 are refused. The error names Front
            // whichever end is too long.
            if (hull.Front.Length + hull.Rear.Length > hull.To - hull.From + 1e-4f)
                throw LookError{where("Front"), "the two ends are longer than the hull"};
            shape.Form = hull;
        } else if (name == "Panel") {
            OnlyMembers(j, path, {"Shape", "Material", "Mirror", "Repeat", "Corners"});
            const Json& corners = member("Corners");
            if (!corners.is_array() || corners.size() != 4) throw LookError{where("Corners"), "expected 4 corners"};
            LookPanel panel;
            for (std::size_t i = 0; i < 4; ++i) panel.Corners[i] = Vector(corners[i], At(where("Corners"), i));
            shape.Form = panel;
        } else if (name == "Wheels") {
            OnlyMembers(j, path, {"Shape", "Material", "Mirror", "Repeat", "Axles", "Radius"});
            const Json& axles = member("Axles");
            if (!axles.is_array() || axles.empty()) throw LookError{where("Axles"), "expected a list of positions"};
            LookWheels wheels;
            for (std::size_t i = 0; i < axles.size(); ++i) wheels.Axles.push_back(Number(axles[i], At(where("Axles"), i)));
            wheels.Radius = Positive(member("Radius"), where("Radius"));
            shape.Form = wheels;
        } else if (name == "Bogie") {
            OnlyMembers(j, path, {"Shape", "Material", "Mirror", "Repeat", "X", "Wheelbase", "Radius"});
            LookBogie bogie;
            bogie.X = Number(member("X"), where("X"));
            bogie.Wheelbase = Positive(member("Wheelbase"), where("Wheelbase"));
            bogie.Radius = Positive(member("Radius"), where("Radius"));
            shape.Form = bogie;
        } else {
            // Names are matched exactly, so "box" ends up here too.
            throw LookError{kindPath, "\"" + name + "\" is not Box, Cylinder, Hull, Panel, Wheels or Bogie"};
        }
        return shape;
    }

    static LookTaper ReadTaper(const Json& j, const std::string& path) {
        RequireObject(j, path);
        OnlyMembers(j, path, {"Length", "TipWidth", "TipHeight", "Sink", "Curve"});
        LookTaper taper;
        taper.Length = Positive(Need(j, "Length", path), Join(path, "Length"));
        // The lower limit keeps the tip from shrinking to nothing, and the upper one is included,
        // so 1 is allowed.
        taper.TipWidth = InRange(Need(j, "TipWidth", path), Join(path, "TipWidth"), 0.01f, 1.0f);
        taper.TipHeight = InRange(Need(j, "TipHeight", path), Join(path, "TipHeight"), 0.01f, 1.0f);
        if (const Json* sink = Maybe(j, "Sink")) taper.Sink = InRange(*sink, Join(path, "Sink"), -1.0f, 1.0f);
        if (const Json* curve = Maybe(j, "Curve")) taper.Curve = InRange(*curve, Join(path, "Curve"), 0.25f, 4.0f);
        return taper;
    }

    LookScrew ReadScrew(const Json& j, const std::string& path) const {
        RequireObject(j, path);
        OnlyMembers(j, path, {"At", "Radius", "Blades", "Material"});
        LookScrew screw;
        screw.At = Vector(Need(j, "At", path), Join(path, "At"));
        screw.Radius = Positive(Need(j, "Radius", path), Join(path, "Radius"));
        // From 2 to 8 blades, both included.
        screw.Blades = Integer(Need(j, "Blades", path), Join(path, "Blades"), 2, 8);
        screw.Material = MaterialIndex(Need(j, "Material", path), Join(path, "Material"));
        return screw;
    }

    static LookCamera ReadCamera(const Json& j, const std::string& path) {
        RequireObject(j, path);
        OnlyMembers(j, path, {"At", "Pitch"});
        LookCamera camera;
        camera.At = Vector(Need(j, "At", path), Join(path, "At"));
        // Stops short of 90, where the camera would look straight up or down. TrainLooks::Build
        // uses the value as the camera's Euler X angle in degrees.
        camera.Pitch = InRange(Need(j, "Pitch", path), Join(path, "Pitch"), -89.0f, 89.0f);
        return camera;
    }

    // Grows in step with _indices; an entry's position is the number stored for its name there.
    std::vector<LookMaterial> _materials;
    std::map<std::string, int, std::less<>> _indices;
};

}  // namespace

// Gives the look, or nothing with the reason in error. The caller may pass null for error, and it
// is left untouched on success.
std::optional<TrainLookConfig> TrainLookConfig::Load(const std::string& path, std::string* error) {
    std::string failure;
    const auto json = config_detail::ReadConfigJson(path, &failure);
    if (json) {
        try {
            return LookReader().Read(*json);
        } catch (const LookError& e) {
            // For a bad box this reads as the file's path, then "Locomotive.Body[2].Size: every
            // edge must be more than 0".
            failure = path + ": " + (e.Where.empty() ? "" : e.Where + ": ") + e.Reason;
        }
    }
    // Reached both when the file could not be read as JSON and when its content broke a rule;
    // failure holds the reason in either case.
    if (error) *error = std::move(failure);
    return std::nullopt;
}
