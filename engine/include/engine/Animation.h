// Animation clips: named sets of keyframed tracks, each driving one property through a setter.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Vector.h"

namespace engine {

class GameObject;

// How a key's value runs into the next key's.
enum class Easing {
    Linear,
    EaseInOut,  // slow at both keys (smoothstep)
    EaseOut,    // fast off this key, settling into the next
    Step,       // holds this key's value until the next key
};

template <class T>
struct Keyframe {
    float Time = 0.0f;  // seconds from the clip's start
    T Value{};
    Easing Ease = Easing::Linear;
};

enum class AnimationWrap {
    Once,  // stops on the last key, which stays applied
    Loop,  // starts over from the first key
};

// A clip drives properties of the object its player sits on (and its children, found through the
// object given to the setters), so copies of an animated object animate themselves.
class AnimationClip {
public:
    explicit AnimationClip(std::string name, AnimationWrap wrap = AnimationWrap::Once)
        : _name(std::move(name)), _wrap(wrap) {}

    const std::string& Name() const { return _name; }
    AnimationWrap Wrap() const { return _wrap; }
    // The time of the last key of any track; 0 for a clip without keys.
    float Length() const { return _length; }

    // A track of any property; keys are sorted by time here. Types: float, Vector2, Vector3, Color.
    template <class T>
    AnimationClip& Track(std::function<void(GameObject&, T)> setter, std::vector<Keyframe<T>> keys);

    // Tracks of the player object's own transform.
    AnimationClip& LocalPosition(std::vector<Keyframe<Vector3>> keys);
    AnimationClip& LocalScale(std::vector<Keyframe<Vector3>> keys);
    AnimationClip& LocalEulerAngles(std::vector<Keyframe<Vector3>> keys);

    // Applies every track's value at that time (held to the clip's range) to the target.
    void Apply(GameObject& target, float time) const;

private:
    std::string _name;
    AnimationWrap _wrap;
    float _length = 0.0f;
    std::vector<std::function<void(GameObject&, float)>> _tracks;
};

namespace detail {

float Ease(Easing easing, float t);
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 Mix(Vector2 a, Vector2 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t)}; }
inline Vector3 Mix(Vector3 a, Vector3 b, float t) { return {Mix(a.x, b.x, t), Mix(a.y, b.y, t), Mix(a.z, b.z, t)}; }
inline Color Mix(Color a, Color b, float t) {
    return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

// The value of sorted keys at a time: the first before it, the last after it.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
    if (keys.empty()) return T{};
    if (time <= keys.front().Time) return keys.front().Value;
    if (time >= keys.back().Time) return keys.back().Value;
    std::size_t i = 1;
    while (keys[i].Time < time) ++i;
    const Keyframe<T>& a = keys[i - 1];
    const Keyframe<T>& b = keys[i];
    const float span = b.Time - a.Time;
    const float t = span > 0.0f ? (time - a.Time) / span : 1.0f;
    return Mix(a.Value, b.Value, Ease(a.Ease, t));
}

}  // namespace detail

template <class T>
AnimationClip& AnimationClip::Track(std::function<void(GameObject&, T)> setter, std::vector<Keyframe<T>> keys) {
    if (!setter || keys.empty()) return *this;
    std::stable_sort(keys.begin(), keys.end(), [](const Keyframe<T>& a, const Keyframe<T>& b) { return a.Time < b.Time; });
    if (keys.back().Time > _length) _length = keys.back().Time;
    _tracks.push_back([setter = std::move(setter), keys = std::move(keys)](GameObject& target, float time) {
        setter(target, detail::Sample(keys, time));
    });
    return *this;
}

}  // namespace engine
