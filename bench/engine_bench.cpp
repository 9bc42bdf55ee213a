// The engine's own cost per frame: behaviours, routines and trigger steps, with nothing drawn.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace {

// The smallest useful per-frame work: one time lookup and one addition, so that the cost measured
// is mainly the engine's dispatch.
class Ticker : public engine::Behaviour {
public:
    float Total = 0.0f;

protected:
    void Update() override { Total += Time().DeltaTime(); }
};

// Swings its object back and forth along x, through the trigger zones.
class Shuttle : public engine::Behaviour {
public:
    explicit Shuttle(float phase) : _phase(phase) {}

protected:
    void Update() override {
        // The sine keeps x between -100 and 100, the same span the zones are laid over. The
        // object's z is kept, so it stays in its own lane.
        const float x = 100.0f * std::sin(Time().Elapsed() * 0.5f + _phase);
        Transform().SetLocalPosition({x, 0.0f, Transform().LocalPosition().z});
    }

private:
    float _phase;
};

class Sleeper : public engine::Behaviour {
public:
    engine::Routine Nap() {
        // At 0.02 seconds a frame this wait lasts about 50,000 frames, so a sleeper costs what a
        // waiting routine costs and almost never resumes. The loop puts it back to sleep if it
        // does.
        const engine::WaitForSeconds wait{1000.0f};
        while (true) co_await wait;
    }

protected:
    void Start() override { StartCoroutine(Nap()); }
};

struct World {
    // Must stand before the engine, which is built from it and has to be destroyed first.
    engine::HeadlessPlatform platform;
    engine::Engine engine{platform, engine::EngineSettings{0.02, 0.02f}};

    engine::Scene& Scene() { return engine.Scenes().ActiveScene(); }

    // `zones` still trigger boxes along x, and `movers` moving spheres with rigidbodies.
    void AddColliders(int zones, int movers) {
        for (int i = 0; i < zones; ++i) {
            engine::GameObject& z = Scene().CreateGameObject("Zone");
            // Forty zones stand 5 units apart along x, from -100 to 95. The index also deals them
            // into four lanes at z 0, 3, 6 and 9; boxes 2 units deep leave a gap of 1 between
            // lanes.
            z.Transform().SetPosition({-100.0f + 200.0f * i / zones, 0.0f, static_cast<float>(i % 4) * 3.0f});
            auto& box = z.AddComponent<engine::BoxCollider>();
            box.Size = {2.0f, 2.0f, 2.0f};
            box.IsTrigger = true;
        }
        for (int i = 0; i < movers; ++i) {
            engine::GameObject& m = Scene().CreateGameObject("Mover");
            // The same four lanes as the zones, so a mover's path runs through the middle of its
            // lane's boxes.
            m.Transform().SetPosition({0.0f, 0.0f, static_cast<float>(i % 4) * 3.0f});
            m.AddComponent<engine::SphereCollider>();
            m.AddComponent<engine::Rigidbody>();
            // Phases one radian apart keep the movers from crossing the zones in step with each
            // other.
            m.AddComponent<Shuttle>(static_cast<float>(i));
        }
    }
};

void BM_FrameOverhead(benchmark::State& state) {
    World w;
    for (int i = 0; i < 1000; ++i) w.Scene().CreateGameObject("Ticker").AddComponent<Ticker>();
    w.AddColliders(40, 10);
    for (int i = 0; i < 1000; ++i) w.Scene().CreateGameObject("Sleeper").AddComponent<Sleeper>();
    // Frames run before timing let the new components start and the sleepers reach their first
    // wait, so the loop measures the steady state.
    w.engine.RunFrames(3);
    for (auto _ : state) w.engine.Tick();
    state.counters["colliders"] = w.engine.Physics().LiveColliderCount();
}
BENCHMARK(BM_FrameOverhead)->Unit(benchmark::kMicrosecond);

// Times the physics step alone. The loop never ticks the engine, so the Shuttle updates do not run
// and the movers are placed by hand while the clock is stopped.
void BM_TriggerStep(benchmark::State& state) {
    World w;
    w.AddColliders(180, 20);
    w.engine.RunFrames(3);
    engine::Physics& physics = w.engine.Physics();
    float phase = 0.0f;
    for (auto _ : state) {
        state.PauseTiming();
        // A change of 0.01 in phase moves a mover by at most about 1 unit per step, less than a
        // box's width, so it passes through zones and does not jump over them.
        phase += 0.01f;
        for (engine::GameObject* o : w.Scene().RootObjects()) {
            // The zones are root objects too and must stay still.
            if (o->Name() != "Mover") continue;
            o->Transform().SetLocalPosition({100.0f * std::sin(phase), 0.0f, o->Transform().LocalPosition().z});
        }
        state.ResumeTiming();
        physics.Step();
    }
    state.counters["colliders"] = physics.LiveColliderCount();
}
BENCHMARK(BM_TriggerStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
