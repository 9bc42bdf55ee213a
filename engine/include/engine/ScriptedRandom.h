// A random source that hands out values written in advance, so that a test fixes every draw.
#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>

#include "engine/RandomSource.h"

namespace engine {

class ScriptedRandom final : public RandomSource {
public:
    // Floats answer Value() and Range(float, float) as they are; integers answer Range(int, int).
    void PushFloats(std::initializer_list<float> values) { _floats.insert(_floats.end(), values); }
    void PushInts(std::initializer_list<int> values) { _ints.insert(_ints.end(), values); }

    float Value() override { return NextFloat(0.0f); }
    float Range(float min, float max) override { return NextFloat(min); }
    int Range(int min, int maxExclusive) override {
        if (_ints.empty()) {
            ++_underruns;
            return min;
        }
        const int value = _ints.front();
        _ints.pop_front();
        return value;
    }

    // Draws made after the script ran out (each answered with the range's lower end).
    std::size_t Underruns() const { return _underruns; }
    std::size_t FloatsLeft() const { return _floats.size(); }
    std::size_t IntsLeft() const { return _ints.size(); }

private:
    float NextFloat(float fallback) {
        if (_floats.empty()) {
            ++_underruns;
            return fallback;
        }
        const float value = _floats.front();
        _floats.pop_front();
        return value;
    }

    std::deque<float> _floats;
    std::deque<int> _ints;
    std::size_t _underruns = 0;
};

}  // namespace engine
