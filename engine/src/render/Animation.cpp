// Easing curves and the transform tracks of animation clips.
#include "engine/Animation.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Quaternion.h"
#include "engine/Transform.h"

namespace engine {

// Shapes a fraction of time by an easing curve, and builds clips from tracks that each write one
// local transform value to whatever object Apply is given. The fraction is limited to 0 to 1
// first.
float detail::Ease(Easing easing, float t) {
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    switch (easing) {
        case Easing::Linear: return t;
        // Starts and ends with zero slope: 0.25 gives 0.0625 * 2.5 = 0.15625.
        case Easing::EaseInOut: return t * t * (3.0f - 2.0f * t);
        case Easing::EaseOut: return 1.0f - (1.0f - t) * (1.0f - t);
        case Easing::Step: return t < 1.0f ? 0.0f : 1.0f;
    }
    return t;
}

AnimationClip& AnimationClip::LocalPosition(std::vector<Keyframe<Vector3>> keys) {
    return Track<Vector3>([](GameObject& o, Vector3 p) { o.Transform().SetLocalPosition(p); }, std::move(keys));
}

AnimationClip& AnimationClip::LocalScale(std::vector<Keyframe<Vector3>> keys) {
    return Track<Vector3>([](GameObject& o, Vector3 s) { o.Transform().SetLocalScale(s); }, std::move(keys));
}

AnimationClip& AnimationClip::LocalEulerAngles(std::vector<Keyframe<Vector3>> keys) {
    return Track<Vector3>([](GameObject& o, Vector3 e) { o.Transform().SetLocalEulerAngles(e); }, std::move(keys));
}

void AnimationClip::Apply(GameObject& target, float time) const {
    // A time outside the clip holds its first or last moment, while NaN and infinity count as 0.
    const float t = std::isfinite(time) ? std::fmin(std::fmax(time, 0.0f), _length) : 0.0f;
    for (const auto& track : _tracks) track(target, t);
}

}  // namespace engine
