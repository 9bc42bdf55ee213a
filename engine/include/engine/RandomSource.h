// What the game draws random numbers from; tests put a scripted source in place of the seeded one.
#pragma once

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // A float in [0, 1], both ends included.
    virtual float Value() = 0;
    // A float in [min, max], both ends included.
    virtual float Range(float min, float max) = 0;
    // An integer in [min, maxExclusive); min itself when the range is empty.
    virtual int Range(int min, int maxExclusive) = 0;
};

}  // namespace engine
