// The animation player: which clip plays, how far it is, and the end of a clip.
#include "engine/AnimationPlayer.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {

// Plays one named clip at a time on its own object: Play picks it and shows its start, Update
// passes the frame's time to Advance, and Advance applies the clip, loops it or ends it and raises
// Finished. A copy shares the clips and settings but does not take over the playback.
AnimationPlayer::AnimationPlayer(const AnimationPlayer& other)
    : Behaviour(other), UseUnscaledTime(other.UseUnscaledTime), PlayOnEnable(other.PlayOnEnable),
      _clips(other._clips) {}

void AnimationPlayer::AddClip(std::shared_ptr<const AnimationClip> clip) {
    if (!clip) return;
    for (auto& existing : _clips) {
        if (existing->Name() == clip->Name()) {
            // _current is a plain pointer and the old clip may be freed by the replacement, so
            // playing it has to stop first.
            if (_current == existing.get()) _current = nullptr;
            existing = std::move(clip);
            return;
        }
    }
    _clips.push_back(std::move(clip));
}

const AnimationClip* AnimationPlayer::GetClip(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip->Name() == name) return clip.get();
    return nullptr;
}

bool AnimationPlayer::Play(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) {
        Log::Warning("AnimationPlayer on " + GameObject().Name() + ": no clip named " + std::string(name));
        return false;
    }
    _current = clip;
    _time = 0.0f;
    clip->Apply(GameObject(), 0.0f);
    return true;
}

void AnimationPlayer::Stop() { _current = nullptr; }

bool AnimationPlayer::JumpToEnd(std::string_view name) {
    const AnimationClip* clip = GetClip(name);
    if (!clip) {
        Log::Warning("AnimationPlayer on " + GameObject().Name() + ": no clip named " + std::string(name));
        return false;
    }
    _current = nullptr;
    clip->Apply(GameObject(), clip->Length());
    return true;
}

void AnimationPlayer::Advance(float seconds) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!_current || !(seconds > 0.0f)) return;
    const AnimationClip* clip = _current;
    _time += seconds;
    const float length = clip->Length();
    if (_time < length) {
        clip->Apply(GameObject(), _time);
        return;
    }
    if (clip->Wrap() == AnimationWrap::Loop && length > 0.0f) {
        // The overshoot carries into the next round: 2.25 s in a 1 s clip goes on at 0.25.
        _time = std::fmod(_time, length);
        clip->Apply(GameObject(), _time);
        return;
    }
    // The last key stays applied; a handler may start another clip.
    clip->Apply(GameObject(), length);
    // Cleared before the handlers run, so a clip started by one of them is not wiped afterwards.
    _current = nullptr;
    _time = 0.0f;
    const std::string name = clip->Name();  // a handler may replace the clip
    Finished.Invoke(name);
}

void AnimationPlayer::OnEnable() {
    if (!PlayOnEnable.empty()) Play(PlayOnEnable);
}

void AnimationPlayer::Update() {
    Advance(UseUnscaledTime ? Time().UnscaledDeltaTime() : Time().DeltaTime());
}

}  // namespace engine
