// Plays named animation clips on its object: panels that slide in, counters that flash.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation.h"
#include "engine/Behaviour.h"
#include "engine/Event.h"

namespace engine {

class AnimationPlayer : public Behaviour {
public:
    AnimationPlayer() = default;
    AnimationPlayer(const AnimationPlayer& other);

    // Clips are shared between copies of the object; a clip of the same name replaces the old one.
    void AddClip(std::shared_ptr<const AnimationClip> clip);
    void AddClip(AnimationClip clip) { AddClip(std::make_shared<const AnimationClip>(std::move(clip))); }
    const AnimationClip* GetClip(std::string_view name) const;

    // Starts the clip from its beginning and applies its first frame at once. An unknown name logs
    // one line and changes nothing (false).
    bool Play(std::string_view name);
    // Leaves the properties where they are.
    void Stop();
    // Jumps to the clip's end state without playing it (a panel shown already in place).
    bool JumpToEnd(std::string_view name);
    bool IsPlaying() const { return _current != nullptr; }
    bool IsPlaying(std::string_view name) const { return _current && _current->Name() == name; }
    // Seconds into the playing clip; 0 when nothing plays.
    float PlayTime() const { return _current ? _time : 0.0f; }

    // Plays on real time, so menus still animate while the game is paused (the default), or on
    // scaled game time.
    bool UseUnscaledTime = true;
    // Played whenever the object is enabled; empty for none.
    std::string PlayOnEnable;
    // A clip that ran to its end (not one that was stopped or replaced); gets the clip's name.
    Event<const std::string&> Finished;

    // Moves the playing clip on by that many seconds; the frame loop calls this through Update.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::vector<std::shared_ptr<const AnimationClip>> _clips;
    const AnimationClip* _current = nullptr;
    float _time = 0.0f;
};

}  // namespace engine
