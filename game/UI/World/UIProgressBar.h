// The route's progress bar: a fill and a train icon that follow the distance driven, and one mark per station
// of the route, placed by its share of the route and coloured when the train stops there.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Vector.h"

namespace engine {
class GameObject;
class Image;
class ReferenceMap;
}  // namespace engine
class UIProgressBarIcon;

class UIProgressBar : public engine::Behaviour {
public:
    static constexpr engine::Color GoodStopColor{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr engine::Color BadStopColor{0.5f, 0.5f, 0.5f, 1.0f};

    // Set in the scene. The bar's own children hold one inactive mark, the template of every station's mark.
    engine::Image* progressbarFill = nullptr;
    engine::GameObject* iconsRoot = nullptr;  // where the marks are made; the bar itself when absent
    engine::Image* trainIcon = nullptr;

    // Worked out on the first frame from the train's route.
    std::vector<UIProgressBarIcon*> icons;
    float barWidth = 0.0f;
    std::vector<double> distances;
    double totalDistance = 0.0;
    std::vector<double> distancesNormalized;  // one more than distances: each station's share, 0 to 1
    engine::Vector2 trainPosition;

    // Once, on the first frame: the marks, one per station.
    void Init();
    // After a stop at the station of that index (0 is the start); an index with no mark is ignored.
    void MarkStationVisit(std::int32_t stationIdx, bool goodStop);

    // part of total, 0 when there is no positive total to share.
    static double Fraction(double part, double total);
    // Each station's share of the route: 0 for the start, then the running sums over the total.
    static std::vector<double> NormalizeDistances(const std::vector<double>& distances, double totalDistance);

    void RemapReferences(const engine::ReferenceMap& map) override;

protected:
    void Update() override;

private:
    bool _isInitialised = false;
};
