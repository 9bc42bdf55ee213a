// Weighted draws for the task board: an index by weight, and the weight changes every draw makes.
#pragma once

#include <memory>
#include <vector>

#include "Models/World/Stations/RealStation.h"

class RandomHelper {
public:
    RandomHelper() = delete;

    // An index drawn with chances in proportion to the weights, from the game's random source;
    // the last index when the running subtraction never falls below a weight, -1 for no weights
    // or weights whose sum is no finite float.
    static int GetRandomIndex(const std::vector<float>& weights);

    // One of stations, drawn by their task weights; then every station of the registry has its
    // weight changed by the draw (those of locked locations too). Null, changing nothing, when
    // GetRandomIndex draws none.
    static std::shared_ptr<RealStation> GetPseudoRandomStation(
        const std::vector<std::shared_ptr<RealStation>>& stations,
        const std::vector<std::shared_ptr<RealStation>>& registryStations);

    // A station's weight after a draw: halved when it was the one drawn, else raised by 0.1, and
    // never below 0.01, so a station long left out grows likelier and none ever drops out.
    static float GetWeightAfterDraw(float weight, bool isDrawn);

    static constexpr float DrawnWeightMultiplier = 0.5f;
    static constexpr float NotDrawnWeightIncrease = 0.1f;
    static constexpr float MinWeight = 0.01f;
    // No real weight comes near it (they start around 1 and move by halves and tenths), and a sum
    // of any number of such weights stays a finite float.
    static constexpr float MaxWeight = 1e6f;
};
