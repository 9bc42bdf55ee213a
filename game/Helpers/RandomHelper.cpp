// Weighted draws for the task board: an index by weight, and the weight changes every draw makes.
#include "Helpers/RandomHelper.h"

#include <algorithm>
#include <cmath>

#include "engine/Random.h"

int RandomHelper::GetRandomIndex(const std::vector<float>& weights) {
    if (weights.empty()) return -1;
    float sum = 0.0f;
    for (const float weight : weights) sum += weight;
    // Past the float range no draw can fall within a weight: the last index would win every time.
    if (!std::isfinite(sum)) return -1;
    float r = engine::Random::Default().Range(0.0f, sum);
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (r < weights[i]) return static_cast<int>(i);
        r -= weights[i];
    }
    return static_cast<int>(weights.size()) - 1;
}

float RandomHelper::GetWeightAfterDraw(float weight, bool isDrawn) {
    const float changed = isDrawn ? weight * DrawnWeightMultiplier : weight + NotDrawnWeightIncrease;
    return std::max(changed, MinWeight);
}

std::shared_ptr<RealStation> RandomHelper::GetPseudoRandomStation(
    const std::vector<std::shared_ptr<RealStation>>& stations,
    const std::vector<std::shared_ptr<RealStation>>& registryStations) {
    if (stations.empty()) return nullptr;
    std::vector<float> weights;
    weights.reserve(stations.size());
    for (const auto& station : stations) weights.push_back(station->WeightToDropInTask());
    const int index = GetRandomIndex(weights);
    if (index < 0) return nullptr;
    std::shared_ptr<RealStation> drawn = stations[static_cast<std::size_t>(index)];
    for (const auto& station : registryStations)
        station->SetWeightToDropInTask(GetWeightAfterDraw(station->WeightToDropInTask(), station->Equals(*drawn)));
    return drawn;
}
