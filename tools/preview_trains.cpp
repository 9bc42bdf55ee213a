// Shows every train of five carriages in a window on a straight track and saves what it looks like: from the
// side, and from its cameras 1, 2 and 3 with the parts switched as a drive switches them. It also says how
// many triangles the train draws and how fast the window draws it from camera 1. For looking at the trains'
// shapes while making them.
//   preview_trains [output folder, default preview] [content folder, default the build's]
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "App/GameContent.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Light.h"
#include "engine/MeshBuilder.h"
#include "engine/MeshRenderer.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// The carriage roots stand this far apart on X: with five shown they lie at 0, -17, -34, -51 and
// -68, so the locomotive is at the +X end. The value is not derived from the looks, so a change in
// carriage length does not move the roots.
constexpr float CarriageSpacing = 17.0f;
constexpr int CarriagesShown = 5;  // the locomotive and four carriages
constexpr int MeasuredFrames = 120;

// Each call makes a new material, so callers keep the pointer and share it: both rails use one,
// and so do all the sleepers.
std::shared_ptr<engine::Material> Plain(engine::Color colour) {
    auto material = std::make_shared<engine::Material>();
    material->Color = colour;
    return material;
}

// Ground, rails and sleepers along X, the rails' centres LookSizes::Gauge apart.
void BuildTrack(engine::Scene& scene) {
    GameObject& ground = scene.CreateGameObject("Ground");
    // The heights stack up to y = 0, where the carriage roots stand: ground at -0.30, sleepers
    // 0.14 high centred at -0.23 (-0.30 to -0.16), rails 0.16 high centred at -0.08 (-0.16 to 0).
    // Changing one height means moving the others.
    ground.Transform().SetPosition({0.0f, -0.3f, 0.0f});
    ground.AddComponent<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::MeshBuilder::Plane(600, 600)),
                                              Plain(engine::Color::FromBytes(96, 128, 80)));
    const auto rail = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({400.0f, 0.16f, 0.08f}));
    const auto steel = Plain(engine::Color::FromBytes(150, 150, 158));
    for (const float side : {1.0f, -1.0f}) {
        GameObject& object = scene.CreateGameObject("Rail");
        object.Transform().SetPosition({0.0f, -0.08f, side * LookSizes::Gauge * 0.5f});
        object.AddComponent<engine::MeshRenderer>(rail, steel);
    }
    const auto sleeper = std::make_shared<const engine::Mesh>(engine::MeshBuilder::Box({0.3f, 0.14f, 2.4f}));
    const auto wood = Plain(engine::Color::FromBytes(92, 70, 52));
    // 301 sleepers, one unit apart. They end at X = -150 and 150, while the 400 long rails run on
    // to -200 and 200.
    for (int k = -150; k <= 150; ++k) {
        GameObject& object = scene.CreateGameObject("Sleeper");
        object.Transform().SetPosition({static_cast<float>(k), -0.23f, 0.0f});
        object.AddComponent<engine::MeshRenderer>(sleeper, wood);
    }
}

// The two lists run in step: the same index is the same carriage. The roots are plain pointers to
// objects made in the scene, so they must not be used once main has destroyed them.
struct ShownTrain {
    std::vector<CarriageLookParts> Carriages;  // the locomotive first
    std::vector<GameObject*> Roots;
};

ShownTrain BuildTrain(engine::Scene& scene, const TrainLooks& looks, const std::string& trainId) {
    ShownTrain train;
    for (int k = 0; k < CarriagesShown; ++k) {
        GameObject& root = scene.CreateGameObject(trainId + "_" + std::to_string(k));
        root.Transform().SetPosition({-CarriageSpacing * static_cast<float>(k), 0.0f, 0.0f});
        train.Roots.push_back(&root);
        train.Carriages.push_back(
            looks.Build(trainId, k == 0 ? CarriageKind::Locomotive : CarriageKind::Carriage, root));
    }
    return train;
}

// Null is passed over, so callers can switch a part without first asking whether the carriage has
// it.
void SetActive(GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Every camera off, every outside part on, the cab off.
void Reset(const ShownTrain& train) {
    for (const CarriageLookParts& parts : train.Carriages) {
        for (GameObject* camera : {parts.Cam1, parts.Cam2, parts.Cam3}) SetActive(camera, false);
        SetActive(parts.Body, true);
        SetActive(parts.Glass, true);
        SetActive(parts.Cabin, false);
    }
}

// Adds up renderers, not distinct meshes: a mesh shared by two renderers counts twice. Every
// renderer under the roots must have a mesh.
std::size_t Triangles(const ShownTrain& train) {
    std::size_t count = 0;
    for (const GameObject* root : train.Roots)
        for (const engine::MeshRenderer* renderer : root->GetComponentsInChildren<engine::MeshRenderer>(true))
            count += renderer->SharedMesh->TriangleCount();
    return count;
}

// Measures real time, not the engine's fixed frame time: 120 frames that take 2 seconds give 60.
// Whichever camera is on when it is called is the one measured.
double FramesPerSecond(engine::Engine& engine) {
    const auto start = std::chrono::steady_clock::now();
    engine.RunFrames(MeasuredFrames);
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    return MeasuredFrames / seconds.count();
}

// Runs the frames itself, so callers only set the cameras and parts beforehand. A failed write is
// printed and returned, and the run goes on.
bool Shoot(engine::Engine& engine, engine::Platform& window, const std::filesystem::path& file) {
    engine.Tick();
    engine.Tick();
    const bool saved = window.SaveScreenshot(file.string());
    std::printf("%s %s\n", saved ? "wrote" : "could not write", file.string().c_str());
    return saved;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path output = argc > 1 ? argv[1] : "preview";
    const std::string content = argc > 2 ? argv[2] : TUBELINE_CONTENT_DIR;
    std::filesystem::create_directories(output);

    std::string error;
    // Must outlive the loop below, which keeps references to the configs and ids inside it.
    const std::optional<GameContent> shipped = GameContent::Load(content, &error);
    if (!shipped) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    auto window = engine::CreateWindowPlatform({.Title = "Trains"});
    if (!window) return 1;
    // Declared after the window it refers to, so it is destroyed first.
    engine::Engine engine(*window, {.FixedFrameTime = 1.0 / 60.0});
    engine::Scene& scene = engine.Scenes().ActiveScene();
    BuildTrack(scene);
    GameObject& sun = scene.CreateGameObject("Sun");
    sun.Transform().SetEulerAngles({50.0f, -30.0f, 0.0f});
    sun.AddComponent<engine::Light>();
    GameObject& side = scene.CreateGameObject("SideCamera");
    side.AddComponent<engine::Camera>().ClearColor = engine::Color::FromBytes(150, 190, 230);

    bool ok = true;
    for (const TrainConfig& config : shipped->Configs.Trains.TrainConfigs) {
        const std::string& id = config.TrainId;
        ShownTrain train = BuildTrain(scene, shipped->Looks, id);
        // These references stay valid because the carriage list does not change after BuildTrain.
        // Camera 1 is taken from the last carriage, cameras 2 and 3 from the locomotive.
        const CarriageLookParts& locomotive = train.Carriages.front();
        const CarriageLookParts& last = train.Carriages.back();

        Reset(train);
        // The previous train's round left this camera off.
        side.SetActive(true);
        side.Transform().SetPosition({4.0f, 5.0f, -21.0f});
        side.Transform().LookAt(Vector3{-4.0f, 2.0f, 0.0f});
        // Shoot stands before the && so that it runs even after an earlier picture failed; the
        // other way round, one failure would skip all later pictures.
        ok = Shoot(engine, *window, output / (id + "_side.png")) && ok;
        side.Transform().SetPosition({22.0f, 4.0f, -9.0f});
        side.Transform().LookAt(Vector3{4.0f, 2.2f, 0.0f});
        ok = Shoot(engine, *window, output / (id + "_front.png")) && ok;
        // Off before a train camera goes on, so that the two are not on together.
        side.SetActive(false);

        SetActive(last.Cam1, true);
        ok = Shoot(engine, *window, output / (id + "_cam1.png")) && ok;
        // Has to come before the Reset below, while camera 1 is still on.
        std::printf("%s: %zu triangles in %d carriages, %.0f frames a second from camera 1\n", id.c_str(),
                    Triangles(train), CarriagesShown, FramesPerSecond(engine));
        // As the camera button switches them: camera 2 hides the outside and shows the cab, camera 3 hides both.
        Reset(train);
        SetActive(locomotive.Cam2, true);
        SetActive(locomotive.Cabin, true);
        SetActive(locomotive.Body, false);
        SetActive(locomotive.Glass, false);
        ok = Shoot(engine, *window, output / (id + "_cam2.png")) && ok;
        // No Reset here: it would turn the body and glass back on, and camera 3 needs them still
        // hidden.
        SetActive(locomotive.Cam2, false);
        SetActive(locomotive.Cabin, false);
        SetActive(locomotive.Cam3, true);
        ok = Shoot(engine, *window, output / (id + "_cam3.png")) && ok;

        // The next train is built at the same positions, so this one has to go first or both would
        // stand in the same place.
        for (GameObject* root : train.Roots) engine::Destroy(*root);
        engine.Tick();
    }
    // Only failed pictures count here; the frame rate has no bearing on the exit code.
    return ok ? 0 : 1;
}
