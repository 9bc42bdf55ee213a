// The trains' looks: every shipped train builds every part and camera where a drive needs them, the meshes
// face outward, materials are shared, and broken look data is one line naming file and member.
#include "Trains/TrainLook.h"

#include <gtest/gtest.h>

#include "Configs/GameConfigs.h"
#include "Trains/CarriageMeshes.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/Scene.h"
#include "engine/services/TempFolder.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Configs stays beside Looks because the tests take the train ids from Configs.Trains and then ask
// Looks for the same ids.
struct Shipped {
    GameConfigs Configs;
    TrainLooks Looks;
};

// The static is filled by the first call and kept for the rest of the process, so the files are
// read and parsed once and later tests get the same object. It is handed out const because it is
// shared: a test that changed it would change what the tests after it see.
const Shipped& ShippedLooks() {
    static const Shipped shipped = [] {
        auto configs = GameConfigs::Load(GameConfigs::DefaultFolder());
        EXPECT_TRUE(configs) << configs.Error;
        // The looks are loaded against the list of trains just read, so the configs have to come
        // first.
        auto looks = TrainLooks::Load(GameConfigs::DefaultFolder(), configs->Trains);
        EXPECT_TRUE(looks) << looks.Error;
        return Shipped{std::move(*configs.Value), std::move(*looks.Value)};
    }();
    return shipped;
}

// The smallest and largest corner of every mesh under a part, in the carriage's frame.
std::pair<Vector3, Vector3> PartBounds(const GameObject& part) {
    // The corners start inverted and far out, so the first mesh replaces both of them. A part with
    // no mesh under it comes back still inverted, with low above high.
    Vector3 low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const engine::MeshRenderer* renderer : part.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        // Only the object's position is added, not its rotation or scale. The result is in the
        // carriage's frame as long as the root stands unturned at the origin, as a newly made
        // GameObject does in the tests that call this.
        const Vector3 offset = renderer->GameObject().Transform().Position();
        const Vector3 a = renderer->SharedMesh->BoundsMin() + offset, b = renderer->SharedMesh->BoundsMax() + offset;
        low = {std::min(low.x, a.x), std::min(low.y, a.y), std::min(low.z, a.z)};
        high = {std::max(high.x, b.x), std::max(high.y, b.y), std::max(high.z, b.z)};
    }
    return {low, high};
}

// Each train is built into a fresh root, then checked in order: the parts exist, the right ones
// are shown, and the cameras and propeller stand in the right place relative to the bounds of the
// body. Later checks lean on earlier ones, so the null check has to stay first.
TEST(TrainLook, EveryShippedLocomotiveHasEveryPartAndCameraWhereTheDriveNeedsIt) {
    const Shipped& shipped = ShippedLooks();
    // The loop below would pass without checking anything if the list were empty, so the count is
    // pinned. Adding or removing a shipped train means changing this number.
    ASSERT_EQ(shipped.Configs.Trains.TrainConfigs.size(), 5u);
    for (const TrainConfig& train : shipped.Configs.Trains.TrainConfigs) {
        SCOPED_TRACE(train.TrainId);
        GameObject root("locomotive");
        const CarriageLookParts parts = shipped.Looks.Build(train.TrainId, CarriageKind::Locomotive, root);
        // The assert stops the test before a null part is dereferenced. Being a direct child of
        // the root matters too: a part's LocalPosition is then already in the carriage's frame and
        // can be compared with PartBounds.
        for (GameObject* part : {parts.Body, parts.Cabin, parts.Glass, parts.Screw, parts.Cam1, parts.Cam2, parts.Cam3}) {
            ASSERT_NE(part, nullptr);
            EXPECT_EQ(&part->Transform().Parent()->GameObject(), &root);
        }
        for (GameObject* camera : {parts.Cam1, parts.Cam2, parts.Cam3}) EXPECT_NE(camera->GetComponent<engine::Camera>(), nullptr);
        // A drive begins with camera 1 and the outside shown, as the templates have them.
        EXPECT_TRUE(parts.Cam1->ActiveSelf());
        EXPECT_FALSE(parts.Cam2->ActiveSelf());
        EXPECT_FALSE(parts.Cam3->ActiveSelf());
        EXPECT_FALSE(parts.Cabin->ActiveSelf());
        EXPECT_TRUE(parts.Body->ActiveSelf() && parts.Glass->ActiveSelf() && parts.Screw->ActiveSelf());

        // The bounds come from Body alone, so the glass and the propeller do not widen the box
        // that the cameras are measured against.
        const auto [low, high] = PartBounds(*parts.Body);
        // Camera 1 chases from behind and above, looking forward and down at the default 21.13 degrees.
        EXPECT_LT(parts.Cam1->Transform().LocalPosition().x, low.x);
        EXPECT_GT(parts.Cam1->Transform().LocalPosition().y, high.y);
        EXPECT_NEAR(parts.Cam1->Transform().LocalEulerAngles().x, 21.13f, 1e-3f);
        // The cab cameras look forward along +X, slightly down, from inside the locomotive and from its front.
        for (GameObject* camera : {parts.Cam2, parts.Cam3}) {
            const Vector3 forward = camera->Transform().Forward();
            // For a unit vector, 0.98 along X allows a tilt of about 11 degrees. A pitch of 5
            // gives cos 5 = 0.996 and passes, while the 21.13 of camera 1 would give 0.933 and
            // fail.
            EXPECT_GT(forward.x, 0.98f);
            EXPECT_LE(forward.y, 0.0f);
        }
        const Vector3 seat = parts.Cam2->Transform().LocalPosition();
        // Comparing the absolute z with high.z takes the body to be symmetrical about z = 0, so
        // one side stands for both.
        EXPECT_TRUE(seat.x > low.x && seat.x < high.x && seat.y < high.y && std::fabs(seat.z) < high.z) << "inside the body";
        EXPECT_GT(parts.Cam3->Transform().LocalPosition().x, 0.0f) << "towards the nose";
        // The propeller sits at the rear end.
        EXPECT_LT(parts.Screw->Transform().LocalPosition().x, low.x + 0.5f);
    }
}

// A null pointer in CarriageLookParts is how Build reports that a carriage lacks a part. The
// propeller and camera 1 must be there on a plain carriage, since the last one shows them, while
// the cab parts must be null.
TEST(TrainLook, EveryShippedCarriageCanBeTheLastButHasNoCab) {
    const Shipped& shipped = ShippedLooks();
    for (const TrainConfig& train : shipped.Configs.Trains.TrainConfigs) {
        SCOPED_TRACE(train.TrainId);
        GameObject root("carriage");
        const CarriageLookParts parts = shipped.Looks.Build(train.TrainId, CarriageKind::Carriage, root);
        ASSERT_NE(parts.Body, nullptr);
        ASSERT_NE(parts.Screw, nullptr);
        ASSERT_NE(parts.Cam1, nullptr);
        EXPECT_NE(parts.Cam1->GetComponent<engine::Camera>(), nullptr);
        EXPECT_EQ(parts.Cabin, nullptr);
        EXPECT_EQ(parts.Cam2, nullptr);
        EXPECT_EQ(parts.Cam3, nullptr);
        // Glass is optional on a carriage, so the check runs both ways: the part exists exactly
        // when the look lists glass pieces.
        EXPECT_EQ(parts.Glass != nullptr, !shipped.Looks.Find(train.TrainId)->Carriage.Glass.empty());
        const auto [low, high] = PartBounds(*parts.Body);
        EXPECT_LT(parts.Screw->Transform().LocalPosition().x, low.x + 0.5f);
        // Neighbours stand CarriageShift apart: the body must leave a gap at the couplers.
        EXPECT_LT(high.x - low.x, train.CarriageShift);
    }
}

// The drive turns a carriage to Euler y = the heading from its rear track point towards its front one
// (0 along +X, 270 along +Z): the nose must then point along the track.
TEST(TrainLook, TheNoseFollowsTheHeadingTheDriveGives) {
    const Shipped& shipped = ShippedLooks();
    GameObject root("locomotive");
    const CarriageLookParts parts = shipped.Looks.Build("train_02", CarriageKind::Locomotive, root);
    // The turn is applied to the root after the parts are built, so they must follow it through
    // their parent. Turning by 270 about Y gives z = -x * sin 270 = x, which takes a point on
    // local +X to world +Z.
    root.Transform().SetEulerAngles({0.0f, 270.0f, 0.0f});
    const Vector3 forward = parts.Cam2->Transform().Forward();
    EXPECT_GT(forward.z, 0.98f);
    // Position is in the world here, unlike the LocalPosition used in the test above. A camera
    // towards the nose has a positive local x, which the turn makes a positive z.
    EXPECT_GT(parts.Cam3->Transform().Position().z, 0.0f);
}

// Sharing is checked by comparing the pointers, not the colours: first between two separate builds
// of the same train, then between a carriage and its instantiated copy.
TEST(TrainLook, MaterialsAndMeshesAreSharedByCarriagesAndTheirCopies) {
    const Shipped& shipped = ShippedLooks();
    GameObject locomotive("locomotive"), carriage("carriage");
    const CarriageLookParts front = shipped.Looks.Build("train_01", CarriageKind::Locomotive, locomotive);
    const CarriageLookParts back = shipped.Looks.Build("train_01", CarriageKind::Carriage, carriage);
    // Body holds one child object named after each material it uses, and the renderer sits on that
    // child. This lookup therefore depends on train_01 having a material called Paint in both
    // kinds of carriage.
    const auto paint = [](const CarriageLookParts& parts, const char* material) {
        return parts.Body->Find(material)->GetComponent<engine::MeshRenderer>();
    };
    // Only the material is compared here. The locomotive and the carriage have different shapes,
    // so their meshes are not expected to match.
    EXPECT_EQ(paint(front, "Paint")->SharedMaterial, paint(back, "Paint")->SharedMaterial);
    for (const engine::MeshRenderer* glass : front.Glass->GetComponentsInChildren<engine::MeshRenderer>(true))
        EXPECT_TRUE(glass->SharedMaterial->Transparent);
    EXPECT_FALSE(paint(front, "Paint")->SharedMaterial->Transparent);

    // No frame is run: the engine is here for its scenes, which do the instantiating. The platform
    // is declared first so that it is destroyed after the engine that was given it.
    engine::HeadlessPlatform platform;
    engine::Engine engine(platform, {.FixedFrameTime = 0.02});
    GameObject& copy = engine.Scenes().Instantiate(carriage);
    const auto* copied = copy.Find("Body/Paint")->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(copied->SharedMaterial, paint(back, "Paint")->SharedMaterial);
    // Copying a carriage must not duplicate its geometry, so the copy has to point at the very
    // same mesh.
    EXPECT_EQ(copied->SharedMesh, paint(back, "Paint")->SharedMesh);
}

// Faces are drawn only from the front, so every triangle must turn its front to where its normals point.
TEST(TrainLook, EveryShippedFaceTurnsOutwardWithUnitNormals) {
    const Shipped& shipped = ShippedLooks();
    for (const TrainConfig& train : shipped.Configs.Trains.TrainConfigs) {
        const TrainLookConfig& look = *shipped.Looks.Find(train.TrainId);
        for (const CarriageLook* carriage : {&look.Locomotive, &look.Carriage}) {
            // The meshes are built straight from the look, without any GameObject, so the vertices
            // are checked before anything places or turns them.
            const CarriageMeshes meshes = CarriageMeshes::Build(*carriage);
            // A list may be empty, such as the cabin of a plain carriage; its loop then simply
            // does not run.
            for (const auto* part : {&meshes.Body, &meshes.Cabin, &meshes.Glass, &meshes.Screw}) {
                for (const CarriageMeshes::Piece& piece : *part) {
                    const engine::Mesh& mesh = piece.Mesh;
                    // A piece stores its material as an index into the look's Materials, so the
                    // trace can give the material's name.
                    SCOPED_TRACE(train.TrainId + " " + look.Materials[static_cast<std::size_t>(piece.Material)].Name);
                    // Normals and UVs run parallel to the vertices. The loop below reads Normals
                    // with vertex indices, so the sizes have to match before it starts.
                    ASSERT_EQ(mesh.Normals.size(), mesh.Vertices.size());
                    ASSERT_EQ(mesh.Uvs.size(), mesh.Vertices.size());
                    int wrong = 0;
                    // Three consecutive indices make one triangle.
                    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
                        ASSERT_LT(std::max({mesh.Indices[i], mesh.Indices[i + 1], mesh.Indices[i + 2]}), mesh.Vertices.size());
                        const Vector3 a = mesh.Vertices[mesh.Indices[i]], b = mesh.Vertices[mesh.Indices[i + 1]],
                                      c = mesh.Vertices[mesh.Indices[i + 2]];
                        // The sum is enough, with no division by three, because only the sign of
                        // the dot product below is used.
                        const Vector3 normals =
                            mesh.Normals[mesh.Indices[i]] + mesh.Normals[mesh.Indices[i + 1]] + mesh.Normals[mesh.Indices[i + 2]];
                        // The order of the corners decides which way this vector points. Corners
                        // (0,0,0), (1,0,0), (0,1,0) give (0,0,1), so their normals must lean
                        // towards +Z; swapping the last two turns the face round.
                        const Vector3 face = Vector3::Cross(b - a, c - a);
                        // A triangle collapsed to a line or a point has a cross product near zero
                        // and no front, so it is left out. The limit is on the squared length:
                        // 1e-10 means a length of 1e-5, twice the triangle's area. Bad faces are
                        // counted, so a broken piece gives one failure instead of one per
                        // triangle.
                        if (face.SqrMagnitude() > 1e-10f && Vector3::Dot(face, normals) <= 0.0f) ++wrong;
                    }
                    EXPECT_EQ(wrong, 0);
                    for (const Vector3& n : mesh.Normals) ASSERT_NEAR(n.Magnitude(), 1.0f, 1e-4f);
                }
            }
        }
    }
}

// An unknown id is not fatal for Build: it leaves the root without children, returns null parts
// and says so once in the log.
TEST(TrainLook, ATrainWithoutALookGetsNoPartsAndOneLogLine) {
    std::vector<std::string> lines;
    // The view is copied into a string because its text may not outlive the call. The sink keeps a
    // reference to the local list, so it has to be removed before the test returns.
    engine::Log::SetSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    GameObject root("carriage");
    // When this test runs alone, the shipped looks are loaded here, with the sink already in
    // place. Loading must then log nothing, or the count of one line below would be wrong.
    const CarriageLookParts parts = ShippedLooks().Looks.Build("train_99", CarriageKind::Carriage, root);
    engine::Log::SetSink({});
    EXPECT_EQ(parts.Body, nullptr);
    EXPECT_EQ(parts.Cam1, nullptr);
    EXPECT_EQ(root.Transform().ChildCount(), 0);
    // This has to be an assert, since the next check reads the first line.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("train_99"), std::string::npos);
}

// A small valid look; each case below spoils one piece of it.
constexpr const char* ValidLook = R"({
    "Materials": {"Paint": "#B3261E", "Glass": "#A9D3EA99"},
    "Locomotive": {
        "Body": [{"Shape": "Box", "Material": "Paint", "At": [0, 2, 0], "Size": [16, 2.5, 3]}],
        "Cabin": [{"Shape": "Cylinder", "Material": "Paint", "At": [5, 3, 0], "Radius": 0.1, "Length": 0.5, "Axis": "Y"}],
        "Glass": [{"Shape": "Panel", "Material": "Glass", "Corners": [[8, 2, 1], [8, 3, 1], [8, 3, -1], [8, 2, -1]]}],
        "Screw": {"At": [-8.4, 2, 0], "Radius": 0.8, "Blades": 3, "Material": "Paint"},
        "Cam1": {"At": [-17, 8, 0], "Pitch": 21.13},
        "Cam2": {"At": [5, 3, 0], "Pitch": 5},
        "Cam3": {"At": [8, 4, 0], "Pitch": 5}
    },
    "Carriage": {
        "Body": [{"Shape": "Hull", "Material": "Paint", "From": -8, "To": 8, "Bottom": 1, "Width": 3, "Height": 3,
                  "Front": {"Length": 2, "TipWidth": 0.5, "TipHeight": 0.5}},
                 {"Shape": "Bogie", "Material": "Paint", "X": 5, "Wheelbase": 2, "Radius": 0.4, "Mirror": true},
                 {"Shape": "Wheels", "Material": "Paint", "Axles": [-5, -3], "Radius": 0.4, "Repeat": [2, 1]}],
        "Screw": {"At": [-8.4, 2, 0], "Radius": 0.8, "Blades": 3, "Material": "Paint"},
        "Cam1": {"At": [-17, 8, 0], "Pitch": 21.13}
    }
})";

// Only the first match is replaced, so a pattern must be long enough to hit the intended place.
// "Blades": 3 occurs in both halves of ValidLook and the first is the locomotive's. If the pattern
// is not found, a failure is recorded and the text comes back unspoiled, so a change to the
// wording or spacing of ValidLook needs the same change in the patterns.
std::string Spoilt(const std::string& replace, const std::string& with) {
    std::string text = ValidLook;
    const auto at = text.find(replace);
    EXPECT_NE(at, std::string::npos) << replace;
    if (at != std::string::npos) text.replace(at, replace.size(), with);
    return text;
}

TEST(TrainLookConfig, AValidLookReadsEveryShape) {
    TempFolder folder;
    folder.Write("look.json", ValidLook);
    std::string error;
    const auto look = TrainLookConfig::Load(folder.File("look.json"), &error);
    ASSERT_TRUE(look) << error;
    ASSERT_EQ(look->Materials.size(), 2u);
    // Materials keep the order in which the file lists them: Glass is second here, though it would
    // come first alphabetically. The digits are read as red, green, blue, alpha, so the last pair,
    // 99, becomes the alpha.
    EXPECT_EQ(look->Materials[1].Colour, engine::Color::FromBytes(0xA9, 0xD3, 0xEA, 0x99));
    EXPECT_FALSE(look->Carriage.Cam2.has_value());
    ASSERT_EQ(look->Carriage.Body.size(), 3u);
    EXPECT_TRUE(look->Carriage.Body[1].Mirror);
    // The file gives Repeat as [2, 1]; its first number is the one expected here.
    EXPECT_EQ(look->Carriage.Body[2].Repeat, 2);
    // std::get throws if the piece was read as another shape, so this line also checks that "Hull"
    // became a LookHull.
    const auto& hull = std::get<LookHull>(look->Carriage.Body[0].Form);
    EXPECT_EQ(hull.Front.TipWidth, 0.5f);
    // The file describes only the Front of this hull. An end left out reads as length 0.
    EXPECT_EQ(hull.Rear.Length, 0.0f);
    // Axes are stored as numbers, and "Y" becomes 1.
    EXPECT_EQ(std::get<LookCylinder>(look->Locomotive.Cabin[0].Form).Axis, 1);
}

struct BrokenLook {
    const char* name;
    // Empty text stands for a file that is not written at all, not for an empty file.
    std::string text;
    const char* expected;  // after "<file>: "
};

// GoogleTest finds this function by the type of its argument, so it must stay in the same
// namespace as BrokenLook. It makes a failing case show its name instead of a dump of the struct.
void PrintTo(const BrokenLook& c, std::ostream* out) { *out << c.name; }

class TrainLookErrors : public ::testing::TestWithParam<BrokenLook> {};

TEST_P(TrainLookErrors, NameTheFileTheMemberAndTheReason) {
    const BrokenLook& c = GetParam();
    TempFolder folder;
    const std::string file = folder.File("train_01.json");
    if (!c.text.empty()) folder.Write("train_01.json", c.text);
    // The starting text matches no expected message, so a Load that fails without giving its
    // reason shows up as "unset".
    std::string error = "unset";
    EXPECT_FALSE(TrainLookConfig::Load(file, &error));
    // The whole string is compared, so the path, the separator and the reason must all match, with
    // nothing before or after them.
    EXPECT_EQ(error, file + ": " + c.expected);
}

// No name generator is given, so the cases are numbered by position and inserting one renumbers
// those after it. In NotJson the text is 14 characters long, so the parser reports the end at
// column 15. MisspeltMember expects the unknown WheelBase to be reported, not the absence of
// Wheelbase.
INSTANTIATE_TEST_SUITE_P(
    Table, TrainLookErrors,
    ::testing::Values(
        BrokenLook{"MissingFile", "", "missing file"},
        BrokenLook{"NotJson", "{\"Materials\": ", "not JSON (line 1, column 15: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal)"},
        BrokenLook{"MissingCamera", Spoilt(R"("Cam2": {"At": [5, 3, 0], "Pitch": 5},)", ""), "Locomotive.Cam2: missing member"},
        BrokenLook{"ShortVector", Spoilt(R"("Size": [16, 2.5, 3])", R"("Size": [16, 2.5])"), "Locomotive.Body[0].Size: expected 3 numbers"},
        BrokenLook{"TextForNumber", Spoilt(R"("Radius": 0.1)", R"("Radius": "thin")"), "Locomotive.Cabin[0].Radius: expected a number"},
        BrokenLook{"UnknownMaterial", Spoilt(R"("Material": "Glass")", R"("Material": "Chrome")"),
                   "Locomotive.Glass[0].Material: \"Chrome\" is not one of the Materials"},
        BrokenLook{"UnknownShape", Spoilt(R"("Shape": "Bogie")", R"("Shape": "Sphere")"),
                   "Carriage.Body[1].Shape: \"Sphere\" is not Box, Cylinder, Hull, Panel, Wheels or Bogie"},
        BrokenLook{"MisspeltMember", Spoilt(R"("Wheelbase": 2)", R"("WheelBase": 2)"), "Carriage.Body[1].WheelBase: unknown member"},
        BrokenLook{"CabOnACarriage", Spoilt(R"("Cam1": {"At": [-17, 8, 0], "Pitch": 21.13}
    })", R"("Cam1": {"At": [-17, 8, 0], "Pitch": 21.13}, "Cam2": {"At": [0, 3, 0], "Pitch": 0}
    })"), "Carriage.Cam2: unknown member"},
        BrokenLook{"BadColour", Spoilt(R"("#B3261E")", R"("red")"), "Materials.Paint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\""},
        BrokenLook{"NegativeSize", Spoilt(R"("Size": [16, 2.5, 3])", R"("Size": [16, -2.5, 3])"),
                   "Locomotive.Body[0].Size: every edge must be more than 0"},
        BrokenLook{"HullBackwards", Spoilt(R"("From": -8, "To": 8)", R"("From": 8, "To": -8)"), "Carriage.Body[0].To: must be more than From"},
        BrokenLook{"TipOutOfRange", Spoilt(R"("TipWidth": 0.5)", R"("TipWidth": 1.5)"),
                   "Carriage.Body[0].Front.TipWidth: must lie between 0.01 and 1"},
        BrokenLook{"OneBlade", Spoilt(R"("Blades": 3, "Material": "Paint"},
        "Cam1")", R"("Blades": 1, "Material": "Paint"},
        "Cam1")"), "Locomotive.Screw.Blades: must lie between 2 and 8"}));

// The first train has a valid look and the second has none, so the error must come from checking
// every configured train and must name the second one's file.
TEST(TrainLooks, AConfiguredTrainWithoutItsLookFileStopsTheLoadNamingTheFile) {
    TempFolder folder;
    // LookPath is relative to the config folder, so the same function serves for writing the file
    // here and matches where Load searches.
    folder.Write(TrainLooks::LookPath("train_01"), ValidLook);
    TrainsConfig trains;
    trains.TrainConfigs.resize(2);
    trains.TrainConfigs[0].TrainId = "train_01";
    trains.TrainConfigs[1].TrainId = "train_02";
    const auto looks = TrainLooks::Load(folder.Path(), trains);
    EXPECT_FALSE(looks);
    EXPECT_EQ(looks.Error, folder.Path() + "/Trains/Looks/train_02.json: missing file");
}

}  // namespace
