// Test helpers: an engine on the headless platform, and a behaviour that writes down every hook it gets.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Collider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Platform.h"
#include "engine/Scene.h"

namespace enginetest {

using HookLog = std::vector<std::string>;

class Probe : public engine::Behaviour {
public:
    Probe(HookLog* log, std::string name) : _log(log), _name(std::move(name)) {}
    bool LogFrames = true;  // FixedUpdate, Update, LateUpdate and OnGUI as well

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { if (LogFrames) Note("FixedUpdate"); }
    void Update() override { if (LogFrames) Note("Update"); }
    void LateUpdate() override { if (LogFrames) Note("LateUpdate"); }
    void OnGUI() override { if (LogFrames) Note("OnGUI"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnTriggerEnter(engine::Collider& other) override { Note("Enter " + other.GameObject().Name() + " " + other.GameObject().Tag()); }
    void OnTriggerStay(engine::Collider& other) override { Note("Stay " + other.GameObject().Name()); }
    void OnTriggerExit(engine::Collider& other) override { Note("Exit " + other.GameObject().Name()); }

    void Note(const std::string& what) { _log->push_back(_name + ":" + what); }

private:
    HookLog* _log;
    std::string _name;
};

// One engine with frames of exactly `frame` seconds and a fixed step of 0.02 s.
struct TestEngine {
    explicit TestEngine(double frame = 0.02) : engine(platform, engine::EngineSettings{frame, 0.02f}) {}
    engine::Scene& Scene() { return engine.Scenes().ActiveScene(); }

    engine::HeadlessPlatform platform;
    engine::Engine engine;
};

// Only the entries that start with prefix.
inline HookLog Only(const HookLog& log, const std::string& prefix) {
    HookLog out;
    for (const auto& l : log)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace enginetest
