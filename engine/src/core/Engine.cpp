// The frame loop: time, input, fixed steps, the per-frame hooks, drawing, and the end-of-frame work.
#include "engine/Engine.h"

#include <algorithm>

#include "core/Lifecycle.h"
#include "core/RoutineScheduler.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/RenderCollector.h"

namespace engine {

// Drives the whole frame and owns the scenes, the routines and the lists of live behaviours. Tick
// moves the clock, reads input, runs starts, fixed steps, updates, routines and late updates, then
// gathers one RenderFrame and presents it. Behaviours that leave a list in mid-frame become null
// entries, and objects to be destroyed wait in queues. EndOfFrame settles both, after drawing, and
// then applies scene loads.
Engine::Engine(engine::Platform& platform, EngineSettings settings)
    : _platform(platform),
      _settings(settings),
      _routines(std::make_unique<detail::RoutineScheduler>(_time)),
      _scenes(std::make_unique<SceneManager>(*this)) {
    _time.SetFixedDeltaTime(settings.FixedDeltaTime);
    // With a fixed frame time the clock starts at zero and does not read the platform, so frame
    // times repeat from run to run.
    _startRealTime = _settings.FixedFrameTime ? 0.0 : _platform.RealTimeSeconds();
    _lastRealTime = _startRealTime;
}

Engine::~Engine() {
    // Hooks still see a whole engine: scenes go first, routines after their owners.
    Lifecycle::TeardownScene(_scenes->ActiveScene());
    Lifecycle::TeardownScene(_scenes->SurvivorScene());
    _routines->StopAll();
    // Freed by hand so that component destructors run while the engine's other members still
    // exist.
    _scenes.reset();
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) Tick();
}

void Engine::Run() {
    while (!_quitRequested) Tick();
}

RoutineHandle Engine::StartRoutine(Routine routine) { return _routines->Start(std::move(routine), nullptr); }

void Engine::StopRoutine(const RoutineHandle& handle) { _routines->Stop(handle); }

void Engine::SetRenderHook(RenderHook hook) { _renderHook = std::move(hook); }

void Engine::CollectFromRenderers(RenderFrame& frame) {
    // Stable and in place: the order rarely changes, and a frame allocates nothing for it.
    for (std::size_t i = 1; i < _renderers.size(); ++i) {
        RenderCollector* r = _renderers[i];
        const int order = r->RenderOrder();
        std::size_t j = i;
        // Insertion sort: orders 0, 5, 3 shift the 5 right and put the 3 in its place. The strict
        // comparison keeps renderers of equal order in their present sequence.
        while (j > 0 && _renderers[j - 1]->RenderOrder() > order) {
            _renderers[j] = _renderers[j - 1];
            --j;
        }
        _renderers[j] = r;
    }
    // A collector may not change what is live; a copy keeps the walk safe if one does.
    const std::size_t count = _renderers.size();
    // The count is taken beforehand, so a renderer added during the walk is not visited; the
    // second test ends the walk if the list shrinks.
    for (std::size_t i = 0; i < count && i < _renderers.size(); ++i) _renderers[i]->CollectRender(frame);
}

template <class F>
void Engine::ForEachLive(int hook, F&& call) {
    // Behaviours enabled during the pass join from the next one.
    auto& list = _hookLists[hook];
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Read by index, because a hook may append to the list and move its storage. Entries are
        // null where a behaviour left, and those still waiting for Start are passed over.
        Behaviour* b = list[i];
        if (b != nullptr && b->_started) call(*b);
    }
}

void Engine::RunPendingStarts() {
    while (!_pendingStart.empty()) {
        std::vector<Behaviour*> batch;
        // Swapping leaves the queue empty, so a Start that brings more behaviours to life fills a
        // new batch, which the outer loop runs before returning.
        batch.swap(_pendingStart);
        for (Behaviour* b : batch) {
            if (b == nullptr) continue;
            b->_startQueued = false;
            // An earlier Start in this batch may have switched this one off, or off and on again,
            // which queues it twice. The two tests skip it in the first case and keep Start to a
            // single call in the second.
            if (b->IsLive() && !b->_started) {
                b->_started = true;
                b->Start();
            }
        }
    }
}

void Engine::RunFixedSteps() {
    const double step = _time._fixedDeltaTime;
    _fixedAccumulator += _time._deltaTime;
    // With a step of 0.02 and a delta of 0.05, two steps run and about 0.01 carries over to the
    // next frame. The step must be above zero for the loop to end, and a change made during it
    // counts from the next frame.
    while (_fixedAccumulator >= step) {
        _fixedAccumulator -= step;
        _time._fixedTime += step;
        _time._inFixedStep = true;
        ForEachLive(Behaviour::FixedHook, [](Behaviour& b) { b.FixedUpdate(); });
        _physics.Step();
        _time._inFixedStep = false;
        // Behaviours that went live in this step get their Start before the next one calls their
        // FixedUpdate.
        RunPendingStarts();
    }
}

void Engine::CompactUpdateList() {
    if (!_hookListHoles) return;
    _hookListHoles = false;
    for (int h = 0; h < Behaviour::HookCount; ++h) {
        auto& list = _hookLists[h];
        std::erase(list, nullptr);
        // After [A, null, B] becomes [A, B], B's slot goes from 2 to 1. With the old slot, B would
        // later null the wrong entry on leaving.
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->_hookSlots[h] = static_cast<int>(i);
    }
}

// Each queued pointer is followed to find its scene, so this has to run before that scene's
// objects are freed.
void Engine::ForgetDestroysIn(const Scene& scene) {
    std::erase_if(_destroyObjects, [&](const GameObject* o) { return o->GetScene() == &scene; });
    std::erase_if(_destroyComponents, [&](const Component* c) { return c->GameObject().GetScene() == &scene; });
}

void Engine::EndOfFrame() {
    // Destroys asked for by OnDestroy go in the same pass; each round tears all down, then frees.
    while (!_destroyObjects.empty() || !_destroyComponents.empty()) {
        std::vector<GameObject*> objects;
        std::vector<Component*> components;
        objects.swap(_destroyObjects);
        components.swap(_destroyComponents);
        const auto ancestorGoes = [](const GameObject& o) {
            for (const GameObject* p = o._parent; p != nullptr; p = p->_parent)
                if (p->IsDestroyed()) return true;
            return false;
        };
        // Keeps only the topmost requests: if a parent and its child are both queued, the child is
        // dropped here, since freeing the parent frees it too. This must come before any freeing,
        // as it walks the parent pointers.
        std::erase_if(objects, [&](GameObject* o) { return ancestorGoes(*o); });
        std::erase_if(components, [&](Component* c) {
            return c->GameObject().IsDestroyed() || ancestorGoes(c->GameObject());
        });
        for (GameObject* o : objects) Lifecycle::Teardown(*o);
        for (Component* c : components) Lifecycle::TeardownComponent(*c);
        // Freeing starts only after every teardown of the round, so OnDestroy can still reach the
        // others that are going.
        for (Component* c : components) {
            auto& list = c->GameObject()._components;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
        }
        for (GameObject* o : objects) {
            if (GameObject* parent = o->_parent) {
                std::erase_if(parent->_children, [o](const std::unique_ptr<GameObject>& p) { return p.get() == o; });
            } else if (Scene* scene = o->GetScene()) {
                scene->ReleaseRoot(*o);
            }
        }
    }
    CompactUpdateList();
    _scenes->ApplyPendingLoads();
    // Applying loads can take behaviours off the lists again; without new holes this second call
    // returns at once.
    CompactUpdateList();
}

// Quitting, the window's focus and the desktop's fullscreen keys, from this frame's events.
void Engine::FollowWindow() {
    for (const InputEvent& e : _events) {
        if (e.Type == InputEventType::Quit) _quitRequested = true;
        // Acts only on a real change, so a repeated FocusLost neither flips the flag back nor
        // invokes FocusChanged twice.
        if ((e.Type == InputEventType::FocusLost && _hasFocus) || (e.Type == InputEventType::FocusGained && !_hasFocus)) {
            _hasFocus = !_hasFocus;
            _platform.SetAudioMuted(!_hasFocus);
            FocusChanged.Invoke(_hasFocus);
        }
    }
    const bool alt = _input.GetKey(KeyCode::LeftAlt) || _input.GetKey(KeyCode::RightAlt);
    if (_input.GetKeyDown(KeyCode::F11) || (alt && _input.GetKeyDown(KeyCode::Return)))
        _platform.SetFullscreen(!_platform.IsFullscreen());
}

void Engine::Tick() {
    _inFrame = true;

    const double now = _settings.FixedFrameTime ? _lastRealTime + *_settings.FixedFrameTime : _platform.RealTimeSeconds();
    // A clock that steps back gives a delta of zero, not a negative one.
    const double realDelta = std::max(0.0, now - _lastRealTime);
    _lastRealTime = now;
    // After a stall of 2 seconds with a maximum of 0.1, the game moves on by 0.1, or 0.05 at a
    // time scale of 0.5, while _realtime still gains the full 2.
    const float unscaled = static_cast<float>(std::min(realDelta, static_cast<double>(_time._maximumDeltaTime)));
    ++_time._frameCount;
    _time._realtime = now - _startRealTime;
    _time._unscaledDeltaTime = unscaled;
    _time._deltaTime = unscaled * _time._timeScale;
    _time._time += _time._deltaTime;
    _time._unscaledTime += unscaled;

    _events.clear();
    _platform.PollEvents(_events);
    _input.BeginFrame(_events);
    // Needs BeginFrame done first, because it reads this frame's key presses as well as the raw
    // events.
    FollowWindow();
    AfterInput.Invoke();

    RunPendingStarts();
    RunFixedSteps();
    RunPendingStarts();
    ForEachLive(Behaviour::UpdateHook, [](Behaviour& b) { b.Update(); });
    _routines->Tick();
    ForEachLive(Behaviour::LateHook, [](Behaviour& b) { b.LateUpdate(); });
    AfterLateUpdate.Invoke();
    ForEachLive(Behaviour::GuiHook, [](Behaviour& b) { b.OnGUI(); });

    // The same frame object is used each time, so whatever the last frame left must be cleared
    // before collecting.
    _frame.Camera.reset();
    _frame.Light = RenderLight{};
    _frame.Settings = RenderSettings{};
    _frame.Items.clear();
    _frame.Ui.clear();
    if (_renderHook) {
        _renderHook(*this, _frame);
    } else {
        CollectFromRenderers(_frame);
    }
    _platform.Present(_frame);

    EndOfFrame();
    FrameEnded.Invoke();
    _inFrame = false;
}

}  // namespace engine
