// The frame loop: owns time, input, physics, scenes and routines, and drives one frame at a time.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Platform.h"
#include "engine/RenderFrame.h"
#include "engine/Routine.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

namespace engine {

class Behaviour;
class RenderCollector;
namespace detail {
class RoutineScheduler;
}

struct EngineSettings {
    // Every frame lasts exactly this long (and real time advances by it), whatever the wall clock
    // says: headless runs and tests. Unset: frames follow the platform's clock.
    std::optional<double> FixedFrameTime;
    float FixedDeltaTime = 0.02f;
};

// One frame, in order: input; fixed steps (FixedUpdate, then trigger reports) as scaled time
// allows; Update; routines; LateUpdate; OnGUI; the render frame is collected and presented; then
// destroys and scene loads queued during the frame take effect.
class Engine {
public:
    explicit Engine(engine::Platform& platform, EngineSettings settings = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    engine::Platform& GetPlatform() { return _platform; }
    engine::Time& Time() { return _time; }
    const engine::Input& Input() const { return _input; }
    engine::Input& Input() { return _input; }
    engine::Physics& Physics() { return _physics; }
    SceneManager& Scenes() { return *_scenes; }

    // Runs one frame.
    void Tick();
    void RunFrames(int count);
    // Runs frames until Quit() or the platform reports quitting.
    void Run();
    void Quit() { _quitRequested = true; }

    // The window has the keyboard (true from the start). While it has not, the sound is muted;
    // FocusChanged tells of each change in the input step, after the frame's input is read (a drive
    // opens its pause window on false). F11 and Alt+Enter switch the window to fullscreen and back.
    bool HasFocus() const { return _hasFocus; }
    Event<bool> FocusChanged;
    bool QuitRequested() const { return _quitRequested; }
    bool InFrame() const { return _inFrame; }

    // A routine owned by nobody: it runs until it ends or is stopped.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);

    // Replaces how the frame's drawing is gathered; the default asks every live RenderCollector.
    using RenderHook = std::function<void(Engine&, RenderFrame&)>;
    void SetRenderHook(RenderHook hook);
    void CollectFromRenderers(RenderFrame& frame);
    const RenderFrame& LastFrame() const { return _frame; }

    // Hooks for the engine's own systems. AfterInput: the UI hit-tests the pointer here, before any
    // Update sees it. AfterLateUpdate: audio follows listeners and sources. FrameEnded: after destroys.
    Event<> AfterInput;
    Event<> AfterLateUpdate;
    Event<> FrameEnded;

    // Shared services the bootstrap puts in place (the mixer, the advert network...), one per type.
    template <class T>
    void SetService(T* service) { _services[std::type_index(typeid(T))] = service; }
    template <class T>
    T* GetService() const {
        const auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second);
    }

private:
    friend class Lifecycle;
    friend class Behaviour;
    friend class SceneManager;
    friend void Destroy(GameObject& object);
    friend void Destroy(Component& component);

    void RunPendingStarts();
    void RunFixedSteps();
    void FollowWindow();
    template <class F>
    void ForEachLive(int hook, F&& call);
    void CompactUpdateList();
    // A scene about to be freed: destroys still queued for its objects are moot.
    void ForgetDestroysIn(const Scene& scene);
    void EndOfFrame();

    engine::Platform& _platform;
    EngineSettings _settings;
    engine::Time _time;
    engine::Input _input;
    engine::Physics _physics;
    std::unique_ptr<detail::RoutineScheduler> _routines;
    std::unique_ptr<SceneManager> _scenes;

    // Live behaviours per per-frame hook, in the order they were enabled; holes are null until compacted.
    std::vector<Behaviour*> _hookLists[4];
    bool _hookListHoles = false;
    std::vector<Behaviour*> _pendingStart;
    std::vector<RenderCollector*> _renderers;
    std::vector<GameObject*> _destroyObjects;
    std::vector<Component*> _destroyComponents;
    std::unordered_map<std::type_index, void*> _services;
    std::vector<InputEvent> _events;
    RenderFrame _frame;
    RenderHook _renderHook;
    double _startRealTime = 0.0;
    double _lastRealTime = 0.0;
    double _fixedAccumulator = 0.0;
    bool _inFrame = false;
    bool _quitRequested = false;
    bool _hasFocus = true;
};

}  // namespace engine
